#include "controls/DCToolButton.h"

#include "controls/Drawing.h"
#include "controls/ToolTipWidgets.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/sizer.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int Gap = 5;      // after each of icon, text and arrow
constexpr int Padding = 15; // on both sides together
constexpr int SideLineInset = 6;
constexpr int FocusInset = 3;

const Theme& ToolbarTheme()
{
    return GetTheme("Toolbar");
}

int WithGap(int width)
{
    return width > 0 ? width + Gap : 0;
}

} // namespace

DCToolButton::DCToolButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
    : DCToolButton(parent, ToolbarTheme().textFont, id, pos, size, style, name)
{
}

DCToolButton::DCToolButton(wxWindow* parent, const wxFont& font, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : AUTLButtonT(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, name),
      m_textColour(ToolbarTheme().text), m_defaultSize(size == wxDefaultSize)
{
    SetBackgroundColour(ToolbarTheme().background);
    SetFont(font);

    Bind(wxEVT_PAINT, &DCToolButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &DCToolButton::OnMouseLeftDown, this);
    Bind(wxEVT_LEFT_UP, &DCToolButton::OnMouseLeftUp, this);
    Bind(wxEVT_ENTER_WINDOW, &DCToolButton::OnMouseEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &DCToolButton::OnMouseLeave, this);
    Bind(wxEVT_KEY_DOWN, &DCToolButton::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &DCToolButton::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &DCToolButton::OnFocusChange, this);
}

// Content

void DCToolButton::SetText(const wxString& text, const wxString& name, bool hideText, bool menuItem)
{
    m_text = text;
    m_hideText = hideText;
    m_menuItem = menuItem;
    SetLabel(text);
    if (!name.empty())
        SetName(name);
    FitToContent();
}

void DCToolButton::SetTextColorColor(const wxColour& colour)
{
    m_textColour = colour;
    Refresh();
}

void DCToolButton::SetBitmap(const wxBitmap& bitmap, ImageAlign align)
{
    SetBitmap(bitmap, enumImageType::Normal);
    m_align = align;
    m_hasIcon = true;
    FitToContent();
}

void DCToolButton::SetBitmap(const wxBitmap& bitmap, enumImageType state)
{
    if (const auto index = static_cast<size_t>(state); index < m_bitmaps.size())
        m_bitmaps[index] = bitmap;
}

const wxBitmap& DCToolButton::Bitmap(enumImageType state) const
{
    const wxBitmap& bitmap = m_bitmaps[static_cast<size_t>(state)];
    return bitmap.IsOk() ? bitmap : m_bitmaps.front();
}

void DCToolButton::SetToolButtonBitmap(DCToolButton* button, enumButtonType type, ImageAlign align)
{
    const wxBitmap normal =
        ResourceService::GetResourceService()->GetNewToolbarBitmap(type, enumImageType::Normal);
    if (!normal.IsOk())
        return;

    button->SetBitmap(normal, align);
    if (type != enumButtonType::Chevron)
        SetStateBitmap(button, type, enumImageType::Disabled, normal);
    SetStateBitmap(button, type, enumImageType::Hover, normal);
    SetStateBitmap(button, type, enumImageType::Pressed, normal);
}

void DCToolButton::SetStateBitmap(DCToolButton* button, enumButtonType type, enumImageType state,
                                  const wxBitmap& fallback)
{
    const wxBitmap bitmap = ResourceService::GetResourceService()->GetNewToolbarBitmap(type, state);
    button->SetBitmap(bitmap.IsOk() ? bitmap : fallback, state);
}

void DCToolButton::SetAsDropDown()
{
    m_arrow = GetBitmapResource("arrow_down.png");
    m_dropDown = true;
    FitToContent();
}

void DCToolButton::ShowBorder(bool right, bool left)
{
    m_rightLine = right;
    m_leftLine = left;
    Refresh();
}

void DCToolButton::SetCheckBox(wxCheckBox* checkBox)
{
    Embed(checkBox);
}

void DCToolButton::SetComboBox(wxControl* comboBox)
{
    Embed(comboBox);
}

void DCToolButton::SetWindow(wxWindow* window)
{
    Embed(window);
}

void DCToolButton::Embed(wxWindow* window)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(window, wxSizerFlags().CentreVertical().Border(wxRIGHT, Gap));
    SetSizer(sizer);
    m_embeddedWidth = sizer->GetMinSize().x;
    SetAcceptsFocus(false); // The keyboard belongs to the embedded control.
    FitToContent();
}

