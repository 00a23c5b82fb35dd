/*
 * Texts that act as links. ClickableText turns mouse events into two virtual calls, ShowHovered()
 * for the look and OnClick() for the action, and the derived classes fill these in by opening a
 * URL or by posting an event to the parent.
 */
#include "controls/LinkTexts.h"

#include <orvane/appdata/Themer.h>
#include <orvane/appdata/UrlOpener.h>

#include <wx/toplevel.h>

#include <utility>

wxDEFINE_EVENT(wxEVT_CUSTOMSTATICTEXT, wxCommandEvent);

ClickableText::ClickableText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name)
    : CustomStaticToolTipText(parent, id, label, pos, size, style, name), m_oldCursor(GetCursor())
{
    SetFont(GetFont().Underlined());
    SetForegroundColour(GetTheme("Default").link);
    for (const auto& type : {wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_UP})
        Bind(type, &ClickableText::OnMouseEvent, this);
}

void ClickableText::ShowHovered(bool hovered)
{
    // The cursor is saved only on the change from not hovered to hovered. A second enter event
    // would otherwise save the hand itself, and leaving could not bring the old cursor back.
    if (!std::exchange(m_hasHandCursor, hovered) && hovered)
        m_oldCursor = GetCursor();
    SetCursor(hovered ? wxCursor(wxCURSOR_HAND) : m_oldCursor);
    Refresh();
}

void ClickableText::OnMouseEvent(wxMouseEvent& event)
{
    // Entering() is false for a leave and for a click, so a click also ends the hovered look
    // before OnClick() runs.
    ShowHovered(event.Entering());
    if (event.LeftUp())
        OnClick();
    event.Skip();
}

CustomLinkText::CustomLinkText(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& url,
                               const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : ClickableText(parent, id, label, pos, size, style, name), m_url(url.empty() ? label : url)
{
    // Only top-level windows hear of activation.
    wxGetTopLevelParent(parent)->Bind(wxEVT_ACTIVATE, &CustomLinkText::OnActivate, this);
}

void CustomLinkText::OnClick()
{
    OpenUrl(m_url);
}

void CustomLinkText::ShowHovered(bool hovered)
{
    const Theme& theme = GetTheme("Default");
    SetForegroundColour(hovered ? theme.alertText : theme.link);
    // Comes after the colour change because the base method asks for the repaint.
    ClickableText::ShowHovered(hovered);
}

void CustomLinkText::OnActivate(wxActivateEvent& event)
{
    if (!event.GetActive())
        ShowHovered(false);
    event.Skip();
}

void CustomStaticText::OnClick()
{
    wxPostEvent(GetParent(), wxCommandEvent(wxEVT_CUSTOMSTATICTEXT, GetId()));
}
