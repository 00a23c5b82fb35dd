/*
 * Passes a URL to the replacement opener if one is set, otherwise to the default browser with
 * wxWidgets' log messages suppressed.
 */
#include <orvane/appdata/UrlOpener.h>

#include <wx/log.h>
#include <wx/utils.h>

namespace
{

UrlOpener replacement;

} // namespace

bool OpenUrl(const wxString& url)
{
    if (replacement)
        return replacement(url);

    const wxLogNull quiet;
    return wxLaunchDefaultBrowser(url);
}

void SetUrlOpener(UrlOpener opener)
{
    replacement = std::move(opener);
}
