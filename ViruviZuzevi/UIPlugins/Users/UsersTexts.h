#pragma once

// What the Users pages say about the server's users and groups, as plain functions.

#include <orvane/managers/UsersManager.h>

#include <wx/string.h>

/// Where a privilege's text is shown: a list draws it as it stands, a static text takes "&&" for "&".
enum class PrivilegeShownIn
{
    List,
    StaticText
};

/// The operator's words for a privilege key; an unknown key is shown as it is.
wxString PrivilegeText(const wxString& key, PrivilegeShownIn where);

/// "(1 User)", "(0 Users)", "(5 Users)".
wxString GroupUserCountText(unsigned long users);

/// "5 (3 Local + 2 LDAP)", for the summary of users or of groups.
wxString CombinedCountText(unsigned long local, unsigned long ldap);

/// The name that a user's row shows: both name parts, or the account when both are empty.
wxString DisplayNameOf(const stUserInfo& user);

/// The translated name of a built-in account ("Administrator", "Operator", "Guest"), judged by the display
/// name or else by the account, ignoring case; empty for any other account.
wxString BuiltInAccountName(const wxString& displayName, const wxString& account);

/// `text` as a static text shows it: every "&" doubled, so that none is taken for a mnemonic.
wxString Literally(const wxString& text);
