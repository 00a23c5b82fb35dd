// Printing a group's colours, or chosen colours, as swatch pages on the server.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/CustomChoiceBox.h"
#include "controls/DCToolButton.h"
#include "util/MessageDialog.h"
#include "util/Modal.h"

namespace
{

/// The keys that a page takes from the job properties, in the order the server expects them.
const char* const JobPropertyKeys[] = {
    "ZqOutProfile",    "InputSlot",  "ZqMediaType",    "ZqMediaWeight",  "ZqPrintSize",
    "CustomPrintSize", "PageSize",   "CustomPageSize", "ZqUserPageSize", "CustomUserPageSize",
    "ZqSizeName",      "ZqPCMGID",   "ZqSpotColors",   "ZqPCMID",        "ZqPCName",
    "ZqMediaColor",    "ZqHTImages", "ZqDuplex",       "ZqPageDelivery"};

/// A warning before a print; wxID_OK goes on.
int AskBeforePrinting(wxWindow* parent, const wxString& message, const wxString& detail,
                      const wxString& accept)
{
    MessageDialog box(parent, message + "\n\n" + detail, _("Spot Colors"), wxOK | wxCANCEL | wxICON_WARNING);
    box.SetOKCancelLabels(accept, _("Cancel"));
    return RunModal(box);
}

} // namespace

bool SpotColorsView::CanPrint() const
{
    return m_manager && m_manager->IsPrintSpotColorSupported();
}

void SpotColorsView::FillJobProperties()
{
    m_jobProperties.clear();
    if (!m_manager || !m_manager->IsTintraJPSupported())
        return;
    wxArrayString keys;
    for (const char* key : JobPropertyKeys)
        keys.push_back(key);
    m_manager->GetDefaultJobProperties(keys, m_jobProperties);
    // The output profile of the page is the one the colours are shown for.
    m_jobProperties["ZqOutProfile"].value = GetCurrentSelectedOutputProfileID();
    m_manager->GetLocalizedJPAttributes(m_jobProperties);
}

int SpotColorsView::CheckJPSettings()
{
    FillJobProperties();
    const auto spotColors = m_jobProperties.find("ZqSpotColors");
    if (spotColors != m_jobProperties.end() && spotColors->second.value == "OFF")
    {
        const int answer =
            AskBeforePrinting(this, _("Spot color matching is not enabled in properties."),
                              _("Spot color matching will be enabled for this print only."), _("OK"));
        if (answer != wxID_OK)
            return answer == wxID_ABORT ? wxID_ABORT : wxID_CANCEL;
    }
    if (m_manager->IsPressQueueSupport())
        return wxID_OK;
    if (m_manager->IsPrinterExceedingCalibLimit(GetCurrentSelectedOutputProfileID()))
    {
        const int answer = AskBeforePrinting(
            this, _("Calibration is outside of the limits specified in Calibrator preferences."),
            _("Calibration is recommended for consistent results."), _("Print Anyway"));
        if (answer != wxID_OK)
            return answer == wxID_ABORT ? wxID_ABORT : wxID_CANCEL;
    }
    return wxID_OK;
}

void SpotColorsView::PrintSwatches(const stProfile& group, const std::vector<wxString>& names,
                                   const wxString& heading)
{
    if (!m_manager || m_outputChoice->GetSelection() < 0)
        return;
    const bool jobProperties = m_manager->IsTintraJPSupported();
    if (jobProperties && CheckJPSettings() != wxID_OK)
        return;
    SpotColorsPrintDialog dialog(this, DialogId::Level1, m_manager->GetPrintDisplayValue(), *m_manager, true);
    dialog.SetOutputprofile(GetOutputProfile());
    dialog.SetGroupName(heading);
    dialog.CentreOnParent();
    if (RunModal(dialog) != wxID_OK)
        return;
    const wxString output = GetCurrentSelectedOutputProfileID();
    const long whole = names.empty() ? 1 : 0;
    const long result =
        jobProperties ? m_manager->PrintSpotTableEx(output, group.id, whole, 0, names, m_jobProperties,
                                                    dialog.GetSwatchType(), nullptr, this)
                      : m_manager->PrintSpotTable(output, group.id, whole, 0, names, dialog.GetPaperSource(),
                                                  dialog.GetPaperSize(), dialog.GetSwatchType());
    if (result != 0)
        ShowError(this, _("Error in Printing"), _("Spot Colors"));
}

void SpotColorsView::OnPrintTool(wxCommandEvent&)
{
    if (m_activeList == ActiveList::Swatches)
    {
        wxQueueEvent(m_swatchList, new wxCommandEvent(wxEVT_SPOTCOLORSWATCHPRINT));
        return;
    }
    const stProfile* group = GetCurrentSelectedColorProfile();
    if (group)
        PrintSwatches(*group, {},
                      m_manager && m_manager->IsTintraJPSupported()
                          ? wxString::Format(_("All colors of \"%s\""), group->GetDisplayName())
                          : group->GetDisplayName());
}

void SpotColorsView::OnSwatchPrint(const std::vector<stSwatch*>& swatches)
{
    const stProfile* group = GetCurrentSelectedColorProfile();
    // An empty selection prints nothing: the server would take it for the whole group.
    if (!group || swatches.empty())
        return;
    std::vector<wxString> names;
    for (const stSwatch* swatch : swatches)
        names.push_back(swatch->name);
    PrintSwatches(*group, names,
                  m_manager && m_manager->IsTintraJPSupported()
                      ? wxString::Format(_("Colors of \"%s\""), group->GetDisplayName())
                      : group->GetDisplayName());
}
