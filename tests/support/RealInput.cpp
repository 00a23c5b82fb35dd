#include "support/Input.h"

#include "support/Windows.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/weakref.h>

// The display server answers in its own time, and the window manager may hold a click back. So input is not
// waited for by the clock: the events are counted as they reach the toolkit.

namespace
{

constexpr unsigned AlwaysDoubleMs = 600'000;

std::map<int, int> g_arrived; // by X event type

Display* Server()
{
    static Display* const display = [] {
        const auto count = [](GdkXEvent* event, GdkEvent*, void*) {
            ++g_arrived[static_cast<XEvent*>(event)->type];
            return GDK_FILTER_CONTINUE;
        };
        gdk_window_add_filter(nullptr, count, nullptr);
        return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    }();
    return display;
}

/// Runs `send` and waits for the events of `type` that it makes.
void Deliver(int type, int count, const std::function<void()>& send)
{
    XSync(Server(), False);
    const int expected = g_arrived[type] + count;
    send();
    XSync(Server(), False);
    EXPECT_TRUE(test::WaitUntil([&] { return g_arrived[type] >= expected; })) << "The input did not arrive.";
    test::Pump();
}

KeySym SymbolOf(int key)
{
    static const std::map<int, KeySym> symbols = {
        {WXK_BACK, XK_BackSpace}, {WXK_TAB, XK_Tab},      {WXK_RETURN, XK_Return}, {WXK_ESCAPE, XK_Escape},
        {WXK_DELETE, XK_Delete},  {WXK_LEFT, XK_Left},    {WXK_RIGHT, XK_Right},   {WXK_UP, XK_Up},
        {WXK_DOWN, XK_Down},      {WXK_HOME, XK_Home},    {WXK_END, XK_End},       {WXK_PAGEUP, XK_Prior},
        {WXK_PAGEDOWN, XK_Next},  {WXK_INSERT, XK_Insert}};
    if (key >= WXK_F1 && key <= WXK_F12)
        return XK_F1 + key - WXK_F1;
    return symbols.contains(key) ? symbols.at(key) : key;
}

int SetModifiers(int modifiers, bool down)
{
    int count = 0;
    for (const auto& [flag, symbol] :
         {std::pair{wxMOD_CONTROL, XK_Control_L}, {wxMOD_SHIFT, XK_Shift_L}, {wxMOD_ALT, XK_Alt_L}})
    {
        if (modifiers & flag)
            count += XTestFakeKeyEvent(Server(), XKeysymToKeycode(Server(), symbol), down, CurrentTime);
    }
    return count;
}

void Strike(KeySym symbol, int modifiers)
{
    const KeyCode code = XKeysymToKeycode(Server(), symbol);
    if (XkbKeycodeToKeysym(Server(), code, 0, 0) != symbol)
        modifiers |= wxMOD_SHIFT;
    Deliver(KeyPress, 1 + std::popcount(static_cast<unsigned>(modifiers)), [&] {
        SetModifiers(modifiers, true);
        XTestFakeKeyEvent(Server(), code, True, CurrentTime);
        XTestFakeKeyEvent(Server(), code, False, CurrentTime);
        SetModifiers(modifiers, false);
    });
}

/// The window that the pointer was last moved onto.
wxWeakRef<wxWindow> g_pointedAt;

/// The icons of the drags that were let go. When a drop is refused, the icon slides back to where its drag
/// began, in steps of its own that go on after the drag has ended, and a press there meanwhile lands on the
/// icon rather than on the window beneath.
std::vector<std::unique_ptr<GWeakRef, void (*)(GWeakRef*)>> g_dragIcons;

void KeepDragIcons()
{
    GList* windows = gdk_screen_get_toplevel_windows(gdk_screen_get_default());
    for (GList* item = windows; item; item = item->next)
    {
        auto* window = GDK_WINDOW(item->data);
        gpointer widget = nullptr;
        gdk_window_get_user_data(window, &widget);
        if (!widget || gdk_window_get_type_hint(window) != GDK_WINDOW_TYPE_HINT_DND)
            continue;
        auto& icon = g_dragIcons.emplace_back(new GWeakRef, [](GWeakRef* reference) {
            g_weak_ref_clear(reference);
            delete reference;
        });
        g_weak_ref_init(icon.get(), widget);
    }
    g_list_free(windows);
}

/// Whether an icon of a drag that was let go is still there.
bool DragIconsRemain()
{
    std::erase_if(g_dragIcons, [](const auto& icon) {
        gpointer widget = g_weak_ref_get(icon.get());
        if (widget)
            g_object_unref(widget);
        return widget == nullptr;
    });
    return !g_dragIcons.empty();
}

/// Whether the pointer is over the top-level window of `window`, as the display server sees it.
bool PointerIsOnTopOf(wxWindow& window)
{
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkWindow* under = gdk_device_get_window_at_position(gdk_seat_get_pointer(seat), nullptr, nullptr);
    GtkWidget* top = gtk_widget_get_toplevel(window.GetHandle());
    return under && gdk_window_get_toplevel(under) == gtk_widget_get_window(top);
}

/// A press goes to whatever window lies under the pointer, so it waits until that is the window that the
/// pointer was moved onto.
void WaitUntilPointerIsOn()
{
    wxWindow* window = g_pointedAt.get();
    if (!window)
        return;
    EXPECT_TRUE(test::WaitUntil([&] { return !DragIconsRemain() && PointerIsOnTopOf(*window); }))
        << "The pointer is not over the window that it was moved onto.";
}

void SetButton(int button, bool down)
{
    XTestFakeButtonEvent(Server(), button, down, CurrentTime); // the toolkit numbers buttons as X does
}

void SetDoubleClickTime(unsigned milliseconds)
{
    gdk_display_set_double_click_time(gdk_display_get_default(), milliseconds);
}

void ClickHere(int button, int modifiers)
{
    WaitUntilPointerIsOn();
    SetModifiers(modifiers, true);
    Deliver(ButtonRelease, 1, [&] {
        SetButton(button, true);
        SetButton(button, false);
    });
    SetModifiers(modifiers, false);
    XSync(Server(), False);
    test::Pump();
}

} // namespace

