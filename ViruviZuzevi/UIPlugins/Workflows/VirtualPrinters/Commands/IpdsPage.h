#pragma once

#include <wx/string.h>

class Session;
class VirtualPrinterManager;

/// The text of the arguments with which the host opens its IPDS window; every value in double quotes, with
/// backslash and double quote escaped, so that no value can add an argument of its own.
wxString IpdsPageArguments(const wxString& address, bool httpsOnly, const wxString& locale,
                           const wxString& printerName, const wxString& action);

/// Opens the server's IPDS page for the printer; `action` is "new", "edit" or "dup".
void LaunchIPDSView(VirtualPrinterManager& manager, const Session* session, const wxString& printerName,
                    const wxString& action);
