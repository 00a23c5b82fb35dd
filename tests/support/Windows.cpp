/*
 * Pumps GTK and wxWidgets events from within a test until something has come about, then reads
 * what the windows show. WaitUntil is the base: it alternates a check with one Pump, and the waits
 * for drawing and sizing are conditions given to it. Measuring a list or capturing a window first
 * waits for drawing, so that the result comes from a painted window.
 */
#include "support/Windows.h"

#include "support/Environment.h"

#include <wx/app.h>
#include <wx/ctrlsub.h>
#include <wx/listbox.h>
#include <wx/textentry.h>

#include <gtk/gtk.h>

#include <chrono>
#include <thread>

namespace
{

constexpr std::chrono::seconds Patience{30};
// A source that is always ready would otherwise keep Pump from returning; what is left over waits
// for the next call.
constexpr int MostEventsInOnePump = 500;

void WaitForFrame(GtkWidget* widget)
{
    // A widget that is not realized has no clock, and so no frame to wait for. The reference keeps
    // the clock alive if pumping unrealizes the widget.
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget);
    if (!clock)
        return;
    g_object_ref(clock);
    const gint64 frame = gdk_frame_clock_get_frame_counter(clock);
    EXPECT_TRUE(test::WaitUntil([&] {
        // Asked each time, because a frame that was half done takes the first request for itself.
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
        // With the counter at 41 on entry, the wait ends at 42. An unmapped widget may get no more
        // frames, so that ends it too.
        return gdk_frame_clock_get_frame_counter(clock) > frame || !gtk_widget_get_mapped(widget);
    })) << "The window is not being drawn.";
    g_object_unref(clock);
}

wxRect ScreenRectOf(wxWindow* window)
{
    if (!window->IsTopLevel())
        return window->GetScreenRect();
    wxRect rect;
    GdkWindow* surface = gtk_widget_get_window(window->GetHandle());
    // The position from this call is relative to the parent, so it is dropped and the origin on
    // the screen is asked for separately.
    gdk_window_get_geometry(surface, nullptr, nullptr, &rect.width, &rect.height);
    gdk_window_get_origin(surface, &rect.x, &rect.y);
    return rect;
}

} // namespace

void test::Pump()
{
    // Without a GUI there are no events to handle, and WaitUntil just checks and sleeps.
    if (!wxApp::GetInstance() || !wxApp::GetInstance()->IsGUI())
        return;
    for (int count = 0; count < MostEventsInOnePump && g_main_context_iteration(nullptr, FALSE); ++count)
    {
    }
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

testing::AssertionResult test::WaitUntil(const std::function<bool()>& condition)
{
    auto deadline = std::chrono::steady_clock::now() + Patience;
    // A condition that already holds returns without handling any event. Round 0 does not sleep,
    // rounds 1 to 4 sleep 1 to 4 ms, and later ones 5 ms.
    for (int round = 0; !condition(); ++round)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure()
                   << "it did not come about in " << Patience.count() << " seconds";
        // Leaves the processor to the threads and programs that we wait for.
        if (round > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(round, 5)));

        // A dialog's script may run inside the pump; its time is not ours.
        const auto before = std::chrono::steady_clock::now();
        Pump();
        // A pump that took 12 seconds, perhaps with a nested wait inside, moves the deadline 12
        // seconds on; one of 0.4 seconds counts against the limit.
        if (const auto spent = std::chrono::steady_clock::now() - before; spent > std::chrono::seconds(1))
            deadline += spent;
    }
    NoteProgress();
    return testing::AssertionSuccess();
}

void test::WaitUntilDrawn(wxWindow* window)
{
    GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
    g_object_ref(top);
    EXPECT_TRUE(WaitUntil([&] {
        // The order matters: a mapped widget is sure to have the GdkWindow that the second test
        // reads.
        return gtk_widget_get_mapped(top) &&
               !(gdk_window_get_state(gtk_widget_get_window(top)) & GDK_WINDOW_STATE_WITHDRAWN);
    })) << "The window did not come on screen.";

    // The first frame lays out, which may leave idle work; the second shows the result.
    for (int frame = 0; frame < 2; ++frame)
    {
        gdk_display_sync(gdk_display_get_default());
        Pump();
        WaitForFrame(top);
    }
    // Waits until the display has handled the drawing requests, so that a capture made next finds
    // them carried out.
    gdk_display_sync(gdk_display_get_default());
    g_object_unref(top);
}

void test::Resize(wxWindow& top, wxSize clientSize)
{
    top.SetClientSize(clientSize);
    EXPECT_TRUE(WaitUntil([&] {
        // The toolkit reports the wish at once; the widget shows what has come of it.
        const wxSize size = top.GetClientSize();
        return gtk_widget_get_allocated_width(top.m_wxwindow) == size.x &&
               gtk_widget_get_allocated_height(top.m_wxwindow) == size.y;
    })) << "The window did not take its size.";
    top.Layout();
    WaitUntilDrawn(&top);
}

std::string test::TextOf(wxWindow* root)
{
    wxString text;
    for (wxWindow* window : FindAll(root))
    {
        // The order of the casts decides for a combo box, which is both a text entry and an item
        // container: its typed text wins. A choice with nothing selected gives no line.
        wxString line = window->GetLabel();
        if (const auto* field = dynamic_cast<wxTextEntry*>(window))
            line = field->GetValue();
        else if (const auto* choice = dynamic_cast<wxItemContainerImmutable*>(window))
            line = choice->GetStringSelection();
        else if (const auto* control = dynamic_cast<wxControl*>(window))
            line = control->GetLabelText();
        if (!line.empty())
            text << line << '\n';
    }
    return text.utf8_string();
}

int test::RowsPastListBox(wxListBox& list)
{
    WaitUntilDrawn(&list);
    if (list.GetCount() == 0)
        return 0;
    GdkRectangle visible;
    GdkRectangle last;
    gtk_tree_view_get_visible_rect(list.m_treeview, &visible);
    GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<int>(list.GetCount()) - 1, -1);
    gtk_tree_view_get_background_area(list.m_treeview, path, nullptr, &last);
    gtk_tree_path_free(path);
    // The row's position counts from the top of the visible part, so it changes with scrolling.
    // Five rows of 24 pixels, unscrolled in a height of 100, give 96 + 24 - 100 = 20.
    return last.y + last.height - visible.height;
}

wxImage test::Capture(wxWindow* window)
{
    WaitUntilDrawn(window);
    const wxRect rect = ScreenRectOf(window);
    // Reads the root window, so whatever covers the window is captured too. The wxBitmap takes
    // over the pixbuf, which is why nothing releases it here.
    GdkPixbuf* pixels =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width, rect.height);
    return pixels ? wxBitmap(pixels).ConvertToImage() : wxImage();
}

void test::Screenshot(wxWindow* window, const wxString& name)
{
    wxString folder;
    if (wxGetEnv("ORVANE_SCREENSHOTS", &folder))
    {
        // The folder must exist already. A failed save marks the test as failed but lets it go on.
        EXPECT_TRUE(Capture(window).SaveFile(folder + '/' + name + ".png", wxBITMAP_TYPE_PNG));
    }
}