void test::real::MoveTo(wxWindow& window, wxPoint point)
{
    WaitUntilDrawn(&window);
    const wxPoint target = window.ClientToScreen(point);
    XTestFakeMotionEvent(Server(), -1, target.x, target.y, CurrentTime);
    g_pointedAt = &window;
    WaitUntilDrawn(&window); // motion is handed on with the next frame
}

void test::real::Press(int button)
{
    WaitUntilPointerIsOn();
    SetDoubleClickTime(0);
    Deliver(ButtonPress, 1, [&] { SetButton(button, true); });
}

void test::real::Release(int button)
{
    KeepDragIcons();
    Deliver(ButtonRelease, 1, [&] { SetButton(button, false); });
}

void test::real::Click(wxWindow& window, wxPoint point, int modifiers, int button)
{
    MoveTo(window, point);
    SetDoubleClickTime(0);
    ClickHere(button, modifiers);
}

void test::real::DoubleClick(wxWindow& window, wxPoint point)
{
    MoveTo(window, point);
    SetDoubleClickTime(0);
    ClickHere(wxMOUSE_BTN_LEFT, 0);
    SetDoubleClickTime(AlwaysDoubleMs); // however long the first click took
    ClickHere(wxMOUSE_BTN_LEFT, 0);
}

void test::real::Drag(wxWindow& window, wxPoint from, wxPoint to)
{
    MoveTo(window, from);
    Press();
    MoveTo(window, (from + to) / 2);
    MoveTo(window, to);
    Release();
}

void test::real::Focus(wxWindow& window)
{
    WaitUntilDrawn(&window);
    auto* top = GTK_WINDOW(gtk_widget_get_toplevel(window.GetHandle()));
    if (!gtk_window_is_active(top))
        gtk_window_present_with_time(top, gdk_x11_get_server_time(gtk_widget_get_window(GTK_WIDGET(top))));
    EXPECT_TRUE(WaitUntil([&] { return gtk_window_is_active(top); }))
        << "The window did not get the keyboard.";
    window.SetFocus();
    Pump();
}

void test::real::PressKey(int key, int modifiers)
{
    Strike(SymbolOf(key < WXK_DELETE ? std::tolower(key) : key), modifiers);
}

void test::real::MoveSoon(wxWindow& window, wxPoint point)
{
    const wxPoint target = window.ClientToScreen(point);
    XTestFakeMotionEvent(Server(), -1, target.x, target.y, CurrentTime);
    XFlush(Server());
}

void test::real::HoldModifiers(int modifiers, bool down)
{
    Deliver(down ? KeyPress : KeyRelease, std::popcount(static_cast<unsigned>(modifiers)),
            [&] { SetModifiers(modifiers, down); });
}

void test::real::Type(const char* text)
{
    for (const char character : std::string_view(text))
        Strike(SymbolOf(character), 0);
}

testing::AssertionResult test::real::ClickOpensMenu(wxWindow& window, wxPoint point,
                                                    const std::function<void(wxMenu&)>& whileOpen)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto Hold = std::chrono::milliseconds(100);

    struct Watch
    {
        bool down = false;
        Clock::time_point pressed;
        wxMenu* menu = nullptr;
        bool closed = false;
        std::optional<bool> openAfterRelease;
    } watch;
    const auto release = [&] {
        if (!std::exchange(watch.down, false))
            return;
        // The toolkit goes on meanwhile, as it does while a person holds the button.
        EXPECT_TRUE(WaitUntil([&] { return Clock::now() - watch.pressed >= Hold; }));
        Release();
    };
    const auto opened = [&](wxMenuEvent& event) {
        event.Skip();
        if (watch.menu || !event.GetMenu())
            return;
        watch.menu = event.GetMenu();
        wxTheApp->CallAfter([&] {
            release(); // for a menu that came while the button was still down
            watch.openAfterRelease =
                !watch.closed && watch.menu->m_popupShown && gtk_widget_get_mapped(watch.menu->m_menu);
            if (*watch.openAfterRelease)
                whileOpen(*watch.menu);
        });
    };
    const auto closed = [&](wxMenuEvent& event) {
        event.Skip();
        if (watch.menu && event.GetMenu() == watch.menu)
            watch.closed = true;
    };
    struct Binding
    {
        decltype(opened)& onOpen;
        decltype(closed)& onClose;
        Binding(decltype(opened)& open, decltype(closed)& close) : onOpen(open), onClose(close)
        {
            wxTheApp->Bind(wxEVT_MENU_OPEN, onOpen);
            wxTheApp->Bind(wxEVT_MENU_CLOSE, onClose);
        }
        ~Binding()
        {
            wxTheApp->Unbind(wxEVT_MENU_OPEN, onOpen);
            wxTheApp->Unbind(wxEVT_MENU_CLOSE, onClose);
        }
    } binding(opened, closed);

    MoveTo(window, point);
    watch.down = true;
    watch.pressed = Clock::now();
    Press();
    release();
    if (!WaitUntil([&] { return watch.openAfterRelease.has_value() && watch.closed; }))
        return testing::AssertionFailure() << (watch.menu ? "The menu did not close." : "No menu opened.");
    if (!*watch.openAfterRelease)
        return testing::AssertionFailure() << "The menu closed as the button came up.";
    return testing::AssertionSuccess();
}
