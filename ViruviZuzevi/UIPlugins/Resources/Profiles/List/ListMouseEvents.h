/*
 * Connects one handler to the listed mouse event types through wxEvtHandler's Bind, which stores
 * its own copy of the handler for each type, so whatever the handler refers to must outlive those
 * bindings.
 */
#pragma once

#include <wx/event.h>

/// Binds a handler to every kind of mouse event.
template <class Handler>
void BindMouseEvents(wxEvtHandler& source, const Handler& handler)
{
    for (const auto& type :
         {wxEVT_LEFT_DOWN,     wxEVT_LEFT_UP,      wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN,   wxEVT_RIGHT_UP,     wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
          wxEVT_AUX1_UP,       wxEVT_AUX1_DCLICK,  wxEVT_AUX2_DOWN,    wxEVT_AUX2_UP,      wxEVT_AUX2_DCLICK,
          wxEVT_MOTION,        wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL,   wxEVT_MAGNIFY})
    {
        source.Bind(type, handler);
    }
}
