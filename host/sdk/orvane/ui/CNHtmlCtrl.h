#pragma once

#include <wx/html/htmlwin.h>

/// A CNHtmlCtrl has loaded the page whose URL is the event's string.
wxDECLARE_EVENT(wxEVT_LOADNEWPAGE, wxCommandEvent);

/// Shows a server's web pages, which it gets with the host request "WEB_GetPage" ("URL"; output "Page").
class CNHtmlCtrl : public wxHtmlWindow
{
public:
    CNHtmlCtrl(wxWindow* parent, int id);

    /// A relative `url` starts from the current page. False, with a notice shown, when it cannot be had.
    bool LoadPage(const wxString& url) override;
    wxString GetURL() const { return m_url; }

private:
    wxString m_url;
};
