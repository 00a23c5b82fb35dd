#include "controls/CollapseButton.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/Text.h>

#include <wx/dcclient.h>
#include <wx/sizer.h>

wxDEFINE_EVENT(wxEVT_COLLAPSEBUTTON_CLICKED, wxCommandEvent);

namespace
{

constexpr wxWindowID ArrowId = 400;
constexpr wxWindowID ClickEventId = 0;
constexpr int ArrowMargin = 10;
constexpr int TitleX = 35;
constexpr int MinHeight = 28;

} // namespace

HyperBitmap::HyperBitmap(CollapseButton* parent, wxWindowID id, const wxBitmap& bitmap, const wxString& label,
                         const wxPoint& pos, const wxSize& size)
    : AUTLExpandButtonT(parent, id, bitmap, pos, size, wxBORDER_NONE, label), m_button(*parent)
{
    SetLabel(label);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { SendClick(); });
    // The second of two quick clicks comes only as a double click.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { SendClick(); });
}

bool HyperBitmap::GetValue() const
{
    return m_button.GetValue();
}

void HyperBitmap::SendClick()
{
    wxCommandEvent click(wxEVT_COLLAPSEBUTTON_CLICKED, ClickEventId);
    m_button.GetEventHandler()->ProcessEvent(click);
}

CollapseButton::CollapseButton(const wxString& label, const wxBitmap& collapsed, const wxBitmap& expanded,
                               wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : AUTLPanelT(parent, id, pos, size, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, label),
      m_collapsedPicture(collapsed), m_expandedPicture(expanded)
{
    SetLabel(label);
    CreateDefaultView();

    Bind(wxEVT_PAINT, &CollapseButton::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &CollapseButton::OnMouseWheel, this);
    m_arrow->Bind(wxEVT_MOUSEWHEEL, &CollapseButton::OnMouseWheel, this);
    Bind(wxEVT_COLLAPSEBUTTON_CLICKED, &CollapseButton::OnButtonEvent, this, ClickEventId);
}

void CollapseButton::CreateDefaultView()
{
    SetBackgroundColour(GetTheme().headerBackground);
    SetForegroundColour(GetTheme().headerText);
    m_arrow = new HyperBitmap(this, ArrowId, m_collapsedPicture, GetLabel());

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_arrow, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, FromDIP(ArrowMargin)));
    sizer->Add(0, FromDIP(MinHeight), 1);
    SetSizerAndFit(sizer);
}

void CollapseButton::SetState(eButtonState state)
{
    m_state = state;
    m_arrow->SetBitmap(GetValue() ? m_expandedPicture : m_collapsedPicture);
}

void CollapseButton::OnPaint(wxPaintEvent&)
{
    const Theme& theme = GetTheme("ListControl");
    wxPaintDC dc(this);
    dc.SetPen(theme.line);
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRectangle(GetClientRect());

    dc.SetFont(theme.headingFont);
    dc.SetTextForeground(GetForegroundColour());
    const wxSize size = GetClientSize();
    DrawTextTruncate(dc, GetLabel(), {FromDIP(TitleX), 0, size.x - FromDIP(TitleX + ArrowMargin), size.y});
}

void CollapseButton::OnMouseWheel(wxMouseEvent& event)
{
    // An owner that leaves the wheel to GTK scrolls only if the event goes on.
    const bool handled = GetParent()->GetEventHandler()->ProcessEvent(event);
    event.Skip(!handled);
}

void CollapseButton::OnButtonEvent(wxCommandEvent& event)
{
    SetState(m_state == eExpanded ? eCollapsed : eExpanded);
    event.SetInt(m_state);
    event.SetExtraLong(GetId());
    event.Skip();
}
