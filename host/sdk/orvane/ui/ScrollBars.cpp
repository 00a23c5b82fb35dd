#include <orvane/ui/ScrollBars.h>

#include <wx/debug.h>

#include <gtk/gtk.h>

void KeepScrollBarsInSight(wxWindow& window)
{
    // A window made with scroll bars is a scrolled window of GTK's around the part that it draws in; any
    // other has no bars to keep, and the call would change nothing without a word.
    GtkWidget* widget = window.m_widget;
    wxCHECK_RET(widget && GTK_IS_SCROLLED_WINDOW(widget),
                "KeepScrollBarsInSight() needs a window made with scroll bars");
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}
