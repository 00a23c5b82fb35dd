/*
 * Shows a heading over a grid with one row for each toner: label, bar and percentage. ShowLevels
 * compares the toners with the rows in m_bars, rebuilds the grid if they differ, then writes the
 * levels and lays out only after a change. The entries of m_bars match the toners by position and
 * point to windows in m_area, so the list and the grid must be emptied together.
 */
#include "UIPlugins/General/Info/ConsumableColumn.h"

#include "UIPlugins/General/Info/ConsumableRules.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CNProgressBar.h>

#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>

namespace
{

constexpr int IconGap = 6;
constexpr int Gap = 10;
const wxSize SmallestBar(85, 13);

/// The grid's columns are label, bar and percentage.
constexpr int ColumnCount = 3;
constexpr int BarColumn = 1;

} // namespace

ConsumableColumn::ConsumableColumn(wxWindow* parent, Options options)
    : wxPanel(parent), m_options(std::move(options))
{
    const Theme& theme = GetTheme("HeaderView");
    SetBackgroundColour(theme.background);
    SetOwnForegroundColour(theme.text);

    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("i_info.png")),
                 wxSizerFlags().CentreVertical());
    // The heading is read from m_options because the parameter has already been moved from.
    heading->Add(NewPlainText(this, m_options.heading, theme.headingFont, theme.text),
                 wxSizerFlags().Border(wxLEFT, FromDIP(IconGap)));

    auto* grid = new wxFlexGridSizer(ColumnCount, FromDIP(Gap), FromDIP(Gap));
    // Spare width goes to the bars, while labels and percentages keep the width they need.
    grid->AddGrowableCol(BarColumn);
    // As large as its bars: where the page is small, the whole page scrolls.
    m_area = new ContentPanel(this);
    m_area->SetSizer(grid);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading, wxSizerFlags().Border(wxBOTTOM, FromDIP(Gap)));
    column->Add(m_area, wxSizerFlags(1).Expand());
    SetSizer(column);
}

void ConsumableColumn::ShowLevels(const std::vector<stTonerData>& toners)
{
    // An empty list with no bars counts as a match, so nothing is rebuilt.
    bool changed = !HasBarsFor(toners);
    if (changed)
        Rebuild(toners);
    // After a rebuild there is one bar per toner in the same order, which makes the shared index
    // valid. The |= runs the update for each toner even when changed is already true; a
    // short-circuiting || would skip it.
    for (size_t index = 0; index < toners.size(); ++index)
        changed |= UpdateProgressBar(m_bars[index], toners[index]);
    if (changed)
        m_area->LayoutContent();
}

void ConsumableColumn::AddNote(const wxString& text)
{
    // The note takes the next single cell of the grid. It has no entry in m_bars, so it does not
    // affect HasBarsFor, and the next Rebuild removes it.
    m_area->GetSizer()->Add(NewPlainText(m_area, text, GetTheme().textFont, GetTheme().secondaryText));
    m_area->LayoutContent();
}

bool ConsumableColumn::HasBarsFor(const std::vector<stTonerData>& toners) const
{
    // Compares count, order and the member that m_options.identity points to. The same toners in
    // another order therefore cause a rebuild, while a changed level alone does not.
    return std::ranges::equal(m_bars, toners, {}, &TonerProgressInfo::identity, m_options.identity);
}

void ConsumableColumn::Rebuild(const std::vector<stTonerData>& toners)
{
    m_bars.clear();
    // Passing true also destroys the windows, to which the entries dropped from m_bars pointed.
    m_area->GetSizer()->Clear(true);
    for (const stTonerData& toner : toners)
        m_bars.push_back(AddProgressItem(toner));
}

ConsumableColumn::TonerProgressInfo ConsumableColumn::AddProgressItem(const stTonerData& toner)
{
    const Theme& theme = GetTheme();
    const BarLook look = LookOfBar(toner, m_options.isRedCustom);
    const CNProgressBarCustomInfo barLook{.font = theme.barFont,
                                          .background = *wxWHITE,
                                          .border = wxColour(174, 174, 174),
                                          .text = {},
                                          .progress = {look.top, look.bottom}};

    wxStaticText* label = NewPlainText(m_area, look.label, theme.labelFont, theme.text);
    auto* bar = new CNProgressBar(barLook, m_area, wxID_ANY, {}, 0, wxDefaultPosition, FromDIP(SmallestBar));
    bar->SetName(look.label);
    wxStaticText* percentage = NewPlainText(m_area, {}, theme.textFont, theme.secondaryText);
    // A hidden percentage is still added below, so that each toner fills three cells and the next
    // label starts a new row.
    percentage->Show(m_options.showsPercentages);

    wxSizer& grid = *m_area->GetSizer();
    grid.Add(label, wxSizerFlags().Right().CentreVertical());
    grid.Add(bar, wxSizerFlags().Expand().CentreVertical());
    grid.Add(percentage, wxSizerFlags().Right().CentreVertical());
    // Keeps the identity beside the controls for HasBarsFor to compare with later toners.
    return {toner.*m_options.identity, bar, percentage};
}

bool ConsumableColumn::UpdateProgressBar(const TonerProgressInfo& bar, const stTonerData& toner)
{
    const int value = BarValue(toner.percentage);
    const wxString text = PercentageText(toner.percentage, toner.status);
    // Both are compared because the text also depends on the status and can change while the bar's
    // value stays the same. Returning false spares ShowLevels a layout.
    if (bar.pBar->GetValue() == value && bar.pText->GetLabel() == text)
        return false;

    bar.pBar->UpdateProgress({}, value);
    bar.pText->SetLabel(text);
    return true;
}
