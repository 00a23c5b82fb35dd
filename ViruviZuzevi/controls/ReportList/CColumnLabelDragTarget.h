#pragma once

#include <wx/gdicmn.h>

#include <optional>
#include <vector>

/// Works out where a dragged column title would land. Points are in the header window's coordinates, and the
/// borders between columns are counted from the left edge of the first.
class CColumnLabelDragTarget
{
public:
    /// The flags of GetResult().
    enum Result
    {
        Left = 1,    ///< The pointer has left the header.
        Dropped = 2, ///< The title was dropped on the header,
        Moved = 4,   ///< and that on another border than its own left one.
    };

    /// The drag begins at `start`. The columns are scrolled `scrollOffset` pixels to the left.
    CColumnLabelDragTarget(const std::vector<int>& widths, wxSize headerSize, int scrollOffset,
                           wxPoint start);

    void OnEnter(wxPoint pointer);
    void OnDragOver(wxPoint pointer);
    void OnLeave();
    void OnDropText(wxPoint pointer);

    unsigned int GetResult() const { return m_result; }
    /// The dragged column; -1 when there are none.
    int GetStartIndex() const { return m_startIndex; }
    int GetTargetIndex() const { return m_targetIndex; }
    /// Where the title is while the pointer is there.
    wxRect GetLabelRect(wxPoint pointer) const
    {
        return {pointer - m_labelCornerOffset, m_theLabel.GetSize()};
    }
    /// The x of the border to mark, if a drop would move the column there.
    std::optional<int> GetArrowX() const { return m_arrowX; }

    /// The border nearest to `x`; for the last border, the number of borders.
    int searchLabelIndex(int x) const;

private:
    /// Sets the target, and tells whether the title still touches the header.
    bool Aim(wxPoint pointer);

    const wxRect m_ColumnRect;
    const int m_scrollOffset;
    /// Unscrolled.
    std::vector<int> m_Borders{0};
    int m_startIndex = -1;
    int m_targetIndex = -1;
    wxRect m_theLabel;
    wxPoint m_labelCornerOffset;
    std::optional<int> m_arrowX;
    unsigned int m_result = 0;
};

/// The index that a column gets when it is dropped on a border, in a list of `columnCount` columns.
int ColumnIndexAfterDrop(int column, int border, int columnCount);
