/*
 * Declares the events that carry instrument reports to PaperSimulationWPDlg, and the notifier
 * whose constructor hands their types to the base class.
 */
#pragma once

#include "util/InstrumentHelpers.h"

wxDECLARE_EVENT(wxEVT_PS_LUVOCONNECT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PS_LUVOMEASERROR, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PS_LUVOMEASSUCCESS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PS_LUVOBUTTONPRESSED, wxCommandEvent);

/// Brings the instrument's reports to the white-point editor.
class PaperSimulationLuvoNotify final : public QueuedLuvoNotify
{
public:
    PaperSimulationLuvoNotify();
};
