/*
 * Answers accessibility events for a notebook, either as a whole or for a single tab. Process
 * sorts each event by type and subject and hands it to a Main or a Tab method, which writes the
 * answer into the event. AddTabs gives each tab a descriptor of TabKind and its page index, and
 * IsAboutTab recognises that descriptor when a query brings it back. Nothing is cached: page
 * count, texts, selection and rectangles are read from the notebook for each event. An empty
 * result passes the event on to the notebook's own handling.
 */
#include <orvane/accessibility/AUTLTabCtrlT.h>

#include <orvane/accessibility/Reply.h>

TabCtrlAnswers::TabCtrlAnswers(wxBookCtrlBase& book, std::function<wxRect(int tab)> tabRect)
    : m_book(book), m_tabRect(std::move(tabRect))
{
}

AccessibilityResult TabCtrlAnswers::Process(wxEvent& event) const
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MAC_ACC_GETALLATTRIBUTENAMES)
    {
        auto& query = *wxStaticCast(&event, wxMacAccGetNamesEvent);
        if (IsAboutTab(query))
            TabGetAllAttributeNames(query);
        else if (query.IsAbout(m_book))
            MainGetAllAttributeNames(query);
        return true;
    }
    if (type == wxEVT_MAC_ACC_GETNAMEDATTRIBUTE)
    {
        auto& query = *wxStaticCast(&event, wxMacAccNamedAttrEvent);
        if (IsAboutTab(query))
            TabGetNamedAttribute(query, query.GetDescriptor().first);
        else if (query.IsAbout(m_book))
            MainGetNamedAttribute(query);
        return UnlessSkipped(event);
    }
    // An action carries the tab in the event's id, whereas the attribute queries carry it in the
    // descriptor.
    if (type == wxEVT_MAC_ACC_PERFORMNAMEDACTION && HasTab(event.GetId()))
    {
        TabPerformNamedAction(*wxStaticCast(&event, wxMacAccNamedAttrEvent), event.GetId());
        return UnlessSkipped(event);
    }
    // AddTabs runs here for its side effect alone: the update flag reports each tab to the element
    // observer, and the scratch array is dropped. The empty result below still lets the notebook
    // handle its size event.
    if (type == wxEVT_SIZE)
    {
        AccessibleArray scratch;
        AddTabs(scratch, true);
    }
    return std::nullopt;
}

bool TabCtrlAnswers::HasTab(int tab) const
{
    // The cast turns a negative number into a huge one, so one comparison checks both ends. With 3
    // pages, 0 to 2 pass, while 3 and wxNOT_FOUND (-1) fail.
    return static_cast<size_t>(tab) < m_book.GetPageCount();
}

bool TabCtrlAnswers::IsAboutTab(const AccessibilityEvent& event) const
{
    const AccessibleDescriptor& element = event.GetDescriptor();
    return event.GetId() == AccessibilityEvent::AboutElement && element.kind == TabKind &&
           HasTab(element.first);
}

void TabCtrlAnswers::MainGetAllAttributeNames(wxMacAccGetNamesEvent& event) const
{
    event.AppendNames({AX::Children, AX::Tabs, AX::Value, AX::Contents, AX::Enabled});
}

void TabCtrlAnswers::MainGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    Reply reply(event);
    reply.Role(AX::TabGroup)
        .Flag(AX::Enabled, true)
        .Flag(AX::Element, true)
        .Flag(AX::Focused, wxWindow::FindFocus() == &m_book)
        .Elements(AX::Tabs, [this](auto& array) { AddTabs(array, false); })
        .Elements(AX::Children, [this](auto& array) {
            AddTabs(array, false);
            AddChildControls(array);
        });
    // The group's value is the index of the selected tab. Without a selection HasTab fails and no
    // value is given.
    if (HasTab(m_book.GetSelection()))
        reply.Number(AX::Value, m_book.GetSelection());
    if (!m_book.GetChildren().empty())
        reply.Elements(AX::Contents, [this](auto& array) { AddChildControls(array); });
}

void TabCtrlAnswers::TabGetAllAttributeNames(wxMacAccGetNamesEvent& event) const
{
    event.AppendNames({AX::Title, AX::Position, AX::Size, AX::Enabled, AX::Value, AX::Window,
                       AX::TopLevelUIElement, AX::Role, AX::RoleDescription, AX::Parent});
}

void TabCtrlAnswers::TabGetNamedAttribute(wxMacAccNamedAttrEvent& event, int tab) const
{
    // For a tab the value is 1 if it is selected and 0 if not, unlike the group's value, which is
    // an index.
    Reply(event)
        .Role(AX::Tab)
        .Flag(AX::Enabled, true)
        .Text(AX::Title, m_book.GetPageText(tab))
        .Frame(ToScreen(m_book, m_tabRect(tab)))
        .Number(AX::Value, tab == m_book.GetSelection())
        .TopLevelOf(m_book);
}

void TabCtrlAnswers::TabPerformNamedAction(wxMacAccNamedAttrEvent& event, int tab) const
{
    // Any action but a press is skipped. A press on a disabled notebook stays unskipped, yet sends
    // no click.
    event.Skip(event.m_name != AX::PressAction);
    if (event.GetSkipped() || !m_book.IsEnabled())
        return;

    const wxRect rect = m_tabRect(tab);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(&m_book);
    // A tab at (10, 0) of size 80 by 20 is clicked at (50, 10).
    click.SetPosition(rect.GetTopLeft() + rect.GetSize() / 2);
    click.SetLeftDown(true);
    m_book.GetEventHandler()->ProcessEvent(click);

    // The same event object is sent again as the release, at the same position, so that the
    // notebook sees a whole click.
    click.SetEventType(wxEVT_LEFT_UP);
    click.SetLeftDown(false);
    m_book.GetEventHandler()->ProcessEvent(click);
}

void TabCtrlAnswers::AddTabs(AccessibleArray& array, bool update) const
{
    for (int tab = 0; HasTab(tab); ++tab)
    {
        CreateAndAddNSAccesibilityButtonElement(&m_book, NativeView(&m_book), tab,
                                                ToScreen(m_book, m_tabRect(tab)), m_book.GetPageText(tab),
                                                array, TabKind, update);
    }
}

void TabCtrlAnswers::AddChildControls(AccessibleArray& array) const
{
    // Walks from the last child to the first, so child windows are listed in the reverse of their
    // order in the notebook.
    for (auto node = m_book.GetChildren().GetLast(); node; node = node->GetPrevious())
        array.push_back(NativeView(node->GetData()));
}
