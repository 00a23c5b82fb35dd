/*
 * Answers a list control's queries from a wxGrid's own data, so that accessibility code can read
 * the grid like a wxListCtrl. Queries about a cell go through HasCell first: for a cell outside
 * the grid they answer false, or plain text as the type, and leave the caller's item untouched. In
 * GetColumn and GetItem the caller's mask picks the fields to fill. No answer is stored; all are
 * worked out at the time of the call.
 */
#include "controls/AUTLGridCtrl.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace
{

wxListColumnFormat FormatOf(int alignment)
{
    // wxALIGN_CENTRE holds the vertical bit too, and whole values are compared, so both ways to
    // say centred need a test.
    if (alignment == wxALIGN_CENTRE || alignment == wxALIGN_CENTRE_HORIZONTAL)
        return wxLIST_FORMAT_CENTRE;
    return alignment == wxALIGN_RIGHT ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT;
}

} // namespace

AUTLGridCtrl::AUTLGridCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
    : AUTLListCtrlT(parent, id, pos, size, style, name)
{
}

bool AUTLGridCtrl::HasCell(long row, long column) const
{
    return row >= 0 && row < GetNumberRows() && column >= 0 && column < GetNumberCols();
}

long AUTLGridCtrl::GetTopItem() const
{
    return HasCell(0, 0) ? XYToCell(CalcUnscrolledPosition(wxPoint())).GetRow() : wxNOT_FOUND;
}

bool AUTLGridCtrl::GetItemRect(long row, wxRect& rect, int code) const
{
    return GetSubItemRect(row, 0, rect, code);
}

bool AUTLGridCtrl::GetSubItemRect(long row, long column, wxRect& rect, int) const
{
    if (!HasCell(row, column))
        return false;

    const wxPoint unscrolled(GetColLeft(column), GetRowTop(row));
    const wxPoint labels(GetRowLabelSize(), GetColLabelSize());
    // Cell positions leave out the label areas, so these are added after scrolling: a column at
    // 200, scrolled by 150 beside row labels 40 wide, has x = 200 - 150 + 40 = 90.
    rect = wxRect(CalcScrolledPosition(unscrolled) + labels, wxSize(GetColSize(column), GetRowSize(row)));
    return true;
}

long AUTLGridCtrl::GetItemState(long row, long mask) const
{
    return GetSelectedRows().Index(row) != wxNOT_FOUND ? mask & wxLIST_STATE_SELECTED : 0;
}

long AUTLGridCtrl::GetNextItem(long item, int, int state) const
{
    if (state == wxLIST_STATE_DONTCARE)
        return item + 1;
    // An item of -1 searches from the first row. GetItemState reports no bit but the selected one,
    // so a state with other bits matches no row.
    for (long row = item + 1; row < GetNumberRows(); ++row)
    {
        if (GetItemState(row, state) == state)
            return row;
    }
    return wxNOT_FOUND;
}

bool AUTLGridCtrl::GetColumn(int column, wxListItem& item) const
{
    if (column < 0 || column >= GetNumberCols())
        return false;

    if (item.GetMask() & wxLIST_MASK_TEXT)
        item.SetText(GetColLabelValue(column));
    if (item.GetMask() & wxLIST_MASK_WIDTH)
        item.SetWidth(GetColSize(column));
    if (item.GetMask() & wxLIST_MASK_FORMAT)
    {
        int horizontal = wxALIGN_LEFT;
        GetColLabelAlignment(&horizontal, nullptr);
        item.SetAlign(FormatOf(horizontal));
    }
    return true;
}

bool AUTLGridCtrl::GetItem(wxListItem& item) const
{
    const int row = static_cast<int>(item.GetId());
    const int column = item.GetColumn();
    if (!HasCell(row, column))
        return false;

    const long mask = item.GetMask();
    if (mask & wxLIST_MASK_TEXT)
        item.SetText(GetCellValue(row, column));
    if (mask & wxLIST_MASK_STATE)
        item.m_state = GetItemState(row, item.m_stateMask);
    if (mask & wxLIST_MASK_WIDTH)
        item.SetWidth(GetColSize(column));

    // Data and handle share m_data: a request for data gets 0 and wins. Without an editing
    // control, a request for the handle leaves m_data as the caller had it.
    if (mask & wxLIST_MASK_DATA)
        item.m_data = 0;
    else if (const wxControl* control =
                 (mask & CellType::NativeHandleMask) ? GetEditingControl(row, column) : nullptr)
        item.m_data = wxPtrToUInt(control->GetHandle());
    return true;
}

int AUTLGridCtrl::GetItemType(int row, int column) const
{
    const wxControl* control = HasCell(row, column) ? GetEditingControl(row, column) : nullptr;
    if (dynamic_cast<const wxCheckBox*>(control))
        return CellType::Native | CellType::CheckBox;
    if (dynamic_cast<const wxComboBox*>(control))
        return CellType::Native | CellType::ComboBox;
    if (dynamic_cast<const wxSpinCtrl*>(control))
        return CellType::Native | CellType::SpinControl;
    if (dynamic_cast<const wxTextCtrl*>(control))
        return CellType::Native | CellType::TextField;
    return CellType::Text;
}

wxControl* AUTLGridCtrl::GetEditingControl(int row, int column) const
{
    // GetCellEditor hands over a counted reference, which the smart pointer releases on return.
    // The cell must exist, so callers check HasCell first.
    const wxGridCellEditorPtr editor(GetCellEditor(row, column));
    return editor ? dynamic_cast<wxControl*>(editor->GetWindow()) : nullptr;
}
