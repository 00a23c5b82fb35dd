/*
 * Answers the queries about a list with columns, for the control and for its header and row
 * windows. The descriptor's kind picks the element and its numbers are checked against the current
 * rows and columns before an answer is put together. One set of functions lists attribute names,
 * the other gives values and makes child elements on the way. ConnectChildControls() has to run
 * after the child windows are created, since they receive queries of their own; their handlers
 * share the row and column functions with the control. The same functions, called with `update`
 * set, announce moved elements.
 */
#include <orvane/accessibility/ListCtrlAnswers.h>

#include <orvane/accessibility/Reply.h>

#include <algorithm>

namespace
{

constexpr long NoMask = 0;

bool IsOneOf(int type, std::initializer_list<int> types)
{
    return std::ranges::count(types, type) > 0;
}

// These cells give their text as the title, which leaves the value of check boxes and radio
// buttons free for their mark.
bool HasTitle(int type)
{
    return IsOneOf(type, {CellType::Button, CellType::CheckBox, CellType::RadioButton});
}

const AX::RoleNames& RoleOfCell(int type)
{
    switch (type)
    {
    case CellType::Button:
        return AX::Button;
    case CellType::CheckBox:
        return AX::CheckBox;
    case CellType::TextField:
        return AX::TextField;
    case CellType::RadioButton:
        return AX::RadioButton;
    // Besides plain text, this takes spin controls, combo boxes and the negative types of cells
    // with a native editor.
    default:
        return AX::StaticText;
    }
}

} // namespace

// Which element a query is about

bool ListCtrlAnswers::HasElement(const AccessibleDescriptor& element) const
{
    // `first` is the row for rows and cells but the column for columns and header buttons;
    // `second` is used by cells alone. The test is against the present counts, so with 10 rows
    // left an element made earlier for row 10 is refused.
    switch (element.kind)
    {
    case OutlineKind:
        return true;
    case RowKind:
        return HasRow(element.first);
    case ColumnKind:
    case HeaderButtonKind:
        return HasColumn(element.first);
    case CellKind:
        return HasRow(element.first) && HasColumn(element.second);
    default:
        return false;
    }
}

bool ListCtrlAnswers::AsksForElementNames(int id, const AccessibleDescriptor& element) const
{
    // The outline needs exactly id 1, while for the other kinds any id above 0 will do: a cell's
    // descriptor with id 3 is still answered.
    return element.kind == OutlineKind ? id == AccessibilityEvent::AboutElement : id > 0;
}

void ListCtrlAnswers::ElementGetAllAttributeNames(wxMacAccGetNamesEvent& event) const
{
    const AccessibleDescriptor& element = event.GetDescriptor();
    switch (element.kind)
    {
    case OutlineKind:
        return OutlineGetAllAttributeNames(event);
    case RowKind:
        return RowGetAllAttributeNames(event);
    case ColumnKind:
        return ColGetAllAttributeNames(event);
    case HeaderButtonKind:
        return ButtonGetAllAttributeNames(event);
    // Only cells get here, because Process() calls this after HasElement() has refused unknown
    // kinds.
    default:
        return ItemGetAllAttributeNames(event, element.first, element.second);
    }
}

void ListCtrlAnswers::ElementGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    const AccessibleDescriptor& element = event.GetDescriptor();
    switch (element.kind)
    {
    case OutlineKind:
        return OutlineGetNamedAttribute(event);
    case RowKind:
        return RowGetNamedAttribute(event, element.first);
    case ColumnKind:
        return ColGetNamedAttribute(event, element.first);
    case HeaderButtonKind:
        return ButtonGetNamedAttribute(event, element.first);
    default:
        return ItemGetNamedAttribute(event, element.first, element.second);
    }
}

// The elements' attributes

void ListCtrlAnswers::OutlineGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Enabled, AX::Focused, AX::Size, AX::Position, AX::Children, AX::Rows,
                       AX::SelectedRows, AX::VisibleRows, AX::Header, AX::Columns, AX::SelectedColumns,
                       AX::VisibleColumns, AX::Window, AX::TopLevelUIElement});
}

