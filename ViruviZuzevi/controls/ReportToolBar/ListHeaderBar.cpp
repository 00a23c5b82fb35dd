/*
 * Draws a line of text on the left of a strip and keeps a button at its right end. SetText stores
 * the text and asks for a repaint, and OnPaint draws it from there. A click on the button goes to
 * the parent as wxEVT_VIEW_CLEAR_FILTER; no filter is changed here.
 */
#include "controls/ReportToolBar/ListHeaderBar.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>

wxDEFINE_EVENT(wxEVT_VIEW_CLEAR_FILTER, wxCommandEvent);

namespace
{

constexpr int TextIndent = 25;
constexpr int ButtonMargin = 10;
constexpr int ButtonGap = 4; // above and below the button

} // namespace

ListHeaderBar::ListHeaderBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_clearFilter(new wxButton(this, ClearFilterId, _("Clear Filter")))
{
    // wxAutoBufferedPaintDC requires this style. The background is then not erased beforehand, so
    // OnPaint has to fill the whole client area before it draws the text.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer();
    sizer->Add(m_clearFilter, wxSizerFlags().CentreVertical().Border(wxTOP | wxBOTTOM, FromDIP(ButtonGap)));
    sizer->AddSpacer(FromDIP(ButtonMargin));
    SetSizerAndFit(sizer);

    Bind(wxEVT_PAINT, &ListHeaderBar::OnPaint, this);
    Bind(wxEVT_BUTTON, &ListHeaderBar::OnClearFilter, this, ClearFilterId);
}

void ListHeaderBar::SetText(const wxString& text)
{
    m_text = text;
    // Screen readers read what is drawn here as the bar's label.
    SetLabel(text);
    Refresh();
}

void ListHeaderBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const Theme& theme = GetTheme();
    dc.SetBrush(wxBrush(theme.background));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(GetClientSize());

    dc.SetFont(theme.headingFont.IsOk() ? theme.headingFont : GetFont());
    dc.SetTextForeground(theme.text);
    const wxSize extent = dc.GetTextExtent(m_text);
    dc.DrawText(m_text, FromDIP(TextIndent), (GetClientSize().y - extent.y) / 2);
}

void ListHeaderBar::OnClearFilter(wxCommandEvent&)
{
    wxCommandEvent event(wxEVT_VIEW_CLEAR_FILTER, 0);
    // Handlers see the bar as the sender, not the button inside it.
    event.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(event);
}
