#pragma once

#include <orvane/framework/FeatureManager.h>

#include <wx/arrstr.h>

#include <vector>

/// One account of a user group, as the server describes it.
struct stUserInfo
{
    wxString userId;
    wxString accountName;
    wxString firstName;
    wxString email;
    wxString lastName;
    wxString description;
    long long lastLogin = 0; ///< seconds since 1970; 0 when the account has never logged in
    wxString kind;           ///< "user", or "group" for a group that is a member of another
};

/// The server's users, user groups, privileges and printing groups. One store serves the ids `Id` and
/// `ComparisonId`. Counts and lists answer 0 for success; they leave their out-parameters alone otherwise.
class UsersManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = 4041;
    /// The id under which the rights comparison takes the same users.
    static constexpr long ComparisonId = 4042;

    /// What AddPrintingGroup() answers.
    enum AddResult : long
    {
        Added = 0,
        AlreadyExists = 2,
        Failed = -1
    };

    virtual bool IsUserAuthSupported() const = 0;
    virtual bool IsLDAPEnabled() const = 0;
    virtual bool IsGuestAccessEnabled() const = 0;

    virtual long GetTotNumOfLocalUsers(unsigned long& count) const = 0;
    virtual long GetTotNumOfLocalGroups(unsigned long& count) const = 0;
    virtual long GetTotNumOfLDAPUsers(unsigned long& count) const = 0;
    virtual long GetTotNumOfLDAPGroups(unsigned long& count) const = 0;

    /// The local groups, in the server's order; appends to `names`.
    virtual long GetGroupNames(wxArrayString& names) const = 0;
    virtual long GetGroupNumOfUsers(const wxString& group, unsigned long& count) const = 0;
    virtual long GetGroupDescription(const wxString& group, wxString& description) const = 0;
    /// The group's privilege keys, such as "AUTH_RIGHT_PRINT"; appends to `privileges`.
    virtual long GetGroupPrivileges(const wxString& group, wxArrayString& privileges) const = 0;
    /// Replaces the content of `users` with the members of the group.
    virtual long GetUserList(const wxString& group, std::vector<stUserInfo>& users) const = 0;

    /// Every privilege key that a group can have; appends to `privileges`.
    virtual long GetPrivileges(wxArrayString& privileges) const = 0;
    virtual bool IsPrivilegeEnabled(const wxString& group, const wxString& privilege) const = 0;

    /// The printing groups' names, in the server's order; appends to `names`.
    virtual long GetPrintingGroups(wxArrayString& names) const = 0;
    /// One of AddResult. The password is kept only as a salted hash.
    [[nodiscard]] virtual long AddPrintingGroup(const wxString& name, const wxString& password) = 0;
    /// Gives the group a new password; 0 for success.
    [[nodiscard]] virtual long ModifyPrintingGroup(const wxString& name, const wxString& password) = 0;
    /// 0 for success.
    [[nodiscard]] virtual long DeletePrintingGroup(const wxString& name) = 0;
};
