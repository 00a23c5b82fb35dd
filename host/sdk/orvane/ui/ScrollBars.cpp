#include <orvane/ui/ScrollBars.h>

#include <gtk/gtk.h>

void KeepScrollBarsInSight(wxWindow& window)
{
    // A window made with scroll bars is a scrolled window of GTK's around the part that it draws in.
    if (GtkWidget* widget = window.m_widget; widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}
