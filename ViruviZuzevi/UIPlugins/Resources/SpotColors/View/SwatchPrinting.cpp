// Where the page meets its printing: the tool and menu commands, the colour dialogs' Print, and what the
// printer asks of the page.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Print/SwatchPrinter.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/CustomChoiceBox.h"

namespace
{

/// The keys that a page takes from the job properties, in the order the server expects them.
const char* const JobPropertyKeys[] = {
    "ZqOutProfile",    "InputSlot",  "ZqMediaType",    "ZqMediaWeight",  "ZqPrintSize",
    "CustomPrintSize", "PageSize",   "CustomPageSize", "ZqUserPageSize", "CustomUserPageSize",
    "ZqSizeName",      "ZqPCMGID",   "ZqSpotColors",   "ZqPCMID",        "ZqPCName",
    "ZqMediaColor",    "ZqHTImages", "ZqDuplex",       "ZqPageDelivery"};

wxString Shown(const JobPropertyTable& table, const char* key)
{
    const auto found = table.find(key);
    if (found == table.end())
        return {};
    return found->second.localizedValue.empty() ? found->second.value : found->second.localizedValue;
}

} // namespace

SwatchPrinter& SpotColorsView::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<SwatchPrinter>(*this, *this);
    return *m_printer;
}

bool SpotColorsView::CanPrint() const
{
    return m_manager && m_manager->IsPrintSpotColorSupported();
}

void SpotColorsView::OnPrintTool(wxCommandEvent&)
{
    if (m_activeList == ActiveList::Swatches)
    {
        wxQueueEvent(m_swatchList, new wxCommandEvent(wxEVT_SPOTCOLORSWATCHPRINT));
        return;
    }
    Printer().PrintGroup();
}

void SpotColorsView::OnSwatchPrint(const std::vector<stSwatch*>& swatches)
{
    std::vector<wxString> names;
    for (const stSwatch* swatch : swatches)
        names.push_back(swatch->name);
    Printer().OnSwatchPrint(names);
}

int SpotColorsView::PrintFromDialog(const stSwatch& swatch, long gradation, long printStyle)
{
    return Printer().OnSwatchPrintFromDlg(swatch, gradation, printStyle);
}

void SpotColorsView::SetSubstitutePrintName(const std::optional<wxString>& name)
{
    Printer().SetSubstitutePrintName(name);
}

// SwatchPrintSource

int SpotColorsView::GetOutputProfileSelection() const
{
    return m_outputChoice ? m_outputChoice->GetSelection() : wxNOT_FOUND;
}

wxString SpotColorsView::GetSelectedOutProfIDFromIndex(int index) const
{
    if (m_manager && m_manager->IsTintraJPSupported())
        return GetCurrentSelectedOutputProfileID();
    return index >= 0 && index < static_cast<int>(m_outputIds.size()) ? m_outputIds[index] : wxString();
}

JobPropertyTable& SpotColorsView::GetJobProperties()
{
    m_jobProperties.clear();
    if (!m_manager || !m_manager->IsTintraJPSupported())
        return m_jobProperties;
    wxArrayString keys;
    for (const char* key : JobPropertyKeys)
        keys.push_back(key);
    m_manager->GetDefaultJobProperties(keys, m_jobProperties);
    // The output profile of the page is the one the colours are shown for.
    m_jobProperties["ZqOutProfile"].value = GetCurrentSelectedOutputProfileID();
    m_manager->GetLocalizedJPAttributes(m_jobProperties);
    return m_jobProperties;
}

wxString SpotColorsView::GetPaperLine() const
{
    wxString line;
    for (const char* key : {"InputSlot", "ZqMediaType", "ZqMediaWeight", "PageSize"})
    {
        const wxString part = Shown(m_jobProperties, key);
        if (!part.empty())
            line += (line.empty() ? "" : "; ") + part;
    }
    return line;
}
