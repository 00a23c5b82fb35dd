#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class AccountDataManager;
class Session;
class wxRichTextCtrl;

/// "Job Log Entry Details": one entry of the log, each visible column's title in bold over its value, with
/// Print and Close.
class JobLogDetails : public wxDialog
{
public:
    /// `titles` and `values` pair up; an unpaired title shows an empty value.
    JobLogDetails(wxWindow* parent, int id, const wxString& title, Session* session, AccountDataManager* manager,
                  const wxArrayString& titles, const wxArrayString& values);

    /// The lines as they are shown.
    wxString GetShownText() const;

private:
    void WriteJobLogText();
    void OnPrint(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    wxRichTextCtrl* m_text;
    Session* const m_session;
    AccountDataManager* const m_manager;
    const wxArrayString m_titles;
    const wxArrayString m_values;
};
