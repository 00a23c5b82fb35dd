/*
 * Shows a notice that Start() puts on screen and a one-shot timer takes away again. The OK button
 * and the close box end it early and stop the timer. The flag m_expired passes the timer's result
 * to the show handler, which can run after the timer has fired.
 */
#include "controls/TimerMessageBox.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>

namespace
{

constexpr int TimerId = 100;
constexpr int Margin = 20;

} // namespace

TimerMessageBox::TimerMessageBox(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_timer(this, TimerId),
      m_text(new wxStaticText(this, wxID_ANY, {}))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_text, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
    column->Add(new wxButton(this, wxID_OK, _("OK")),
                wxSizerFlags().CentreHorizontal().Border(wxBOTTOM, FromDIP(Margin)));
    SetSizerAndFit(column);
    SetBackgroundColour(GetTheme("Dialog").background);

    Bind(wxEVT_TIMER, &TimerMessageBox::OnExpired, this, TimerId);
    Bind(wxEVT_SHOW, &TimerMessageBox::OnShow, this);
    Bind(wxEVT_BUTTON, &TimerMessageBox::OnDismiss, this, wxID_OK);
    Bind(wxEVT_CLOSE_WINDOW, &TimerMessageBox::OnDismiss, this);
}

void TimerMessageBox::Start(const wxString& text, int milliseconds)
{
    m_text->SetLabelText(text);
    GetSizer()->SetSizeHints(this);
    Layout();
    CentreOnParent();
    // Cleared before Show(), so that a hide still queued from an earlier run finds the flag down
    // and leaves the new notice up.
    m_expired = false;
    Show();
    m_timer.StartOnce(milliseconds);
}

void TimerMessageBox::OnDismiss(wxEvent& event)
{
    m_timer.Stop();
    // Skipped, so that wxDialog's own handling still closes the box.
    event.Skip();
}

void TimerMessageBox::OnExpired(wxTimerEvent&)
{
    m_expired = true;
    Hide();
}

void TimerMessageBox::OnShow(wxShowEvent& event)
{
    event.Skip();
    // A short time can run out before the window manager has mapped the box; the late map would then show it
    // again for good. Hide it once more when that happens.
    if (event.IsShown() && m_expired)
        CallAfter([this] {
            // Read again because Start() may have run since the call was queued.
            if (m_expired)
                Hide();
        });
}
