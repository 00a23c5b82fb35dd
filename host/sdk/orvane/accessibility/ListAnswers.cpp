/*
 * Sorts the events of a list control and gives the answers that do not depend on the kind of list.
 * Process() sends queries about the control to the scroll area's functions and queries about an
 * element to the derived class, which also supplies row counts, rectangles and scroll bars. Size,
 * scroll and idle events lead to a new announcement, for which UpdatePlace() remembers the last
 * top row and position.
 */
#include <orvane/accessibility/ListAnswers.h>

#include <orvane/accessibility/Reply.h>

#include <wx/scrolbar.h>

#include <algorithm>
#include <utility>

wxArrayInt AllIndexes(int count)
{
    wxArrayInt indexes;
    for (int index = 0; index < count; ++index)
        indexes.push_back(index);
    return indexes;
}

ListAnswers::ListAnswers(wxWindow& control, int contentKind) : m_control(control), m_contentKind(contentKind)
{
}

AccessibilityResult ListAnswers::Process(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MAC_ACC_GETALLATTRIBUTENAMES)
    {
        auto& query = *wxStaticCast(&event, wxMacAccGetNamesEvent);
        if (query.IsAbout(m_control))
            ScrollGetAllAttributeNames(query);
        else if (AsksForElementNames(query.GetId(), query.GetDescriptor()) &&
                 HasElement(query.GetDescriptor()))
            ElementGetAllAttributeNames(query);
        // This is a definite false, not an empty result: the normal processing is left out whether
        // or not names were added.
        return false;
    }
    if (type == wxEVT_MAC_ACC_GETNAMEDATTRIBUTE)
    {
        auto& query = *wxStaticCast(&event, wxMacAccNamedAttrEvent);
        if (query.IsAbout(m_control))
            ScrollGetNamedAttribute(query);
        else if (query.GetId() == AccessibilityEvent::AboutElement && HasElement(query.GetDescriptor()))
            ElementGetNamedAttribute(query);
        else
            return std::nullopt;
        return UnlessSkipped(event);
    }

    const bool moves = type == wxEVT_SIZE || type == wxEVT_SCROLLWIN_THUMBRELEASE;
    // UpdatePlace() stands before `moves` so that it runs for resizes and scrolls too; the other
    // way round the old place would stay stored and the next idle event would announce again.
    // While the control is hidden no place is noted.
    if ((moves || type == wxEVT_UPDATE_UI) && m_control.IsShownOnScreen() && (UpdatePlace() || moves))
        Reannounce();
    return std::nullopt;
}

bool ListAnswers::AsksForElementNames(int id, const AccessibleDescriptor&) const
{
    return id == AccessibilityEvent::AboutElement;
}

void ListAnswers::ScrollGetAllAttributeNames(wxMacAccGetNamesEvent& event) const
{
    event.AppendNames({AX::Enabled, AX::Focused});
    if (GetShownScrollBar(wxHSCROLL))
        event.AppendName(AX::HorizontalScrollBar);
    if (GetShownScrollBar(wxVSCROLL))
        event.AppendName(AX::VerticalScrollBar);
    event.AppendName(AX::Contents);
}

void ListAnswers::ScrollGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    Reply(event)
        .Role(AX::ScrollArea)
        .State(m_control)
        .Object(AX::HorizontalScrollBar, GetShownScrollBar(wxHSCROLL))
        .Object(AX::VerticalScrollBar, GetShownScrollBar(wxVSCROLL))
        .Elements(AX::Children, [this](auto& array) { AddScrollChildren(array); })
        .Elements(AX::Contents, [this](auto& array) { array.push_back(MakeContent(false)); });
}

void ListAnswers::AddScrollChildren(AccessibleArray& array) const
{
    array.push_back(MakeContent(false));
}

std::optional<wxRect> ListAnswers::OnScreen(const std::optional<wxRect>& rect) const
{
    return rect ? std::optional(ToScreen(m_control, *rect)) : std::nullopt;
}

wxWindow* ListAnswers::GetShownScrollBar(int orient) const
{
    wxWindow* bar = GetScrollBar(orient);
    return bar && bar->IsShown() ? bar : nullptr;
}

AccessibleElement ListAnswers::MakeContent(bool update) const
{
    // The element comes back only by being appended to an array, so a scratch array takes it;
    // front() needs that one entry.
    AccessibleArray scratch;
    CreateAndAddNSAccesibilityOutLineElement(&m_control, NativeView(&m_control), ScreenRect(m_control),
                                             scratch, m_contentKind, update);
    return scratch.front();
}

AccessibleElement ListAnswers::GetRowParent(bool update) const
{
    return MakeContent(update);
}

void ListAnswers::AddRows(AccessibleArray& array, bool update) const
{
    AddRows(array, AllIndexes(GetItemCount()), update);
}

void ListAnswers::AddRows(AccessibleArray& array, const wxArrayInt& rows, bool update) const
{
    const AccessibleElement parent = GetRowParent(update);
    // Asked once: it is a trip to the display server. A list that is not on screen yet has no place there.
    const wxPoint origin = ToScreen(m_control, wxRect()).GetTopLeft();
    for (int row : rows)
    {
        // A row without a rectangle still gets an element, of size 0 by 0 at the origin. With the
        // origin at (100, 200), a row at (0, 40) is placed at (100, 240).
        wxRect rect = GetRowRect(row).value_or(wxRect());
        rect.Offset(origin);
        CreateAndAddNSAccesibilityRowElement(&m_control, parent, row, rect, array, RowKind, update);
    }
}

void ListAnswers::AddChildWindows(AccessibleArray& array, const wxWindow& parent,
                                  std::initializer_list<const wxWindow*> except)
{
    for (wxWindow* child : parent.GetChildren())
    {
        // Null entries in `except` match no child, so a caller may pass windows that do not exist.
        if (child->IsShown() && !dynamic_cast<wxScrollBar*>(child) && std::ranges::count(except, child) == 0)
            array.push_back(NativeView(child));
    }
}

wxArrayInt ListAnswers::GetRowsInView() const
{
    wxArrayInt rows;
    const int height = m_control.GetClientSize().y;
    // Relies on rows lying from top to bottom. With a client height of 100 and rows 30 high from y
    // = 0, the rows at 0, 30, 60 and 90 are taken and the one at 120 ends the loop. A negative top
    // row gives an empty result.
    for (int row = GetTopItem(); HasRow(row); ++row)
    {
        const auto rect = GetRowRect(row);
        if (!rect || rect->y >= height)
            break;
        rows.push_back(row);
    }
    return rows;
}

void ListAnswers::AnnounceRows() const
{
    AccessibleArray scratch;
    AddRows(scratch, GetRowsInView(), true);
}

void ListAnswers::Reannounce() const
{
    AnnounceRows();
}

bool ListAnswers::UpdatePlace()
{
    // Asked at every idle time: the place is the sum of the positions up to the top-level window, which
    // changes whenever the control moves on the screen and, unlike the screen position, asks the display
    // nothing.
    wxPoint onScreen;
    for (const wxWindow* window = &m_control; window; window = window->GetParent())
    {
        onScreen += window->GetPosition();
        // A top-level window's position is already relative to the screen, so adding its parent's
        // position, as with a dialog, would count too much.
        if (window->IsTopLevel())
            break;
    }
    const std::pair place(GetTopItem(), onScreen);
    // The stored row starts as wxNOT_FOUND, so the first call reports a change once there is a
    // real top row.
    const bool changed = place != std::pair(m_lastTopItem, m_lastScreenPosition);
    std::tie(m_lastTopItem, m_lastScreenPosition) = place;
    return changed;
}
