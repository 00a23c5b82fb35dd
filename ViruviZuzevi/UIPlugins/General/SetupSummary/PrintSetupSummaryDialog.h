#pragma once

#include <wx/dialog.h>

#include <vector>

class Session;

/// Asks whether to print the configuration page on the server, and with which job properties.
class PrintSetupSummaryDialog : public wxDialog
{
public:
    PrintSetupSummaryDialog(wxWindow* parent, int id, const wxString& title, Session* session);

    /// The job-properties document that was last accepted; empty when there is none. It holds a password.
    const wxString& GetXmlStream() const { return m_xmlStream; }

private:
    wxWindow* CreatePrinterPanel();
    void OnButtonDefine(wxCommandEvent& event);

    Session* const m_pSession;
    wxString m_xmlStream;
    std::vector<wxString> m_jobKeys;
    std::vector<wxString> m_jobValues;
};
