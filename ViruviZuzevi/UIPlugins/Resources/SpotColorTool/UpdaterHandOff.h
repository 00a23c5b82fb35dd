#pragma once

// How a Halvo API update is handed to the updater application: a one-key JSON file in its drop folder.

#include <wx/string.h>

#include <string>

/// The drop file's name in the updater's folder.
constexpr auto UpdaterDropFileName = "dc_evt.json";

/// `{"server":"<address>"}`, with the address escaped for JSON, without blanks or a line end.
std::string HalvoApiHandOffText(const wxString& address);

/// Leaves the hand-off text for the server of `address` in `dropFolder`, in place of any file that was there.
/// The folder is not created. False when the file cannot be written there.
bool HandHalvoApiUpdateToUpdater(const wxString& address, const wxString& dropFolder);
