#include <orvane/ui/CNBitmapButton.h>

#include <gtk/gtk.h>

CNBitmapButton::CNBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                               const wxPoint& pos, const wxSize& size)
    : wxBitmapButton(parent, id, bitmap, pos, size, wxBORDER_NONE)
{
}

void CNBitmapButton::SetLabel(const wxString& label)
{
    wxBitmapButton::SetLabel(label);
    atk_object_set_name(gtk_widget_get_accessible(GetHandle()), label.utf8_str());
}
