#pragma once

#include <wx/arrstr.h>
#include <wx/scrolwin.h>

class ReadOnlyVListBoxExtended;
class wxFlexGridSizer;
class wxStaticText;

/// The "Info" page of a group: its number of users, its description and its privileges.
class GroupInfoPanel : public wxScrolledWindow
{
public:
    GroupInfoPanel(wxWindow* parent, int id);

    /// Builds the page's controls; once only.
    void Initialize();
    bool AddGroupInfo(const wxString& description, long users, const wxArrayString& privileges);

    void SetTotalUsers(long users);
    void SetDescription(const wxString& description);
    void SetPrivileges(const wxArrayString& privileges);
    bool UpdateChildren();

    bool IsInitialized() const { return m_initialized; }
    wxString GetTotalUsersText() const;
    wxString GetDescriptionText() const;
    /// The privileges' texts, in the order shown.
    wxArrayString GetPrivilegeTexts() const;

private:
    bool m_initialized = false;
    wxBoxSizer* m_mainSizer = nullptr;
    wxFlexGridSizer* m_totals = nullptr;
    wxBoxSizer* m_privilegesHeader = nullptr;
    wxStaticText* m_totalUsers = nullptr;
    wxStaticText* m_description = nullptr;
    ReadOnlyVListBoxExtended* m_privileges = nullptr;
};
