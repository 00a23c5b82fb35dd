/*
 * Paints one picture centred in the control and, once clickable, answers a mouse release, Space or
 * Return with a wxEVT_BUTTON. The hover and focus handlers, SetBitmap() and Enable() only ask for
 * a repaint; OnPaint() decides what is drawn. Toggling sits on top of SetBitmap(): SetToggled()
 * copies the pressed or normal bundle into m_bitmap, so the best size follows the state too.
 */
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>

QelStaticBitmap::QelStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                                 const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxControl(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, wxDefaultValidator, name),
      m_bitmap(bitmap)
{
    SetClickable(false);
    // Runs after m_bitmap is set, since default parts of the size are filled in from
    // DoGetBestClientSize().
    SetInitialSize(size);

    Bind(wxEVT_PAINT, &QelStaticBitmap::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &QelStaticBitmap::OnMouseCrossing, this);
    Bind(wxEVT_LEAVE_WINDOW, &QelStaticBitmap::OnMouseCrossing, this);
    Bind(wxEVT_LEFT_UP, &QelStaticBitmap::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &QelStaticBitmap::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &QelStaticBitmap::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &QelStaticBitmap::OnFocusChange, this);
}

void QelStaticBitmap::SetBitmap(const wxBitmapBundle& bitmap)
{
    m_bitmap = bitmap;
    // The cached best size belongs to the old picture. The parent is not laid out again here, so a
    // picture of another size needs a Layout() from the caller.
    InvalidateBestSize();
    Refresh();
}

void QelStaticBitmap::SetClickable(bool clickable)
{
    m_clickable = clickable;
    SetCanFocus(clickable);
    SetCursor(clickable ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

bool QelStaticBitmap::Enable(bool enable)
{
    const bool changed = wxControl::Enable(enable);
    Refresh();
    return changed;
}

void QelStaticBitmap::SetToggleBitmaps(const wxBitmapBundle& normal, const wxBitmapBundle& pressed,
                                       const wxBitmapBundle& disabled)
{
    m_normalBitmap = normal;
    m_pressedBitmap = pressed;
    m_disabledBitmap = disabled;
    SetToggled(m_toggled);
}

void QelStaticBitmap::SetToggled(bool toggled)
{
    m_toggled = toggled;
    // Until a normal bundle is set, only the flag is stored and m_bitmap stays; SetToggleBitmaps()
    // applies the flag later.
    if (m_normalBitmap.IsOk())
        SetBitmap(toggled ? m_pressedBitmap : m_normalBitmap);
}

wxSize QelStaticBitmap::DoGetBestClientSize() const
{
    return m_bitmap.IsOk() ? m_bitmap.GetPreferredLogicalSizeFor(this) : wxSize(1, 1);
}

void QelStaticBitmap::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxBitmap bitmap = m_hovered && m_hoverBitmap.IsOk() ? m_hoverBitmap.GetBitmapFor(this) : GetBitmap();
    if (!bitmap.IsOk())
        return;

    // A disabled bundle replaces even the hover picture. Without one, a clickable picture is
    // greyed and a plain one is drawn unchanged.
    if (!IsEnabled() && m_disabledBitmap.IsOk())
        bitmap = m_disabledBitmap.GetBitmapFor(this);
    else if (m_clickable && !IsEnabled())
        bitmap = bitmap.ConvertToDisabled();
    dc.DrawBitmap(bitmap, wxRect(bitmap.GetLogicalSize()).CentreIn(GetClientRect()).GetTopLeft(), true);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, GetClientRect());
}

void QelStaticBitmap::OnMouseCrossing(wxMouseEvent& event)
{
    m_hovered = event.Entering();
    Refresh();
    event.Skip();
}

void QelStaticBitmap::OnLeftUp(wxMouseEvent& event)
{
    if (m_clickable && GetClientRect().Contains(event.GetPosition()))
        SendClick();
    else
        event.Skip();
}

void QelStaticBitmap::OnKeyDown(wxKeyEvent& event)
{
    if (m_clickable && (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_RETURN))
        SendClick();
    else
        event.Skip();
}

void QelStaticBitmap::OnFocusChange(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}

void QelStaticBitmap::SendClick()
{
    // A command event climbs to the parents, so a dialog can handle it by id as it would a
    // wxButton's.
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}
