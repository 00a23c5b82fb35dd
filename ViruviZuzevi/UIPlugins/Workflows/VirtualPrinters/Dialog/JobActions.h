#pragma once

// The job actions that a server offers a virtual printer, and the actions on a preflight error.

#include <vector>

#include <wx/string.h>

/// What decides the list of job actions.
struct JobActionServer
{
    bool ipds = false;            ///< the printer is an IPDS printer
    bool ipdsTestSwitch = false;
    bool printAndDelete = false;
    bool sequentialOrStrict = false;
    bool logicalPrint = false;    ///< the manager's IsPrintLogicalPrinterEnabled()
    bool brandedActions = false;  ///< the branded print actions replace Print
    bool logicalPrinters = false;
    bool noLogicalPrint = false;
    bool productionQueues = false;
    bool hasBranding = false;
    wxString brandedReadyToPrint{}; ///< the brand's text for "VYR_MOVE_READYTOPRINT"
    wxString brandedSendPrint{};    ///< and for "VYR_SEND_PRINT"
};

/// The display texts, translated, in the order of the list; `enabled` says whether the choice may change.
std::vector<wxString> JobActionList(const JobActionServer& server, bool& enabled);

/// Whether the server offers "Use job action" on a critical preflight error.
bool OffersUseJobAction(const JobActionServer& server);

/// The server's value of an action on a preflight error as the operator reads it, and back.
wxString GetLocalActionOnError(const wxString& serverValue);
wxString GetServerActionOnError(const wxString& displayText);
