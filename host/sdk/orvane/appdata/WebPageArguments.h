#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

/// The items of a web window's arguments: "Key=Value" in double quotes, a backslash escaping the next
/// character. What stands outside quotes is left out.
std::vector<std::pair<wxString, wxString>> ParseWebPageArguments(const wxString& arguments);
