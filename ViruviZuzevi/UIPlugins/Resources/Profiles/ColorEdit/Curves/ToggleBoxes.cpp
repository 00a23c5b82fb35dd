/*
 * Draws two kinds of toggle box and turns clicks, and for one kind the space bar, into check box
 * events for the parent window. Input goes through the virtual Press(), which in the base class
 * sends the event and leaves the value alone; the eye box flips its value first. Setting a value
 * or a colour stores it and asks for a repaint, and OnPaint() then has the subclass's Draw() build
 * the picture with DrawBox().
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ToggleBoxes.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include <memory>

namespace
{

constexpr int BoxHeight = 28;
constexpr int EyeBoxWidth = 32;
constexpr int ColourBoxWidth = 60;
constexpr int CornerRadius = 6;

} // namespace

ToggleBox::ToggleBox(wxWindow* parent, wxWindowID id, const wxString& label, int width)
    : AUTLCheckBoxT(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(width, BoxHeight)),
                    wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, label)
{
    SetLabel(label);
    Bind(wxEVT_PAINT, &ToggleBox::OnPaint, this);
    // The second press of a quick double click arrives as a double-click event, not as another
    // button-down. Without both bindings, two quick clicks would count as one.
    for (const auto& click : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
        Bind(click, [this](wxMouseEvent&) { Press(Pointer); });
}

void ToggleBox::SetValue(bool value)
{
    m_value = value;
    Refresh();
}

void ToggleBox::Press(Source source)
{
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    event.SetExtraLong(source);
    // The parent's handler runs before this call returns, so it reads GetValue() as it stands now.
    GetParent()->ProcessWindowEvent(event);
}

void ToggleBox::DrawBox(wxGraphicsContext& gc, int inset, const wxColour& fill, const wxColour& outline) const
{
    const wxRect box = GetClientRect().Deflate(FromDIP(inset));
    gc.SetBrush(fill);
    gc.SetPen(outline);
    // The radius shrinks with the inset to keep nested corners parallel: insets 0, 2 and 4 give
    // radii 6, 4 and 2. The pixel taken off the width and height keeps the outline inside the
    // window.
    gc.DrawRoundedRectangle(box.x, box.y, box.width - 1, box.height - 1, FromDIP(CornerRadius - inset));
}

void ToggleBox::OnPaint(wxPaintEvent&)
{
    const wxPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    Draw(*gc);
}

EyeCheckBox::EyeCheckBox(wxWindow* parent, wxWindowID id, const wxString& label)
    : ToggleBox(parent, id, label, EyeBoxWidth)
{
    Bind(wxEVT_CHAR, &EyeCheckBox::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &EyeCheckBox::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &EyeCheckBox::OnFocusChange, this);
}

void EyeCheckBox::Press(Source source)
{
    // Flip before sending, or the parent's handler would read the old value.
    SetValue(!GetValue());
    ToggleBox::Press(source);
}

void EyeCheckBox::Draw(wxGraphicsContext& gc) const
{
    constexpr int Inset = 2;
    const Theme& theme = GetTheme();
    DrawBox(gc, Inset, theme.background, HasFocus() ? theme.accent : theme.line);
    if (!GetValue())
        return;

    const wxBitmap eye = GetBitmapResource("eye_16.png");
    const wxRect place = wxRect(eye.GetLogicalSize()).CentreIn(GetClientRect());
    gc.DrawBitmap(eye, place.x, place.y, place.width, place.height);
}

void EyeCheckBox::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE)
        Press(Keyboard);
    else
        event.Skip();
}

void EyeCheckBox::OnFocusChange(wxFocusEvent& event)
{
    // Draw() picks the outline colour by HasFocus(), so a focus change needs a repaint.
    Refresh();
    event.Skip();
}

ColorToggleButton::ColorToggleButton(wxWindow* parent, wxWindowID id, const wxString& label)
    : ToggleBox(parent, id, label, ColourBoxWidth)
{
}

void ColorToggleButton::SetColor(const wxColour& colour)
{
    m_colour = colour;
    Refresh();
}

void ColorToggleButton::Draw(wxGraphicsContext& gc) const
{
    constexpr int FrameWidth = 2;
    constexpr int OutlineLightness = 75;
    const Theme& theme = GetTheme();
    if (GetValue())
    {
        DrawBox(gc, 0, theme.accent, theme.accent);
        // Covers the inside of the accent box and leaves a ring of it, 2 wide. The colour itself
        // is drawn at inset 4, framed or not, so it keeps its size when the value changes.
        DrawBox(gc, FrameWidth, theme.background, theme.background);
    }
    DrawBox(gc, 2 * FrameWidth, m_colour, m_colour.ChangeLightness(OutlineLightness));
}
