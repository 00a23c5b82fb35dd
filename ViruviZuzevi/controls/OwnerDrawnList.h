#pragma once

#include <wx/listbase.h>
#include <wx/vlbox.h>

/// A virtual list box that also answers a list control's queries about rows, as AUTLListCtrlT needs them.
/// What is left to add is GetColumnCount(), GetColumn() and GetItem().
class OwnerDrawnList : public wxVListBox
{
public:
    using wxVListBox::GetItemRect;
    using wxVListBox::wxVListBox;

    long GetTopItem() const { return static_cast<long>(GetVisibleRowsBegin()); }
    int GetSelectedItemCount() const { return static_cast<int>(GetSelectedCount()); }
    /// False for a row that is not in view.
    bool GetItemRect(long row, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    /// The whole row's rectangle, whatever the column.
    bool GetSubItemRect(long row, long column, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    /// The focused and selected bits, whatever the mask.
    long GetItemState(long row, long mask) const;
    long GetNextItem(long row, int geometry, int state) const;

protected:
    bool HasRow(long row) const { return row >= 0 && static_cast<size_t>(row) < GetItemCount(); }
};
