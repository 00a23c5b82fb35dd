#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxButton;
class wxTextCtrl;

/// Asks for a printing group's name and its password, twice. In modify mode the name is fixed and only the
/// password is asked for.
class AddGroupDialog : public wxDialog
{
public:
    enum Mode
    {
        Add = 0,
        Modify = 1
    };
    static constexpr int NameFieldId = 6399;

    AddGroupDialog(wxWindow* parent, int id, int mode, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = {});

    /// Before ShowModal(): the name shown in modify mode, and the names that a new group must not repeat.
    void SetGroupNames(const wxString& groupName, const wxArrayString& existingNames);

    /// After wxID_OK.
    const wxString& GetGroupName() const { return m_groupName; }
    const wxString& GetPassword() const { return m_password; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnGroupNameChange(wxCommandEvent& event);
    void Refuse(const wxString& text);

    wxString m_groupName;
    wxString m_password;
    wxArrayString m_existingNames;
    const int m_mode;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_passwordField = nullptr;
    wxTextCtrl* m_verifyField = nullptr;
    wxButton* m_ok = nullptr;
};
