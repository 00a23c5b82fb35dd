/*
 * Defines the four event types of the instrument's reports and hands them to the base class, which
 * is thereby set to use this page's events for connection, error, success and button.
 */
#include "UIPlugins/Resources/SpotColors/View/SpotColorsLuvoNotify.h"

wxDEFINE_EVENT(wxEVT_SPOTCOLORSLUVOCONNECT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SPOTCOLORSLUVOMEASERROR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SPOTCOLORSLUVOMEASSUCCESS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SPOTCOLORSLUVOBUTTONPRESSED, wxCommandEvent);

SpotColorsLuvoNotify::SpotColorsLuvoNotify()
    : QueuedLuvoNotify({.connect = wxEVT_SPOTCOLORSLUVOCONNECT,
                        .error = wxEVT_SPOTCOLORSLUVOMEASERROR,
                        .success = wxEVT_SPOTCOLORSLUVOMEASSUCCESS,
                        .button = wxEVT_SPOTCOLORSLUVOBUTTONPRESSED})
{
}
