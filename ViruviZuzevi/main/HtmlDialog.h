#pragma once

#include <wx/dialog.h>

class CNHtmlCtrl;

/// Shows a server's web page, and ends with wxID_OK when the server leads to its exit page.
class HtmlDialog : public wxDialog
{
public:
    HtmlDialog(wxWindow* parent, int id, const wxString& title, const wxSize& size);

    void LoadURL(const wxString& url);

private:
    void OnLoadNewPage(wxCommandEvent& event);

    CNHtmlCtrl* m_page;
};
