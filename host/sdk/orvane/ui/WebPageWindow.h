#pragma once

#include <wx/string.h>

/// The host's web window of that name, showing the page at `url`; an open one is brought to the front and
/// shows the page anew.
void OpenWebPageWindow(const wxString& name, const wxString& url, int width, int height);
