#pragma once

#include <orvane/framework/RequestHandler.h>

/// Registers the requests that each of these siblings answers about its page, under `prefix`.
void RegisterPageRequests(ZAZE_PluginInfo& info, const wxString& prefix);

/// The name of the server that the sibling was last told about.
wxString CurrentServerName();
/// Counts a modal dialog of the sibling's own, for "<prefix>IsModalDlgOpen".
void NoteModalDialog(bool opened);
