/*
 * Lays boxes out in a scrolling grid whose number of columns follows the window's width. Each size
 * event leads to Arrange, which measures the boxes, asks ColumnsThatFit for a number and rebuilds
 * the sizer's columns if it changed. AddBox only appends and updates the minimum width.
 */
#include "controls/BoxGrid.h"

#include <wx/panel.h>

#include <algorithm>
#include <numeric>

namespace
{

constexpr int ScrollStep = 10;

} // namespace

int ColumnsThatFit(const std::vector<int>& widths, int gap, int room, int most)
{
    // Tries the largest number first. For widths 100, 50, 80, 120, a gap of 10 and room for 230,
    // three columns need 120 + 50 + 80 + 20 = 270, but two need 100 + 120 + 10 = 230 and fit.
    for (int columns = std::min<int>(most, std::ssize(widths)); columns > 1; --columns)
    {
        std::vector<int> widest(static_cast<size_t>(columns), 0);
        for (size_t index = 0; index < widths.size(); ++index)
            widest[index % widest.size()] = std::max(widest[index % widest.size()], widths[index]);
        if (std::accumulate(widest.begin(), widest.end(), 0) + gap * (columns - 1) <= room)
            return columns;
    }
    return 1;
}

BoxGrid::BoxGrid(wxWindow* parent, int mostColumns, int gap)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL),
      m_mostColumns(mostColumns), m_gap(gap),
      // One child that holds the boxes: in scrolling, wxGTK also moves hidden children, which GTK takes for an
      // error.
      m_content(new wxPanel(this)), m_grid(new wxFlexGridSizer(0, mostColumns, gap, gap))
{
    SetBackgroundColour(parent->GetBackgroundColour());
    m_content->SetBackgroundColour(parent->GetBackgroundColour());
    m_content->SetForegroundColour(parent->GetForegroundColour());
    for (int column = 0; column < mostColumns; ++column)
        m_grid->AddGrowableCol(static_cast<size_t>(column), 1);
    m_content->SetSizer(m_grid);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_content, wxSizerFlags().Expand());
    SetSizer(sizer);
    SetScrollRate(0, FromDIP(ScrollStep));
    Bind(wxEVT_SIZE, &BoxGrid::OnSize, this);
}

void BoxGrid::AddBox(wxWindow* box)
{
    m_grid->Add(box, wxSizerFlags(1).Expand());
    // As narrow as a column of one box: the width decides how many go side by side.
    int widest = 0;
    for (const wxSizerItem* item : m_grid->GetChildren())
        widest = std::max(widest, item->GetMinSizeWithBorder().x);
    // The height of 0 lets a parent make the grid lower than its boxes, which then scroll.
    SetMinSize({widest, 0});
}

void BoxGrid::OnSize(wxSizeEvent& event)
{
    Arrange();
    event.Skip();
}

void BoxGrid::Arrange()
{
    std::vector<int> widths;
    for (const wxSizerItem* item : m_grid->GetChildren())
        widths.push_back(item->GetMinSizeWithBorder().x);
    const int columns = ColumnsThatFit(widths, m_gap, GetClientSize().x, m_mostColumns);
    // Stopping here also ends the round of size events that a scroll bar can start by appearing
    // after FitInside.
    if (columns == m_grid->GetCols())
        return;

    // The new count comes first, as a column must exist before it can be made growable. The old
    // growable columns all go, so that none is left beyond the new count.
    m_grid->SetCols(columns);
    for (int column = 0; column < m_mostColumns; ++column)
    {
        if (m_grid->IsColGrowable(static_cast<size_t>(column)))
            m_grid->RemoveGrowableCol(static_cast<size_t>(column));
    }
    for (int column = 0; column < columns; ++column)
        m_grid->AddGrowableCol(static_cast<size_t>(column), 1);
    FitInside();
    Layout();
}
