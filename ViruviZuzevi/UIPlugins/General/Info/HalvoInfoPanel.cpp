/*
 * Builds the widgets of the server information once, in the constructor, and afterwards only
 * changes their texts, visibility and sizes. The address and system, the memory, and the disk
 * figures arrive through separate public update methods, which do not depend on each other's
 * order. Each of these ends with LayoutContent, because a new text may need a different width. The
 * disk record feeds two private steps, one for the figures and the bar's fill, the other for the
 * bar's text and least size.
 */
#include "UIPlugins/General/Info/HalvoInfoPanel.h"

#include "UIPlugins/General/Info/ServerInfoRules.h"
#include "main/ServerInfoRecords.h"
#include "util/DiskUsage.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CNProgressBar.h>

#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{

// These sizes are in device-independent pixels and go through FromDIP where they are used: a gap
// of 10 becomes 15 pixels on a display scaled to 150%.
constexpr int RowGap = 4;
constexpr int Gap = 10;
constexpr int FigureGap = 24;
constexpr int DiskIconWidth = 48;
constexpr int DiskBarPadding = 20;
const wxSize EmptyDiskBarSize(175, 15);

wxColour UsedSpaceColour()
{
    return {0, 41, 204};
}

} // namespace

HalvoInfoPanel::HalvoInfoPanel(wxWindow* parent) : ContentPanel(parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreateIdentityGrid());
    column->AddSpacer(FromDIP(Gap));
    column->Add(CreateDiskRow(), wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(RowGap)));
    // The border of 48 + 10 = 58 skips the icon and the gap before the bar in the row above, so
    // that the figures start under the bar's left edge. The three have to change together.
    column->Add(CreateJobSpaceColumn(), wxSizerFlags().Border(wxLEFT, FromDIP(DiskIconWidth + Gap)));
    SetSizer(column);
}

// The label has to be added right before its value: the two-column grid fills its cells in order,
// so each call takes up one row there.
HalvoInfoPanel::TextItem HalvoInfoPanel::AddTextItem(wxSizer& sizer, const wxString& label)
{
    const Theme& theme = GetTheme("HeaderView");
    const TextItem item{NewPlainText(this, label, theme.labelFont, theme.secondaryText),
                        NewPlainText(this, {}, theme.textFont, theme.text)};
    sizer.Add(item.label);
    sizer.Add(item.value);
    return item;
}

wxSizer* HalvoInfoPanel::CreateIdentityGrid()
{
    auto* grid = new wxFlexGridSizer(2, FromDIP(RowGap), FromDIP(Gap));
    m_pIpValue = AddTextItem(*grid, _("IP Address:")).value;
    // Here the label is kept too, because the row is hidden when there is no system to name.
    m_system = AddTextItem(*grid, _("Halvo System:"));
    m_pMemoryValue = AddTextItem(*grid, _("Total Memory:")).value;
    return grid;
}

wxSizer* HalvoInfoPanel::CreateDiskRow()
{
    const Theme& theme = GetTheme("HeaderView");
    const CNProgressBarCustomInfo look{.font = theme.textFont,
                                       .background = GetTheme().background,
                                       .border = theme.accent,
                                       .text = theme.text,
                                       .progress = {}};
    // The bar starts without text, at a provisional size; UpdateDiskUsagePanel replaces its least
    // size once there is a text to measure.
    m_pDiskBar =
        new CNProgressBarEx(look, this, wxID_ANY, {}, 0, wxDefaultPosition, FromDIP(EmptyDiskBarSize));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("harddrive_48.png")),
             wxSizerFlags().CentreVertical());
    row->Add(m_pDiskBar, wxSizerFlags(1).CentreVertical().Border(wxLEFT, FromDIP(Gap)));
    return row;
}

