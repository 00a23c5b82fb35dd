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

void CNBitmapButton::SetLooks(const wxBitmapBundle& normal, const wxBitmapBundle& second,
                              const wxBitmapBundle& pressed, const wxBitmapBundle& disabled)
{
    m_second = second;
    m_pressed = pressed;
    SetBitmapLabel(normal);
    SetBitmapDisabled(disabled);
}

void CNBitmapButton::SetToggled(bool toggled)
{
    m_toggled = toggled;
    const wxBitmapBundle& look = toggled ? m_pressed : m_second;
    if (look.IsOk())
        SetBitmapLabel(look);
}