wxSize DCToolButton::ContentSize(bool withText) const
{
    const int content = WithGap(withText ? GetTextExtent(m_text).x : 0) +
                        WithGap(SizeOf(Bitmap(enumImageType::Normal)).x) + WithGap(SizeOf(m_arrow).x);
    wxSize size(GetSizer() ? m_embeddedWidth + content : content + Padding, FromDIP(Height));
    if (GetSizer())
        size.IncTo(GetSizer()->GetMinSize());
    return size;
}

void DCToolButton::FitToContent()
{
    OfferTextAsToolTip();
    Refresh();
    if (!m_defaultSize)
        return;

    // While compact, the bar lays the button out by its icon; what it would need with its text is kept for
    // when it shows the text again, and the bar is told so that it can try.
    const wxSize size = ContentSize(!m_hideText);
    if (size == (m_compact ? m_wideMinSize : GetMinSize()))
        return;

    if (m_compact)
    {
        m_wideMinSize = size;
    }
    else
    {
        SetMinSize(size);
        SetSize(size);
    }
    if (GetContainingSizer())
        PostSizeEventToParent();
}

void DCToolButton::OfferTextAsToolTip()
{
    // A button that draws no text says in its tool tip what it does, whatever the preference for tips that
    // only add to what a control shows.
    UpdateToolTip(*this, ShowsText() ? wxString() : wxString(m_text).Trim());
}

// State

bool DCToolButton::Enable(bool enable)
{
    m_textColour = enable ? ToolbarTheme().text : ToolbarTheme().disabledText;
    SetLook(enable ? enumImageType::Normal : enumImageType::Disabled);
    return wxPanel::Enable(enable);
}

void DCToolButton::ClearButtonState()
{
    if (IsEnabled())
        SetLook(enumImageType::Normal);
}

void DCToolButton::SetLook(enumImageType look)
{
    m_look = look;
    Refresh();
}

void DCToolButton::SetAcceptsFocus(bool accepts)
{
    m_acceptsFocus = accepts;
    // A panel asks its container, not AcceptsFocus(), when its parent hands the focus down.
    if (accepts)
        m_container.EnableSelfFocus();
    else
        m_container.DisableSelfFocus();
}

bool DCToolButton::CanOverflow() const
{
    return IsShown() && m_actionButton && (!m_text.empty() || m_hasIcon);
}

bool DCToolButton::CanBeCompact() const
{
    return IsShown() && m_actionButton && m_defaultSize && !GetSizer() && !m_text.empty() && ShowsText() &&
           Bitmap(enumImageType::Normal).IsOk();
}

void DCToolButton::SetCompact(bool compact)
{
    if (compact == m_compact || (compact && !CanBeCompact()))
        return;

    m_compact = compact;
    if (compact)
    {
        m_wideMinSize = GetMinSize();
        SetMinSize(wxSize(ContentSize(false).x, m_wideMinSize.y));
    }
    else
    {
        SetMinSize(m_wideMinSize);
    }
    Refresh();
}

bool DCToolButton::ShowsText() const
{
    return !m_hideText && !m_compact &&
           (m_align != ImageAlign::WithoutText || !Bitmap(enumImageType::Normal).IsOk());
}

void DCToolButton::SetOverflowed(bool overflowed)
{
    m_overflowed = overflowed;
    wxPanel::Show(m_offered && !m_overflowed);
}

