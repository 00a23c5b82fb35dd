/*
 * Converts between JSON arrays and wxArrayString, text by text in the same order; no texts give an
 * empty array, not null.
 */
#pragma once

#include "server/HalvoServer.h"

#include <wx/arrstr.h>

/// TextOf() and JsonOf() for arrays of texts.
inline wxArrayString TextsOf(const Json::Value& array)
{
    wxArrayString texts;
    for (const Json::Value& text : array)
        texts.push_back(TextOf(text));
    return texts;
}

inline Json::Value JsonOf(const wxArrayString& texts)
{
    Json::Value array = Json::arrayValue;
    for (const wxString& text : texts)
        array.append(JsonOf(text));
    return array;
}
