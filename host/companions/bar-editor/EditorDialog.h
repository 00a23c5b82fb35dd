#pragma once

#include <json/value.h>

#include <wx/dialog.h>

#include <functional>

class wxCheckListBox;
class wxTextCtrl;

/// What the editor shows: one bar's name, colour-bar file and job items. OK sends it to the server.
class EditorDialog : public wxDialog
{
public:
    /// Sends a request with the login added, and gives the answer; null for a refusal of the login, and one with
    /// BarEditorRequest::Refused for a refusal of the server's file.
    using Link = std::function<Json::Value(Json::Value request)>;

    /// `state` is "Edit", "Duplicate" or empty for a new bar; `bar` the bar to load, `copyName` a duplicate's.
    EditorDialog(wxSize size, const wxString& state, const wxString& bar, const wxString& copyName, Link link);

    /// False when the server refused to show the bar.
    bool IsReady() const { return m_ready; }
    /// Why the server, which took the login, did not show the bar; empty when it showed it, or refused the login.
    const wxString& WhyNotReady() const { return m_whyNotReady; }

private:
    void OnOK(wxCommandEvent&);

    Link m_link;
    wxString m_original;
    bool m_ready = false;
    wxString m_whyNotReady;
    Json::Value m_items;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_file = nullptr;
    wxCheckListBox* m_list = nullptr;
};
