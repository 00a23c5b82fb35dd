#pragma once

#include <wx/gauge.h>
#include <wx/timer.h>

/// A gauge for work of unknown length: it keeps moving for as long as it is shown.
class IndefiniteGauge : public wxGauge
{
public:
    IndefiniteGauge(wxWindow* parent, int id, int range, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxGA_HORIZONTAL,
                    const wxValidator& validator = wxDefaultValidator, const wxString& name = "IndefiniteGauge");

    /// How often it has moved so far.
    int Moves() const { return m_moves; }

private:
    void OnTimer(wxTimerEvent& event);

    wxTimer m_timer;
    int m_moves = 0;
};
