/*
 * Passes the request to an entry point looked up in a separate library once, at the first call; if
 * none was found, each call shows an error box instead.
 */
#include <orvane/ui/WebPageWindow.h>

#include <orvane/framework/LateLibrary.h>

#include "html/WebPages.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

void OpenWebPageWindow(const wxString& name, const wxString& url, int width, int height)
{
    static const auto open = reinterpret_cast<decltype(&OrvaneOpenWebPageWindow)>(
        FindLateEntry(ORVANE_WEB_PAGE_LIBRARY, ORVANE_WEB_PAGE_ENTRY));
    if (open)
        open(name, url, width, height);
    else
        wxMessageBox(_("The server's page could not be shown."), name, wxOK | wxICON_ERROR);
}
