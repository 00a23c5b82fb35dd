#include <orvane/ui/VyrPlainButton.h>

#include <orvane/appdata/Themer.h>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>

namespace
{
constexpr int Padding = 12;
constexpr int Radius = 4;
} // namespace

VyrPlainButton::VyrPlainButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, wxDefaultValidator, name);
    SetLabel(label);
    const Theme& theme = GetTheme("CustomButton");
    m_background = theme.background;
    m_text = theme.text;
    m_boundary = theme.line;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    SetInitialSize(size);

    Bind(wxEVT_PAINT, &VyrPlainButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &VyrPlainButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &VyrPlainButton::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &VyrPlainButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &VyrPlainButton::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &VyrPlainButton::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) { Refresh(), event.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { Refresh(), event.Skip(); });
}

void VyrPlainButton::SetCustomBackgroundColour(const wxColour& colour)
{
    m_background = colour;
    Refresh();
}

void VyrPlainButton::SetTextColour(const wxColour& colour)
{
    m_text = colour;
    Refresh();
}

void VyrPlainButton::SetBoundaryColour(const wxColour& colour)
{
    m_boundary = colour;
    Refresh();
}

bool VyrPlainButton::Enable(bool enable)
{
    const bool changed = wxControl::Enable(enable);
    SetCursor(enable ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    Refresh();
    return changed;
}

void VyrPlainButton::Press()
{
    if (!IsEnabled())
        return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

wxSize VyrPlainButton::DoGetBestClientSize() const
{
    const wxSize text = GetTextExtent(GetLabel());
    return {text.x + 2 * FromDIP(Padding), text.y + FromDIP(Padding)};
}

void VyrPlainButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();

    const Theme& theme = GetTheme("CustomButton");
    wxColour fill = m_background;
    if (IsEnabled() && (m_hovered || m_pressed))
        fill = fill.ChangeLightness(m_pressed ? 90 : 95);
    const wxRect area = GetClientRect();
    dc.SetPen(wxPen(IsEnabled() ? m_boundary : theme.line));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRoundedRectangle(area, FromDIP(Radius));

    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? m_text : theme.disabledText);
    dc.DrawLabel(GetLabel(), area, wxALIGN_CENTRE);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(area).Deflate(FromDIP(3)));
}

void VyrPlainButton::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ENTER_WINDOW || type == wxEVT_LEAVE_WINDOW)
        m_hovered = type == wxEVT_ENTER_WINDOW;
    else if (type == wxEVT_LEFT_DOWN)
    {
        m_pressed = true;
        if (AcceptsFocus())
            SetFocus();
    }
    else if (std::exchange(m_pressed, false) && GetClientRect().Contains(event.GetPosition()))
        Press();
    Refresh();
    event.Skip();
}

void VyrPlainButton::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_RETURN)
        Press();
    else
        event.Skip();
}
