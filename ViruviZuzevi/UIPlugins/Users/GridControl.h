#pragma once

#include <wx/scrolwin.h>

class wxFlexGridSizer;

/// A scrolled grid of small coloured cells, filled in reading order; its background shows between them as
/// lines.
class GridControl : public wxScrolled<wxPanel>
{
public:
    GridControl(wxWindow* parent, int id, int columns, int gap);

    /// A text longer than `maxWidth` pixels is cut at its end and has its whole self as a tool tip.
    void AddStaticText(const wxString& text, const wxFont& font, const wxColour& background,
                       const wxColour& foreground, int padding, int align, int maxWidth = -1);
    /// Lays the cells out once they are all in.
    void Finish();
    void AddStaticBitmap(bool checked, const wxBitmap& bitmap, const wxColour& background, int border);

    int GetColumnCount() const;

private:
    wxPanel* m_table; ///< holds the cells; its colour shows between them
    wxFlexGridSizer* m_cells;
};
