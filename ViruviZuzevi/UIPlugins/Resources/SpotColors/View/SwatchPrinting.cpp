// Where the page meets its printing: the tool and menu commands, the colour dialogs' Print, and what the
// printer asks of the page.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Print/SwatchPrinter.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/View/JobPropertiesBar.h"
#include "controls/CustomChoiceBox.h"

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
    // By job properties, the output profile is the one they choose.
    if (IsJobPropertiesMode())
        return GetCurrentSelectedOutputProfileID();
    return index >= 0 && index < static_cast<int>(m_outputIds.size()) ? m_outputIds[index] : wxString();
}

wxString SpotColorsView::GetPaperLine() const
{
    // The whole line: the bar may have had to shorten it, the print dialog has room for it.
    return m_propertyBar ? m_propertyBar->GetPaperLine() : wxString();
}
