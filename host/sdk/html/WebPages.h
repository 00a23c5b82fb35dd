#pragma once

#include <wx/string.h>

/// The library of the server's web pages: the toolkit's HTML part, which a start does not map. The plug-in
/// links it for its page controls; the sdk finds its web window by this entry when one is first opened.
#define ORVANE_WEB_PAGE_LIBRARY "liborvane-html.so"
#define ORVANE_WEB_PAGE_ENTRY "OrvaneOpenWebPageWindow"

/// What OpenWebPageWindow() does.
extern "C" void OrvaneOpenWebPageWindow(const wxString& name, const wxString& url, int width, int height);
