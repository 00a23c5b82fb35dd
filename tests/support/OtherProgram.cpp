/*
 * Finds another process's window through the properties that the window manager keeps, then
 * measures that window, sends it keys and watches its process. The constructor settles the window
 * and process id that the other methods rely on. Window queries go through X, while arguments and
 * the end of the process are read from /proc. Key events are sent straight to the window, and
 * nothing here waits for the other program to react to them.
 */
#include "support/OtherProgram.h"

#include "support/Windows.h"

#include <gdk/gdkx.h>

#include <X11/keysym.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

Display* Server()
{
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

/// A property that holds numbers; none when it, or the window, is not there.
std::vector<unsigned long> Numbers(Window window, const char* property)
{
    constexpr long MostNumbers = 256;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The window may close between being listed and being asked. The trap keeps the resulting X
    // error from ending this program; data then stays null and the result is empty.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    XGetWindowProperty(Server(), window, gdk_x11_get_xatom_by_name(property), 0, MostNumbers, False,
                       AnyPropertyType, &type, &format, &count, &remaining, &data);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    if (!data)
        return {};

    // Xlib hands over 32-bit items as an array of long, whatever the size of long, hence the
    // pointer type.
    const auto* first = reinterpret_cast<unsigned long*>(data);
    std::vector<unsigned long> numbers(first, first + count);
    XFree(data);
    return numbers;
}

} // namespace

test::OtherProgram::OtherProgram()
{
    // Run again by WaitUntil() until a window is found. The client list is ordered from the oldest
    // window to the newest and the loop does not stop at a match, so the newest foreign window
    // wins. Windows that give no process id are passed over.
    const auto findWindow = [this] {
        for (const Window window : Numbers(DefaultRootWindow(Server()), "_NET_CLIENT_LIST"))
        {
            const auto process = Numbers(window, "_NET_WM_PID");
            if (!process.empty() && static_cast<pid_t>(process.front()) != getpid())
            {
                m_window = window;
                m_process = process.front();
            }
        }
        return m_window != 0;
    };
    if (!WaitUntil(findWindow))
        throw std::runtime_error("No other program has shown a window.");
}

wxRect test::OtherProgram::Frame() const
{
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    XGetWindowAttributes(Server(), m_window, &attributes);
    // The window's own position is relative to its parent, which may be the window manager's
    // frame, so its corner is translated to the root window.
    XTranslateCoordinates(Server(), m_window, DefaultRootWindow(Server()), 0, 0, &x, &y, &child);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    wxRect frame(x, y, attributes.width, attributes.height);
    // Left, right, top and bottom.
    if (const auto extents = Numbers(m_window, "_NET_FRAME_EXTENTS"); extents.size() == 4)
    {
        // A window at (100, 80) of 400 by 300 with extents 5, 5, 30, 5 gives a frame at (95, 50)
        // of 410 by 335.
        frame.x -= static_cast<int>(extents[0]);
        frame.y -= static_cast<int>(extents[2]);
        frame.width += static_cast<int>(extents[0] + extents[1]);
        frame.height += static_cast<int>(extents[2] + extents[3]);
    }
    return frame;
}

std::vector<std::string> test::OtherProgram::Arguments() const
{
    std::ifstream commandLine("/proc/" + std::to_string(m_process) + "/cmdline");
    std::string argument;
    // The arguments are separated by null characters. This first read takes the program's name,
    // which the loop then overwrites.
    std::getline(commandLine, argument, '\0');
    std::vector<std::string> arguments;
    while (std::getline(commandLine, argument, '\0'))
        arguments.push_back(argument);
    return arguments;
}

void test::OtherProgram::PressReturn() const
{
    // Sent to the window itself, so that it does not matter who has the keyboard.
    XEvent event{};
    event.xkey.type = KeyPress;
    event.xkey.window = m_window;
    event.xkey.root = DefaultRootWindow(Server());
    event.xkey.keycode = XKeysymToKeycode(Server(), XK_Return);
    event.xkey.same_screen = True;
    XSendEvent(Server(), m_window, False, NoEventMask, &event);
    XSync(Server(), False);
}

void test::OtherProgram::Type(const std::string& text) const
{
    for (const char c : text)
    {
        // For a letter or a digit the name of the key symbol is the character itself; a space, for
        // one, has a longer name and would not be found this way.
        const KeySym symbol = XStringToKeysym(std::string(1, c).c_str());
        for (const int type : {KeyPress, KeyRelease})
        {
            XEvent event{};
            event.xkey.type = type;
            event.xkey.window = m_window;
            event.xkey.root = DefaultRootWindow(Server());
            event.xkey.keycode = XKeysymToKeycode(Server(), symbol);
            event.xkey.same_screen = True;
            XSendEvent(Server(), m_window, False, NoEventMask, &event);
        }
    }
    XSync(Server(), False);
}

void test::OtherProgram::Terminate() const
{
    kill(static_cast<pid_t>(m_process), SIGTERM);
}

bool test::OtherProgram::HasEnded() const
{
    // The entry in /proc stays until the parent has reaped the process, so this turns true only
    // after that.
    return !std::filesystem::exists("/proc/" + std::to_string(m_process));
}
