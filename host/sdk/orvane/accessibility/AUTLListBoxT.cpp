#include <orvane/accessibility/AUTLListBoxT.h>

#include <orvane/accessibility/Reply.h>

int AppendSelectedRows(const wxVListBox& box, wxArrayInt& rows)
{
    if (box.HasMultipleSelection())
    {
        unsigned long cookie = 0;
        for (int row = box.GetFirstSelected(cookie); row != wxNOT_FOUND; row = box.GetNextSelected(cookie))
            rows.push_back(row);
    }
    else if (box.GetSelection() != wxNOT_FOUND)
    {
        rows.push_back(box.GetSelection());
    }
    return static_cast<int>(rows.size());
}

ListBoxAnswers::ListBoxAnswers(wxVListBox& box, std::function<wxString(int row)> itemText,
                               std::function<void(wxArrayInt& rows)> selections)
    : ListAnswers(box, ListKind), m_box(box), m_itemText(std::move(itemText)),
      m_selections(std::move(selections))
{
}

int ListBoxAnswers::GetItemCount() const
{
    return static_cast<int>(m_box.GetItemCount());
}

int ListBoxAnswers::GetTopItem() const
{
    return static_cast<int>(m_box.GetVisibleRowsBegin());
}

std::optional<wxRect> ListBoxAnswers::GetRowRect(int row) const
{
    return HasRow(row) && m_box.IsRowVisible(row) ? std::optional(m_box.GetItemRect(row)) : std::nullopt;
}

wxWindow* ListBoxAnswers::GetScrollBar(int) const
{
    return nullptr; // GTK's scroll bars are not windows.
}

wxArrayInt ListBoxAnswers::GetSelections() const
{
    wxArrayInt rows;
    m_selections(rows);
    return rows;
}

bool ListBoxAnswers::HasElement(const AccessibleDescriptor& element) const
{
    return element.kind == ListKind || (element.kind == RowKind && HasRow(element.first));
}

void ListBoxAnswers::ElementGetAllAttributeNames(wxMacAccGetNamesEvent& event) const
{
    if (event.GetDescriptor().kind == ListKind)
        ListGetAllAttributeNames(event);
    else
        RowGetAllAttributeNames(event);
}

void ListBoxAnswers::ElementGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    if (event.GetDescriptor().kind == ListKind)
        ListGetNamedAttribute(event);
    else
        RowGetNamedAttribute(event, event.GetDescriptor().first);
}

void ListBoxAnswers::ListGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Enabled, AX::Focused, AX::Orientation, AX::Children, AX::SelectedChildren,
                       AX::VisibleChildren, AX::Window, AX::TopLevelUIElement});
}

void ListBoxAnswers::ListGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    Reply(event)
        .Role(AX::List)
        .Frame(ScreenRect(m_box))
        .State(m_box)
        .TopLevelOf(m_box)
        .Text(AX::Orientation, AX::Vertical)
        .Elements(AX::Rows, [this](auto& array) { AddRows(array, true); })
        .Elements(AX::SelectedChildren, [this](auto& array) { AddRows(array, GetSelections()); })
        .Elements(AX::VisibleChildren, [this](auto& array) { AddRows(array, GetRowsInView()); })
        .Elements(AX::Children, [this](auto& array) {
            AddChildWindows(array, m_box);
            AddRows(array, false);
        });
}

void ListBoxAnswers::RowGetAllAttributeNames(wxMacAccGetNamesEvent& event)
{
    event.AppendNames({AX::Enabled, AX::Selected, AX::Value, AX::Window, AX::TopLevelUIElement});
}

void ListBoxAnswers::RowGetNamedAttribute(wxMacAccNamedAttrEvent& event, int row) const
{
    Reply(event)
        .Role(AX::StaticText)
        .Flag(AX::Enabled, true)
        .Flag(AX::Selected, GetSelections().Index(row) != wxNOT_FOUND)
        .Frame(OnScreen(GetRowRect(row)))
        .Text(AX::Value, m_itemText(row))
        .TopLevelOf(m_box);
}
