#pragma once

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>

/// A modeless notice that hides itself after a while. Its owner keeps it and starts it again and again.
class TimerMessageBox : public wxDialog
{
public:
    TimerMessageBox(wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

    /// Shows the text, in place of any earlier one, for that long.
    void Start(const wxString& text, int milliseconds);

private:
    void OnDismiss(wxEvent& event);
    void OnExpired(wxTimerEvent& event);
    void OnShow(wxShowEvent& event);

    wxTimer m_timer;
    wxStaticText* m_text;
    bool m_expired = false;
};