bool DCToolButton::Show(bool show)
{
    if (show == m_offered)
        return false;

    m_offered = show;
    SetOverflowed(m_overflowed);
    if (GetContainingSizer())
        PostSizeEventToParent();
    return true;
}

// Input

void DCToolButton::SendCommand()
{
    // A bar without a name of its own is reported as the view that holds it.
    wxWindow* bar = GetParent();
    if (bar->GetName() == wxPanelNameStr && bar->GetParent())
        bar->SetName(bar->GetParent()->GetName());
    Analytics::ToolbarAction(GetName(), bar->GetName());

    if (!wxPanel::IsEnabled())
        return;
    wxCommandEvent command(wxEVT_MENU, GetId());
    command.SetString(wxString(m_text).Trim());
    command.SetClientData(this);
    bar->GetEventHandler()->AddPendingEvent(command);
}

void DCToolButton::OnMouseLeftDown(wxMouseEvent&)
{
    const bool enabled = wxPanel::IsEnabled();
    if (enabled)
        SetLook(enumImageType::Pressed);
    // A menu that pops up while the button is still down takes its coming up for a click beside the menu, and
    // closes again at once: the command that opens one waits for the end of the click.
    m_pressedForMenu = enabled && OpensMenu();
    if (!m_pressedForMenu)
        SendCommand();
}

void DCToolButton::OnMouseLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // As with any button, a press that is let go beside it is no click.
    if (std::exchange(m_pressedForMenu, false) && GetClientRect().Contains(event.GetPosition()))
        SendCommand();
}

void DCToolButton::OnMouseEnter(wxMouseEvent&)
{
    if (wxPanel::IsEnabled())
        SetLook(enumImageType::Hover);
}

void DCToolButton::OnMouseLeave(wxMouseEvent&)
{
    ClearButtonState();
}

void DCToolButton::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (!event.HasAnyModifiers() && (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER))
        SendCommand();
    else
        event.Skip();
}

void DCToolButton::OnFocusChange(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}

// Drawing

void DCToolButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const bool lit = m_look == enumImageType::Hover || m_look == enumImageType::Pressed;
    CUPaintDC::Fill(dc, GetClientRect(),
                    lit && (m_leftLine || m_rightLine) ? ToolbarTheme().hoverBackground
                                                       : GetBackgroundColour());
    DrawSideLines(dc);
    DrawContent(dc);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, GetClientRect().Deflate(FocusInset));
}

void DCToolButton::DrawSideLines(wxDC& dc) const
{
    const wxRect area = GetClientRect().Deflate(0, SideLineInset);
    if (m_leftLine)
        CUPaintDC::Fill(dc, {area.GetLeft(), area.y, 1, area.height}, ToolbarTheme().line);
    if (m_rightLine)
        CUPaintDC::Fill(dc, {area.GetRight(), area.y, 1, area.height}, ToolbarTheme().line);
}

void DCToolButton::DrawContent(wxDC& dc) const
{
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_textColour);

    const wxBitmap& icon = Bitmap(m_look);
    const wxString text = ShowsText() ? m_text : wxString();
    const int textWidth = WithGap(dc.GetTextExtent(text).x);
    const int iconWidth = WithGap(SizeOf(icon).x);
    const int contentWidth = textWidth + iconWidth + WithGap(SizeOf(m_arrow).x) - Gap;

    const wxRect area = GetClientRect();
    const int x = m_embeddedWidth + std::max(area.width - m_embeddedWidth - contentWidth, 0) / 2;
    const bool textFirst = m_align == ImageAlign::AfterText;
    DrawCentredVertically(dc, icon, textFirst ? x + textWidth : x, area);
    DrawCentredVertically(dc, text, textFirst ? x : x + iconWidth, area);
    DrawCentredVertically(dc, m_arrow, x + textWidth + iconWidth, area);
}

void DCToolButton::DrawSeparator(wxDC& dc) const
{
    DrawSeparatorLines(dc, GetClientRect());
}