wxSizer* HalvoInfoPanel::CreateJobSpaceColumn()
{
    // Each figure gets a sizer of its own, so that its direction can differ from that of the sizer
    // around it. The parent sizer owns the pair from the moment it is added.
    const auto addFigure = [this](wxSizer& parent, int direction, const wxString& label,
                                  const wxSizerFlags& flags = {}) {
        auto* pair = new wxBoxSizer(direction);
        parent.Add(pair, flags);
        return AddTextItem(*pair, label).value;
    };
    // Read once, at construction: it changes only the captions. The held and completed figures go
    // to the same two values either way.
    const bool hasWorkflowProduct = AppsUtils::GetInstance()->IsZentracInstall();
    const auto apart = wxSizerFlags().Border(wxRIGHT, FromDIP(FigureGap));

    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pJobsValue = addFigure(*column, wxHORIZONTAL, _("Jobs: "));

    auto* breakdown = new wxBoxSizer(wxHORIZONTAL);
    m_pHeldValue = addFigure(*breakdown, wxVERTICAL, hasWorkflowProduct ? _("Inbox:") : _("Held:"), apart);
    m_pPrintedValue =
        addFigure(*breakdown, wxVERTICAL, hasWorkflowProduct ? _("Outbox:") : _("Printed:"), apart);
    m_pArchivedValue = addFigure(*breakdown, wxVERTICAL, _("Archived on Server:"));
    column->Add(breakdown, wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(Gap)));

    m_pSystemSpaceValue = addFigure(*column, wxHORIZONTAL, _("System: "));
    return column;
}

void HalvoInfoPanel::UpdateHalvoInfoPanel(const wxString& ipAddress, const wxString& system)
{
    // SetLabelText shows an ampersand in the text as it is, where SetLabel would take it for a
    // mnemonic.
    m_pIpValue->SetLabelText(ipAddress);
    m_system.value->SetLabelText(system);
    // Both cells of the row have to be hidden for the grid to close the gap; a label left visible
    // would keep the row open.
    m_system.value->Show(!system.empty());
    m_system.label->Show(!system.empty());
    LayoutContent();
}

void HalvoInfoPanel::UpdateHalvoSystemMemory(unsigned long kilobytes)
{
    m_pMemoryValue->SetLabel(GetDiskUsageSizeStr(static_cast<long long>(kilobytes)));
    LayoutContent();
}

void HalvoInfoPanel::UpdateData(const SRVINFO_General& record)
{
    // One layout after both steps is enough, but it has to come last, since the second step
    // changes the bar's least size.
    UpdateDiskUsageBreakDownPanel(record);
    UpdateDiskUsagePanel(record);
    LayoutContent();
}

void HalvoInfoPanel::UpdateDiskUsageBreakDownPanel(const SRVINFO_General& record)
{
    m_pHeldValue->SetLabel(GetDiskUsageSizeStr(record.m_held));
    m_pPrintedValue->SetLabel(GetDiskUsageSizeStr(record.m_completed));
    m_pArchivedValue->SetLabel(GetDiskUsageSizeStr(record.m_archived));
    m_pSystemSpaceValue->SetLabel(GetDiskUsageSizeStr(record.m_system));
    // The raw figures are summed before formatting, and the system's space is left out: 300
    // completed, 200 held and 500 archived give 1000, whatever the system takes.
    m_pJobsValue->SetLabel(GetDiskUsageSizeStr(record.m_completed + record.m_held + record.m_archived));

    // The used share reaches the bar as a region of a single colour. The progress value that
    // UpdateDiskUsagePanel passes with the text stays 0.
    const int used = DiskUsagePercent(record.m_diskSpaceTotal, record.m_diskSpaceAvail);
    m_pDiskBar->SetRegionAttributes({{used, UsedSpaceColour(), UsedSpaceColour()}});
}

void HalvoInfoPanel::UpdateDiskUsagePanel(const SRVINFO_General& record)
{
    const wxString text = _("Capacity: ") + GetDiskUsageSizeStr(record.m_diskSpaceTotal) + "  " +
                          _("Free: ") + GetDiskUsageSizeStr(record.m_diskSpaceAvail);
    // The text's extent is in real pixels already, so only the padding is scaled. At 100%, a text
    // of 200 by 14 gives a least size of 220 by 34. It is computed anew for each record, so it can
    // shrink as well as grow.
    m_pDiskBar->SetMinSize(m_pDiskBar->GetTextExtent(text) + FromDIP(wxSize(DiskBarPadding, DiskBarPadding)));
    m_pDiskBar->UpdateProgress(text, 0);
}
