#include "UIPlugins/Resources/SpotColors/Print/IndefiniteGauge.h"

namespace
{

/// Between two moves: fast enough to look alive, slow enough to cost nothing.
constexpr int PulseMilliseconds = 100;

} // namespace

IndefiniteGauge::IndefiniteGauge(wxWindow* parent, int id, int range, const wxPoint& pos, const wxSize& size,
                                 long style, const wxValidator& validator, const wxString& name)
    : wxGauge(parent, id, range, pos, size, style, validator, name), m_timer(this)
{
    Bind(wxEVT_TIMER, &IndefiniteGauge::OnTimer, this);
    Pulse();
    m_timer.Start(PulseMilliseconds);
}

void IndefiniteGauge::OnTimer(wxTimerEvent&)
{
    if (!IsShownOnScreen())
        return;
    Pulse();
    ++m_moves;
}
