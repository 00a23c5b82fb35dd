/*
 * Defines the four event types and gives the base class one for each kind of instrument report;
 * PaperSimulationWPDlg binds a handler to each of them in BindCommands.
 */
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationLuvoNotify.h"

wxDEFINE_EVENT(wxEVT_PS_LUVOCONNECT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PS_LUVOMEASERROR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PS_LUVOMEASSUCCESS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PS_LUVOBUTTONPRESSED, wxCommandEvent);

PaperSimulationLuvoNotify::PaperSimulationLuvoNotify()
    : QueuedLuvoNotify({.connect = wxEVT_PS_LUVOCONNECT,
                        .error = wxEVT_PS_LUVOMEASERROR,
                        .success = wxEVT_PS_LUVOMEASSUCCESS,
                        .button = wxEVT_PS_LUVOBUTTONPRESSED})
{
}
