#pragma once

// Texts in JSON documents are UTF-8. The server's documents and the requests and answers of the server port
// (<orvane/framework/ServerPort.h>) hold them alike, so both ends convert them with these.

#include <json/value.h>

#include <wx/arrstr.h>
#include <wx/string.h>

/// Empty for a value that is neither a text, a number nor a truth value.
wxString TextOf(const Json::Value& value);
inline Json::Value JsonOf(const wxString& text)
{
    return text.utf8_string();
}

/// TextOf() and JsonOf() for arrays of texts.
wxArrayString TextsOf(const Json::Value& array);
Json::Value JsonOf(const wxArrayString& texts);