void ListCtrlAnswers::OutlineGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    // Serves both AX::Columns and AX::SelectedColumns, so all columns are reported as selected.
    const auto allColumns = [this](auto& array) { AddColumnItems(array, false, false); };
    Reply(event)
        .Role(AX::Outline)
        .Frame(ScreenRect(m_control))
        .State(m_control)
        .TopLevelOf(m_control)
        .Object(AX::Header, GetHeaderWindow())
        .Elements(AX::Children, [this](auto& array) { AddOutlineChildren(array); })
        .Elements(AX::Rows, [this](auto& array) { AddRows(array, false); })
        .Elements(AX::SelectedRows, [this](auto& array) { AddRows(array, GetSelections()); })
        .Elements(AX::VisibleRows, [this](auto& array) { AddRows(array, GetVisibleItems()); })
        .Elements(AX::Columns, allColumns)
        .Elements(AX::SelectedColumns, allColumns)
        .Elements(AX::VisibleColumns,
                  [this](auto& array) { AddColumnItems(array, GetVisibleColumns(), false, false); });
}

void ListCtrlAnswers::RowGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Subrole, AX::Index, AX::Selected, AX::Position, AX::Size, AX::Children,
                       AX::VisibleChildren, AX::Window, AX::TopLevelUIElement, AX::Value});
}

void ListCtrlAnswers::RowGetNamedAttribute(wxMacAccNamedAttrEvent& event, int row) const
{
    // A list without columns still shows one child per row: the 1 yields index 0, which
    // AddRowSubItems() turns into an element as large as the row.
    const wxArrayInt allColumns = AllIndexes(std::max(GetColumnCount(), 1));
    // The row's value is the text of its first cell, or empty when there are no columns. That text
    // and the rectangle are read whichever attribute is asked for; the child arrays are handed
    // over as functions.
    Reply(event)
        .Role(AX::Row)
        .Text(AX::Subrole, "AXOutlineRow")
        .Number(AX::Index, row)
        .Flag(AX::Selected, IsSelected(row))
        .Frame(OnScreen(GetRowRect(row)))
        .TopLevelOf(m_control)
        .Text(AX::Value, HasColumn(0) ? ReadCell(row, 0, NoMask).GetText() : wxString())
        .Elements(AX::Children, [&](auto& array) { AddRowSubItems(array, allColumns, row); })
        .Elements(AX::VisibleChildren, [&](auto& array) { AddRowSubItems(array, GetVisibleColumns(), row); });
}

void ListCtrlAnswers::ColGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Index, AX::Selected, AX::Position, AX::Size, AX::Header, AX::Rows, AX::VisibleRows,
                       AX::Window, AX::TopLevelUIElement, AX::Role, AX::RoleDescription});
}

void ListCtrlAnswers::ColGetNamedAttribute(wxMacAccNamedAttrEvent& event, int column) const
{
    // The outline's header is a window, but a column answers AX::Header with its title as text.
    Reply(event)
        .Role(AX::Column)
        .Frame(GetColumnRect(column, false))
        .Text(AX::Header, ReadColumnTitle(column, NoMask))
        .Nothing(AX::Rows)
        .Nothing(AX::VisibleRows)
        .TopLevelOf(m_control);
}

void ListCtrlAnswers::ButtonGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames(
        {AX::Enabled, AX::Index, AX::Position, AX::Size, AX::Title, AX::Window, AX::TopLevelUIElement});
}

void ListCtrlAnswers::ButtonGetNamedAttribute(wxMacAccNamedAttrEvent& event, int column) const
{
    Reply(event)
        .Role(AX::Button)
        .Text(AX::Title, ReadColumnTitle(column, wxLIST_MASK_TEXT))
        .Flag(AX::Enabled, m_control.IsEnabled())
        .Number(AX::Index, column)
        .Frame(GetColumnRect(column, true))
        .TopLevelOf(m_control);
}

void ListCtrlAnswers::ItemGetAllAttributeNames(wxMacAccGetNamesEvent& event, int row, int column) const
{
    const int type = GetItemType(row, column);
    event.AppendNames({AX::Role, AX::RoleDescription, AX::Position, AX::Size, AX::Enabled});
    // A check box ends up with value and title, a push button with a title only, plain text with
    // focus and value. Types in none of these lists, such as the negative ones, keep just the
    // common names.
    if (IsOneOf(type, {CellType::Text, CellType::TextField}))
        event.AppendName(AX::Focused);
    if (IsOneOf(type, {CellType::Text, CellType::CheckBox, CellType::TextField, CellType::RadioButton}))
        event.AppendName(AX::Value);
    if (HasTitle(type))
        event.AppendName(AX::Title);
    event.AppendNames({AX::Window, AX::TopLevelUIElement});
}

