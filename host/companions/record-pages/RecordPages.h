#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/framework/RequestHandler.h>

class ZAZE_DataSource;

/// What a sibling knows of the page that it makes for the device center.
struct SiblingPage
{
    const char* prefix; ///< of its requests, such as "VDP_"
    int subTab;         ///< the device center's id for the page
    long managerId;     ///< of the manager that holds its records
    /// The page's title for this server, before translation.
    wxString (*title)(const ZAZE_DataSource& source);
};

/// Registers the requests that the sibling answers about its page.
void RegisterPageRequests(ZAZE_PluginInfo& info, const SiblingPage& page);
/// The page that this sibling makes.
const SiblingPage& OwnPage();

/// The name of the server that the sibling was last told about.
wxString CurrentServerName();
/// Counts a modal dialog of the sibling's own, for "<prefix>IsModalDlgOpen".
void NoteModalDialog(bool opened);
