#pragma once

#include "util/InstrumentHelpers.h"

wxDECLARE_EVENT(wxEVT_SPOTCOLORSLUVOCONNECT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SPOTCOLORSLUVOMEASERROR, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SPOTCOLORSLUVOMEASSUCCESS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SPOTCOLORSLUVOBUTTONPRESSED, wxCommandEvent);

/// Brings the spectrophotometer's reports, which come on the driver's own thread, to the Spot Colors page as
/// queued events. An error's code is the event's integer.
class SpotColorsLuvoNotify final : public QueuedLuvoNotify
{
public:
    SpotColorsLuvoNotify();
};
