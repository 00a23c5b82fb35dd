#pragma once

#include <orvane/accessibility/AUTLListCtrlT.h>

#include <wx/grid.h>

/// A grid that accessibility clients see as a list of rows and cells.
class AUTLGridCtrl : public AUTLListCtrlT<AUTLGridCtrl, wxGrid>
{
public:
    explicit AUTLGridCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS,
                          const wxString& name = wxGridNameStr);

    // The queries of a list control.

    int GetItemCount() const { return GetNumberRows(); }
    int GetColumnCount() const { return GetNumberCols(); }
    long GetTopItem() const;
    /// The rectangle of the row's first cell.
    bool GetItemRect(long row, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    bool GetSubItemRect(long row, long column, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    /// A row counts as selected only when all of it is.
    long GetItemState(long row, long mask) const;
    long GetNextItem(long item, int geometry, int state) const;
    bool GetColumn(int column, wxListItem& item) const;
    bool GetItem(wxListItem& item) const;
    /// Plain text, until the cell's editor has made its control.
    int GetItemType(int row, int column) const;

private:
    bool HasCell(long row, long column) const;
    wxControl* GetEditingControl(int row, int column) const;
};
