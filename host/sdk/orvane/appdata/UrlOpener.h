#pragma once

#include <wx/string.h>

#include <functional>

/// Hands a URL to the desktop's default handler, without waiting for it. For the interface thread.
bool OpenUrl(const wxString& url);

using UrlOpener = std::function<bool(const wxString& url)>;
/// Replaces what OpenUrl() does; an empty opener brings the desktop's handler back.
void SetUrlOpener(UrlOpener opener);
