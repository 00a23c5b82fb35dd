#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/UsersManager.h>

#include <map>
#include <mutex>
#include <set>

/// The users, groups and printing groups of a server, in its document "users". Reads come from a copy that
/// is renewed whenever the document changes, so a grid of many groups does not read the store for each cell.
class SimulatedUsers : public SimulatedManager<UsersManager>
{
public:
    static constexpr auto Document = "users";
    /// A capability that makes the lists of groups unreadable.
    static constexpr auto FailingReads = "UsersUnreadable";

    explicit SimulatedUsers(HalvoServer& server);

    bool IsUserAuthSupported() const override;
    bool IsLDAPEnabled() const override;
    bool IsGuestAccessEnabled() const override;

    long GetTotNumOfLocalUsers(unsigned long& count) const override;
    long GetTotNumOfLocalGroups(unsigned long& count) const override;
    long GetTotNumOfLDAPUsers(unsigned long& count) const override;
    long GetTotNumOfLDAPGroups(unsigned long& count) const override;

    long GetGroupNames(wxArrayString& names) const override;
    long GetGroupNumOfUsers(const wxString& group, unsigned long& count) const override;
    long GetGroupDescription(const wxString& group, wxString& description) const override;
    long GetGroupPrivileges(const wxString& group, wxArrayString& privileges) const override;
    long GetUserList(const wxString& group, std::vector<stUserInfo>& users) const override;

    long GetPrivileges(wxArrayString& privileges) const override;
    bool IsPrivilegeEnabled(const wxString& group, const wxString& privilege) const override;

    long GetPrintingGroups(wxArrayString& names) const override;
    long AddPrintingGroup(const wxString& name, const wxString& password) override;
    long ModifyPrintingGroup(const wxString& name, const wxString& password) override;
    long DeletePrintingGroup(const wxString& name) override;

    /// Whether the server would let a job print with this group's password.
    bool AcceptsPassword(const wxString& group, const wxString& password) const;

private:
    struct Group
    {
        wxString name;
        wxString description;
        std::vector<wxString> members; ///< accounts, or the names of other groups
        std::set<wxString> privileges;
        bool ldap = false;
    };
    struct Account
    {
        stUserInfo info;
        bool ldap = false;
    };
    struct Directory
    {
        bool ldapEnabled = false;
        bool guestAccess = false;
        std::vector<wxString> privileges;
        std::vector<Account> accounts;
        std::vector<Group> groups;
        std::vector<wxString> printingGroups;
        std::map<wxString, size_t> localGroupIndex; ///< positions in `groups`, by name
        std::map<wxString, size_t> accountIndex;    ///< positions in `accounts`, by account
    };

    void Load() override;
    bool ReadsFail() const;
    /// Null when there is no local group of that name. For callers that hold the mutex.
    const Group* LocalGroup(const wxString& name) const;
    /// One change of the printing groups, kept only if `edit` answers true.
    bool ChangePrintingGroups(const std::string& name, const std::function<bool(Json::Value&)>& edit);

    mutable std::mutex m_mutex;
    Directory m_directory;
};

/// Gives the samples' users document the printing groups "Sales" and "Design", whose passwords are their
/// names in lower case.
void AddSamplePrintingGroups(Store& store);