void ListCtrlAnswers::ItemGetNamedAttribute(wxMacAccNamedAttrEvent& event, int row, int column) const
{
    const int type = GetItemType(row, column);
    const wxString text = ReadCell(row, column, wxLIST_MASK_TEXT).GetText();
    Reply reply(event);
    reply.Role(RoleOfCell(type))
        .State(m_control)
        .Frame(OnScreen(GetCellRect(row, column)))
        .Nothing(AX::Children)
        .Nothing(AX::VisibleChildren)
        .TopLevelOf(m_control);
    if (HasTitle(type))
        reply.Text(AX::Title, text);

    if (IsOneOf(type, {CellType::CheckBox, CellType::RadioButton}))
    {
        // The two kinds keep their mark in different bits. With only bit 20 set, a check box gives
        // 1, while a radio button, which looks at bit 21, gives 0.
        const long mark = type == CellType::CheckBox ? CellType::CheckedState : CellType::RadioState;
        reply.Number(AX::Value, (ReadCell(row, column, wxLIST_MASK_STATE).m_state & mark) != 0);
    }
    else
    {
        reply.Text(AX::Value, text);
    }
}

// The header window and the row window

void ListCtrlAnswers::ConnectChildControls()
{
    // Unbinding first keeps a second call from answering twice.
    const auto connect = [this](wxWindow* window, auto type, auto handler) {
        // Either window may be missing; a later call connects it once it exists.
        if (!window)
            return;
        window->Unbind(type, handler, this);
        // This object is the event sink and a wxEvtHandler, so wxWidgets drops the bindings when
        // it is destroyed.
        window->Bind(type, handler, this);
    };
    wxWindow* header = GetHeaderWindow();
    connect(header, wxEVT_MAC_ACC_GETALLATTRIBUTENAMES, &ListCtrlAnswers::HeaderGroupGetAllAttributeNames);
    connect(header, wxEVT_MAC_ACC_GETNAMEDATTRIBUTE, &ListCtrlAnswers::HeaderGroupGetNamedAttribute);
    // Size events do not travel up to the parent window, so they have to be caught at the child.
    connect(header, wxEVT_SIZE, &ListCtrlAnswers::HeaderGroupUpdateUI);

    wxWindow* rows = GetRowWindow();
    connect(rows, wxEVT_MAC_ACC_GETALLATTRIBUTENAMES, &ListCtrlAnswers::RowsGetAllAttributeNames);
    connect(rows, wxEVT_MAC_ACC_GETNAMEDATTRIBUTE, &ListCtrlAnswers::RowsGetNamedAttribute);
    connect(rows, wxEVT_SIZE, &ListCtrlAnswers::RowsUpdateUI);
    connect(rows, wxEVT_SCROLLWIN_THUMBRELEASE, &ListCtrlAnswers::RowsUpdateUI);
    connect(rows, wxEVT_UPDATE_UI, &ListCtrlAnswers::RowsUpdateUI);
}

void ListCtrlAnswers::HeaderGroupGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Enabled, AX::Focused, AX::Children, AX::Window, AX::TopLevelUIElement});
}

void ListCtrlAnswers::HeaderGroupGetNamedAttribute(wxMacAccNamedAttrEvent& event)
{
    // Enabled and focused are those of the whole list, not of the header window.
    Reply(event).Role(AX::Group).State(m_control).TopLevelOf(m_control).Elements(
        AX::Children, [this](auto& array) { AddColumnItems(array, true, false); });
}

void ListCtrlAnswers::HeaderGroupUpdateUI(wxEvent& event)
{
    // Lets the header's own size handling run as well.
    event.Skip();
    // The array is thrown away; the elements are made for the sake of the `update` flag.
    AccessibleArray scratch;
    if (m_control.IsShownOnScreen())
        AddColumnItems(scratch, true, true);
}

