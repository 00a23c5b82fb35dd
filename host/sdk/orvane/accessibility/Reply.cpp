#include <orvane/accessibility/Reply.h>

#include <wx/window.h>

#include <gtk/gtk.h>

Reply::Reply(wxMacAccNamedAttrEvent& event) : m_event(event)
{
    m_event.Skip();
}

bool Reply::Takes(const char* name)
{
    if (m_event.m_name != name)
        return false;
    m_event.Skip(false);
    return true;
}

Reply& Reply::Role(const AX::RoleNames& names)
{
    return Text(AX::Role, names.role).Text(AX::RoleDescription, names.description);
}

Reply& Reply::Text(const char* name, const wxString& text)
{
    if (Takes(name))
        m_event.SetStringOutputType(text);
    return *this;
}

Reply& Reply::Flag(const char* name, bool flag)
{
    if (Takes(name))
        m_event.SetBoolOutputType(flag);
    return *this;
}

Reply& Reply::Number(const char* name, int number)
{
    if (Takes(name))
        m_event.SetInt32OutputType(number);
    return *this;
}

Reply& Reply::Object(const char* name, wxWindow* window)
{
    if (Takes(name))
        m_event.m_object = window;
    return *this;
}

Reply& Reply::Elements(const char* name, const std::function<void(AccessibleArray&)>& fill)
{
    if (Takes(name))
    {
        AccessibleArray array;
        fill(array);
        m_event.SetArrOutputType(std::move(array));
    }
    return *this;
}

Reply& Reply::Nothing(const char* name)
{
    Takes(name);
    return *this;
}

Reply& Reply::Frame(const std::optional<wxRect>& screenRect)
{
    if (screenRect && Takes(AX::Position))
        m_event.SetPointOutputType(screenRect->GetTopLeft());
    if (screenRect && Takes(AX::Size))
        m_event.SetSizeOutputType(*screenRect);
    return *this;
}

Reply& Reply::State(const wxWindow& window)
{
    return Flag(AX::Enabled, window.IsEnabled()).Flag(AX::Focused, wxWindow::FindFocus() == &window);
}

Reply& Reply::TopLevelOf(wxWindow& window)
{
    wxWindow* topLevel = wxGetTopLevelParent(&window);
    return Object(AX::Window, topLevel).Object(AX::TopLevelUIElement, topLevel);
}

wxRect ToScreen(const wxWindow& window, const wxRect& rect)
{
    // A window that is not on screen yet has no place there.
    return {HasScreenPlace(window) ? window.ClientToScreen(rect.GetTopLeft()) : rect.GetTopLeft(),
            rect.GetSize()};
}

bool HasScreenPlace(const wxWindow& window)
{
    return window.IsShownOnScreen() && gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
}

wxRect ScreenRect(const wxWindow& window)
{
    return HasScreenPlace(window) ? window.GetScreenRect() : wxRect(window.GetSize());
}
