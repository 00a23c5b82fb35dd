#pragma once

#include <orvane/accessibility/Events.h>
#include <orvane/accessibility/Names.h>

/// Lets a handler read as the table of its attributes: the entry with the name that was asked for answers,
/// and without one the event stays skipped.
class Reply
{
public:
    explicit Reply(wxMacAccNamedAttrEvent& event);

    Reply& Role(const AX::RoleNames& names);
    Reply& Text(const char* name, const wxString& text);
    Reply& Flag(const char* name, bool flag);
    Reply& Number(const char* name, int number);
    Reply& Object(const char* name, wxWindow* window);
    /// `fill` runs only if this is the attribute asked for.
    Reply& Elements(const char* name, const std::function<void(AccessibleArray&)>& fill);
    /// The name is known, but has no answer.
    Reply& Nothing(const char* name);

    /// Position and Size, if there is a rectangle.
    Reply& Frame(const std::optional<wxRect>& screenRect);
    /// Enabled and Focused.
    Reply& State(const wxWindow& window);
    /// Window and TopLevelUIElement.
    Reply& TopLevelOf(wxWindow& window);

private:
    bool Takes(const char* name);

    wxMacAccNamedAttrEvent& m_event;
};

/// Whether the window has a place on the screen: it is shown, and the display has made it. A window shown
/// within a top-level window that is not mapped yet has none, and asking for its place only logs a complaint.
bool HasScreenPlace(const wxWindow& window);
/// A rectangle of the window's client area, in screen coordinates; as it is while the window has no place.
wxRect ToScreen(const wxWindow& window, const wxRect& rect);
/// The window's rectangle in screen coordinates; at the origin while the window has no place.
wxRect ScreenRect(const wxWindow& window);