void ListCtrlAnswers::RowsGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Position, AX::Size, AX::Children, AX::VisibleChildren, AX::Window,
                       AX::TopLevelUIElement, AX::Disclosing});
}

void ListCtrlAnswers::RowsGetNamedAttribute(wxMacAccNamedAttrEvent& event)
{
    Reply(event)
        .Role(AX::RowsGroup)
        .Flag(AX::Disclosing, false)
        .TopLevelOf(m_control)
        .Elements(AX::Children, [this](auto& array) { AddRows(array, false); })
        .Elements(AX::VisibleChildren, [this](auto& array) { AddRows(array, GetVisibleItems()); });
}

void ListCtrlAnswers::RowsUpdateUI(wxEvent& event)
{
    event.Skip();
    // The remembered place is shared with Process(), so a change noted by one is no longer new to
    // the other. Here even a resize or a released scroll thumb announces nothing unless the place
    // differs.
    if (m_control.IsShownOnScreen() && UpdatePlace())
        AnnounceRows();
}

// Making elements

void ListCtrlAnswers::Reannounce() const
{
    AnnounceRows();
    AccessibleArray scratch;
    // Rows are limited to those in view, but header buttons are announced for all columns.
    AddColumnItems(scratch, true, true);
}

AccessibleElement ListCtrlAnswers::GetRowParent(bool update) const
{
    wxWindow* rows = GetRowWindow();
    // With a shown row window nothing is created, and `update` has no effect.
    return rows && rows->IsShown() ? NativeView(rows) : MakeContent(update);
}

void ListCtrlAnswers::AddScrollChildren(AccessibleArray& array) const
{
    // wxVSCROLL is 0x80000000, which does not fit an int; without the cast the braces would refuse
    // it as a narrowing conversion.
    for (int orient : std::initializer_list<int>{wxHSCROLL, static_cast<int>(wxVSCROLL)})
    {
        if (wxWindow* bar = GetShownScrollBar(orient))
            array.push_back(NativeView(bar));
    }
    ListAnswers::AddScrollChildren(array);
}

void ListCtrlAnswers::AddOutlineChildren(AccessibleArray& array) const
{
    // A row window becomes the child and hands out the rows itself, through
    // RowsGetNamedAttribute(). Without one the rows are direct children.
    if (wxWindow* rows = GetRowWindow())
        array.push_back(NativeView(rows));
    else
        AddRows(array, false);
    if (wxWindow* header = GetHeaderWindow())
        array.push_back(NativeView(header));
    AddChildControls(array);
}

void ListCtrlAnswers::AddChildControls(AccessibleArray& array) const
{
    // The header and row windows are left out because AddOutlineChildren() has added them already
    // and they would appear twice.
    AddChildWindows(array, m_control, {GetHeaderWindow(), GetRowWindow()});
    if (const wxWindow* rows = GetRowWindow())
        AddChildWindows(array, *rows);
}

void ListCtrlAnswers::AddColumnItems(AccessibleArray& array, bool buttons, bool update) const
{
    AddColumnItems(array, AllIndexes(GetColumnCount()), buttons, update);
}

void ListCtrlAnswers::AddColumnItems(AccessibleArray& array, const wxArrayInt& columns, bool buttons,
                                     bool update) const
{
    // Without a shown header not even the plain columns are added, as GetColumnRect() has no
    // rectangle for them.
    wxWindow* header = GetShownHeader();
    if (!header)
        return;

    const AccessibleElement parent = buttons ? NativeView(header) : MakeContent(update);
    // Both functions have the same signature, which lets one loop make either kind.
    const auto make =
        buttons ? CreateAndAddNSAccesibilityButtonElement : CreateAndAddNSAccesibilityColumnElement;
    for (int column : columns)
    {
        // In a list without a top row there is no rectangle, yet the element is made, with an
        // empty one.
        make(&m_control, parent, column, GetColumnRect(column, buttons).value_or(wxRect()),
             ReadColumnTitle(column, NoMask), array, buttons ? HeaderButtonKind : ColumnKind, update);
    }
}

