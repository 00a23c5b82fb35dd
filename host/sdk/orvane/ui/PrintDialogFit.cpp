#include <orvane/ui/ScreenFit.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

// The desktop's print dialog, which only GTK sees: made inside the print job, it is fitted as GTK widgets.

namespace
{

constexpr char PrintDialogBody[] = "orvane-fitted-body";
/// Left for the window manager's borders at each edge of the screen, as for our own windows.
constexpr int ManagersEdge = 1;

/// The work area of the screen that shows `window`, less the manager's edge.
GdkRectangle WorkAreaOf(GtkWidget* window)
{
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkWindow* shown = gtk_widget_get_window(window);
    GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(window));
    if (!shown && parent)
        shown = gtk_widget_get_window(GTK_WIDGET(parent));
    GdkMonitor* monitor = shown ? gdk_display_get_monitor_at_window(display, shown) : nullptr;
    if (!monitor)
        monitor = gdk_display_get_primary_monitor(display);
    if (!monitor)
        monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle area{0, 0, 0, 0};
    if (monitor)
        gdk_monitor_get_workarea(monitor, &area);
    return {area.x + ManagersEdge, area.y + ManagersEdge, std::max(area.width - 2 * ManagersEdge, 0),
            std::max(area.height - 2 * ManagersEdge, 0)};
}

/// What the window manager's frame adds to a shown window's size; nothing before it has one.
GtkRequisition FrameOf(GtkWindow* window)
{
    GdkWindow* shown = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    if (!shown || !gtk_widget_get_mapped(GTK_WIDGET(window)))
        return {0, 0};
    GdkRectangle frame;
    gdk_window_get_frame_extents(shown, &frame);
    return {std::max(frame.width - gdk_window_get_width(shown), 0),
            std::max(frame.height - gdk_window_get_height(shown), 0)};
}

/// Moves what the dialog holds above its buttons into a scrolled window, which asks for the size of what it
/// holds while it has no limit. In GTK 3 the buttons are the last child of the content area, packed at its
/// end.
GtkScrolledWindow* ScrollBody(GtkDialog* dialog)
{
    GtkBox* area = GTK_BOX(gtk_dialog_get_content_area(dialog));
    GtkWidget* body = gtk_box_new(GTK_ORIENTATION_VERTICAL, gtk_box_get_spacing(area));
    GList* children = gtk_container_get_children(GTK_CONTAINER(area));
    for (GList* each = children; each; each = each->next)
    {
        auto* child = static_cast<GtkWidget*>(each->data);
        gboolean expand = FALSE;
        gboolean fill = FALSE;
        guint padding = 0;
        GtkPackType pack = GTK_PACK_START;
        gtk_box_query_child_packing(area, child, &expand, &fill, &padding, &pack);
        if (pack != GTK_PACK_START)
            continue;
        g_object_ref(child);
        gtk_container_remove(GTK_CONTAINER(area), child);
        gtk_box_pack_start(GTK_BOX(body), child, expand, fill, padding);
        g_object_unref(child);
    }
    g_list_free(children);

    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), body);
    gtk_widget_show(body);
    gtk_widget_show(scrolled);
    gtk_box_pack_start(area, scrolled, TRUE, TRUE, 0);
    gtk_box_reorder_child(area, scrolled, 0);
    return GTK_SCROLLED_WINDOW(scrolled);
}

/// Lets the body ask for no more height than the screen leaves beside the frame and the buttons, and keeps
/// the dialog on the screen once it is shown. Changes nothing where nothing needs to change, since it is
/// called again each time the dialog is moved or sized.
void FitPrintDialog(GtkWindow* dialog, GtkRequisition frame)
{
    auto* body = static_cast<GtkScrolledWindow*>(g_object_get_data(G_OBJECT(dialog), PrintDialogBody));
    if (!body)
        return;
    const GdkRectangle area = WorkAreaOf(GTK_WIDGET(dialog));
    GtkRequisition whole;
    gtk_widget_get_preferred_size(GTK_WIDGET(dialog), nullptr, &whole);
    GtkRequisition shown;
    gtk_widget_get_preferred_size(GTK_WIDGET(body), nullptr, &shown);
    GtkRequisition held;
    gtk_widget_get_preferred_size(gtk_bin_get_child(GTK_BIN(body)), nullptr, &held);
    const int room = std::max(area.height - frame.height - (whole.height - shown.height), 0);
    const int limit = held.height <= room ? -1 : room;
    if (gtk_scrolled_window_get_max_content_height(body) != limit)
    {
        gtk_scrolled_window_set_max_content_height(body, limit);
        gtk_widget_get_preferred_size(GTK_WIDGET(dialog), nullptr, &whole);
    }

    const int width = std::min(whole.width, area.width - frame.width);
    const int height = std::min(whole.height, area.height - frame.height);
    int x = 0;
    int y = 0;
    gtk_window_get_size(dialog, &x, &y);
    if (x > width || y > height)
        gtk_window_resize(dialog, std::min(x, width), std::min(y, height));
    if (!gtk_widget_get_mapped(GTK_WIDGET(dialog)))
        return;
    gtk_window_get_position(dialog, &x, &y);
    const int left = std::clamp(x, area.x, std::max(area.x, area.x + area.width - width - frame.width));
    const int top = std::clamp(y, area.y, std::max(area.y, area.y + area.height - height - frame.height));
    if (left != x || top != y)
        gtk_window_move(dialog, left, top);
}

gboolean OnPrintDialogConfigured(GtkWidget* dialog, GdkEvent*, gpointer)
{
    // Once the window manager has framed the dialog, its frame is known.
    FitPrintDialog(GTK_WINDOW(dialog), FrameOf(GTK_WINDOW(dialog)));
    return FALSE;
}

/// The print job asks for a widget of its own for the dialog just before showing it: the dialog is made by
/// then.
gboolean OnPrintDialogComing(GSignalInvocationHint*, guint, const GValue*, gpointer)
{
    const GType type = g_type_from_name("GtkPrintUnixDialog");
    GList* windows = gtk_window_list_toplevels();
    for (GList* each = windows; each; each = each->next)
    {
        auto* window = static_cast<GtkWidget*>(each->data);
        if (!type || !G_TYPE_CHECK_INSTANCE_TYPE(window, type) || gtk_widget_get_mapped(window) ||
            g_object_get_data(G_OBJECT(window), PrintDialogBody))
            continue;
        g_object_set_data(G_OBJECT(window), PrintDialogBody, ScrollBody(GTK_DIALOG(window)));
        // Till it is shown, the frame of the window it belongs to is the best guess at its own.
        FitPrintDialog(GTK_WINDOW(window), FrameOf(gtk_window_get_transient_for(GTK_WINDOW(window))));
        g_signal_connect_after(window, "configure-event", G_CALLBACK(OnPrintDialogConfigured), nullptr);
    }
    g_list_free(windows);
    return TRUE;
}

} // namespace

void KeepPrintDialogsToScreen()
{
    static bool kept = false;
    if (std::exchange(kept, true))
        return;
    // The signal exists once the class does, which may be before any print job.
    g_type_class_ref(GTK_TYPE_PRINT_OPERATION);
    const guint signal = g_signal_lookup("create-custom-widget", GTK_TYPE_PRINT_OPERATION);
    if (signal != 0)
        g_signal_add_emission_hook(signal, 0, OnPrintDialogComing, nullptr, nullptr);
}
