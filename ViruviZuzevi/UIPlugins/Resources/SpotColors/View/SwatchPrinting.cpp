// Printing a group's colours, or chosen colours, as swatch pages on the server.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/View/JobPropertiesBar.h"
#include "controls/DCToolButton.h"
#include "util/MessageDialog.h"
#include "util/Modal.h"

namespace
{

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

int SpotColorsView::CheckJPSettings()
{
    const JobPropertyTable& table = m_jobProperties.Table();
    const auto spotColors = table.find("ZqSpotColors");
    if (spotColors != table.end() && spotColors->second.value == "OFF")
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
    if (!m_manager || GetCurrentSelectedOutputProfileID().empty())
        return;
    const bool jobProperties = m_manager->IsTintraJPSupported();
    if (jobProperties && CheckJPSettings() != wxID_OK)
        return;
    SpotColorsPrintDialog dialog(this, DialogId::Level1, m_manager->GetPrintDisplayValue(), *m_manager, true);
    dialog.SetOutputprofile(GetOutputProfile());
    if (jobProperties)
        dialog.SetPaperSource(m_propertyBar->GetShownPaperLine());
    dialog.SetGroupName(heading);
    dialog.CentreOnParent();
    if (RunModal(dialog) != wxID_OK)
        return;
    const wxString output = GetCurrentSelectedOutputProfileID();
    const long whole = names.empty() ? 1 : 0;
    const long result =
        jobProperties ? m_manager->PrintSpotTableEx(output, group.id, whole, 0, names, m_jobProperties.Table(),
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