void ListCtrlAnswers::AddRowSubItems(AccessibleArray& array, const wxArrayInt& columns, int row) const
{
    // The cells need their row as parent, and since no element is kept, the row is made anew
    // first.
    AccessibleArray parent;
    AddRows(parent, wxArrayInt(1, row));
    for (int column : columns)
    {
        // An index that is no column stands for the entire row: it takes the row's rectangle,
        // wxNOT_FOUND as column and the type of a text field.
        const bool exists = HasColumn(column);
        const auto rect = exists ? GetCellRect(row, column) : GetRowRect(row);
        CreateAndAddNSAccesibilityElement(&m_control, parent.front(), row, exists ? column : wxNOT_FOUND,
                                          ToScreen(m_control, rect.value_or(wxRect())), {}, array, CellKind,
                                          exists ? GetElementType(row, column) : CellType::TextField, false);
    }
}

int ListCtrlAnswers::GetElementType(int row, int column) const
{
    const int type = GetItemType(row, column);
    // The handle is asked for only when the type is negative. A check box (3) is therefore made as
    // a text field (9), and so is a native cell whose handle is 0; a native cell with a handle
    // keeps its negative type.
    const bool hasEditor = type < 0 && ReadCell(row, column, CellType::NativeHandleMask).GetData() != 0;
    return hasEditor ? type : CellType::TextField;
}

// Reading the list

wxArrayInt ListCtrlAnswers::GetSelections() const
{
    wxArrayInt rows;
    // wxNOT_FOUND both starts the search and ends it: with rows 2 and 5 selected the calls give 2,
    // 5 and wxNOT_FOUND. The loop ends only if each call moves on to a later row.
    for (int row = GetNextSelected(wxNOT_FOUND); row != wxNOT_FOUND; row = GetNextSelected(row))
        rows.push_back(row);
    return rows;
}

wxArrayInt ListCtrlAnswers::GetVisibleItems() const
{
    wxArrayInt rows;
    // Unlike GetRowsInView(), this goes on to the last row and takes each one that has a
    // rectangle, whatever the client height, so its cost grows with the list.
    for (int row = GetTopItem(); HasRow(row); ++row)
    {
        if (GetRowRect(row))
            rows.push_back(row);
    }
    return rows;
}

wxArrayInt ListCtrlAnswers::GetVisibleColumns() const
{
    wxArrayInt columns;
    for (int column = 0; HasColumn(column); ++column)
    {
        const auto rect = GetColumnRect(column, false);
        // A column partly in view counts: if the control spans x from 100 to 500, a column at 450
        // with width 100 is taken and one at 520 is not.
        if (rect && rect->Intersects(ScreenRect(m_control)))
            columns.push_back(column);
    }
    return columns;
}

std::optional<wxRect> ListCtrlAnswers::GetColumnRect(int column, bool button) const
{
    const wxWindow* header = GetShownHeader();
    // The horizontal place is measured on a cell of the top row, so an empty list has no column
    // rectangles.
    if (!header || GetTopItem() < 0)
        return std::nullopt;

    const wxRect cell = ToScreen(m_control, GetCellRect(GetTopItem(), column).value_or(wxRect()));
    const wxRect band = ScreenRect(button ? *header : m_control);
    // With a cell at x = 150 and width 80, and a header at y = 300 and height 24, the button is
    // (150, 300, 80, 24); the column takes y and height from the control instead.
    return wxRect(cell.x, band.y, cell.width, band.height);
}

wxWindow* ListCtrlAnswers::GetShownHeader() const
{
    wxWindow* header = GetHeaderWindow();
    return header && header->IsShown() ? header : nullptr;
}

wxListItem ListCtrlAnswers::ReadCell(int row, int column, long mask) const
{
    wxListItem item;
    item.SetId(row);
    item.SetColumn(column);
    // Names both mark bits, so that a query for the state covers check boxes and radio buttons
    // alike.
    item.SetStateMask(CellType::CheckedState | CellType::RadioState);
    item.SetMask(mask);
    // On failure the caller gets a fresh item, with empty text, no state bits and data 0, so marks
    // read as unset and no editor is assumed.
    return GetItem(item) ? item : wxListItem();
}

wxString ListCtrlAnswers::ReadColumnTitle(int column, long mask) const
{
    wxListItem item;
    item.SetMask(mask);
    return GetColumn(column, item) ? item.GetText() : wxString();
}
