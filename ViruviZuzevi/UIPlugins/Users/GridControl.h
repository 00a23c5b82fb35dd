#pragma once

#include <wx/scrolwin.h>

#include <vector>

/// A scrolled grid of small coloured cells, filled in reading order; its background shows between them as
/// lines. Each row is a window of its own, so that a large grid is quick to build and to take down.
class GridControl : public wxScrolled<wxPanel>
{
public:
    GridControl(wxWindow* parent, int id, int columns, int gap);

    /// A text longer than `maxWidth` pixels is cut at its end and has its whole self as a tool tip.
    void AddStaticText(const wxString& text, const wxFont& font, const wxColour& background,
                       const wxColour& foreground, int padding, int align, int maxWidth = -1);
    void AddStaticBitmap(bool checked, const wxBitmap& bitmap, const wxColour& background, int border);
    /// Gives each column the width of its widest cell, once the cells are all in.
    void Finish();

    int GetColumnCount() const { return m_columns; }

private:
    /// The row that the next cell goes into, begun when the one before is full.
    wxWindow* RowForNextCell();
    void AddCell(wxWindow* cell);

    const int m_columns;
    const int m_gap;
    wxPanel* m_table; ///< holds the rows; its colour shows between the cells
    wxBoxSizer* m_rows;
    wxPanel* m_row = nullptr;
    std::vector<wxWindow*> m_cells;
};
