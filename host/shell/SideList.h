#pragma once

#include <wx/vlbox.h>

#include <functional>
#include <set>
#include <vector>

/// A list of the side bar: the servers, or the pages in groups that fold.
class SideList : public wxVListBox
{
public:
    struct Row
    {
        long id = 0;
        wxString title;
        wxString detail; ///< a second line
        wxString picture;
        long group = 0; ///< the id of the heading that the row stands under
        bool isHeading = false;

        bool operator==(const Row&) const = default;
    };

    SideList(wxWindow* parent, const wxString& name, std::function<void(long id)> onPick);

    /// Shows `rows` with the one of id `current` marked.
    void SetRows(std::vector<Row> rows, long current);
    const std::vector<Row>& Rows() const { return m_rows; }
    long Current() const { return m_current; }
    /// What a click on the row of that id does.
    void Pick(long id);
    int HeightOfRows() const;

    /// The fonts of its lines in a list of font `font`: a group's row, any other row, a detail.
    struct LineFonts
    {
        wxFont group;
        wxFont title;
        wxFont detail;
    };
    static LineFonts FontsFor(const wxFont& font);

    /// The side bar's own: the toolkit would build a tree view to read a list's defaults, which the first paint
    /// asks for, though the rows are drawn in the side bar's colours and font alone.
    wxVisualAttributes GetDefaultAttributes() const override;

private:
    wxCoord OnMeasureItem(size_t index) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t index) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const override;
    void DrawChevron(wxDC& dc, const wxRect& rect, bool folded) const;
    /// The height of a line of text in the list's font.
    int LineHeight() const;

    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    /// Picks the nearest row below (1) or above (-1) that is no heading.
    void PickNeighbour(int step);
    void Rebuild();

    std::function<void(long)> m_onPick;
    std::vector<Row> m_rows;
    std::vector<const Row*> m_shown;
    std::set<long> m_folded;
    long m_current = 0;
    mutable wxFont m_lineFont; ///< the font that m_lineHeight was measured in
    mutable int m_lineHeight = 0;
};
