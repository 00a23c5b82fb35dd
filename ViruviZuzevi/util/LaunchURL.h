#pragma once

#include <wx/string.h>

/// Opens a URL with the desktop's default handler, and tells the operator when that fails.
void LaunchURL(const wxString& url);
