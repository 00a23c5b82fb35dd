#pragma once

// How the figures of a server's description are put into words.

#include <wx/datetime.h>

#include <optional>

struct ExpiryStatus
{
    wxString text;
    bool highlighted = false;
};

/// What to say of a package that expires on `expiry` ("%Y%m%d"); nothing when that is no date.
std::optional<ExpiryStatus> DescribeExpiry(const wxString& expiry, const wxDateTime& serverTime);

/// The server's own page for its option packages, in the user's language.
wxString PackagesPageUrl(const wxString& address, long systemVersion);
