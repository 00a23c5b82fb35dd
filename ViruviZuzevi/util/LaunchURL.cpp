#include "util/LaunchURL.h"

#include "util/Modal.h"

#include <orvane/appdata/UrlOpener.h>

#include <wx/app.h>
#include <wx/translation.h>

void LaunchURL(const wxString& url)
{
    if (!OpenUrl(url))
        ShowError(nullptr, _("Failed to open the URL."), wxTheApp->GetAppDisplayName());
}
