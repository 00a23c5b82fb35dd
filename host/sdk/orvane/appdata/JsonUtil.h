#pragma once

#include <json/value.h>
#include <wx/string.h>

/// Whole JSON documents in files of the user's own.
namespace JsonUtil
{

/// 0 when `document` holds the file's document; otherwise it stays as it was.
int ReadJson(const wxString& path, Json::Value& document);
/// 0 when the file holds `document`. Written beside the file and renamed, readable by the user only.
int WriteJson(const wxString& path, const Json::Value& document);

} // namespace JsonUtil
