#pragma once

#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <vector>

/// The most columns, up to `most`, in which boxes of these widths, laid row by row, fit into `room` with `gap`
/// between the columns; at least one.
int ColumnsThatFit(const std::vector<int>& widths, int gap, int room, int most);

/// Boxes of settings in rows of as many columns as the width has room for, up to a number, the columns sharing
/// the width alike. Where the boxes are taller than the room, the grid scrolls up and down.
class BoxGrid : public wxScrolledWindow
{
public:
    BoxGrid(wxWindow* parent, int mostColumns, int gap);

    /// The parent for the boxes.
    wxWindow* Content() const { return m_content; }
    /// Adds a box, made on Content(), after the others.
    void AddBox(wxWindow* box);

private:
    void OnSize(wxSizeEvent& event);
    /// Lays the boxes in the columns that the width allows.
    void Arrange();

    const int m_mostColumns;
    const int m_gap;
    wxWindow* const m_content;
    wxFlexGridSizer* const m_grid;
};
