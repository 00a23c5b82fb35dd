#pragma once

#include <json/value.h>
#include <wx/string.h>

#include <optional>
#include <string_view>

/// Whole JSON documents in files of the user's own.
namespace JsonUtil
{

/// The document that `text` holds. None for text that holds no document, and for one nested too deeply to
/// read: the reader refuses those by throwing, which this keeps from its callers.
std::optional<Json::Value> Parse(std::string_view text);
/// What `object` holds under `key`; null when it is no object, where the reader's own lookup throws.
const Json::Value& Member(const Json::Value& object, const char* key);
/// The number; `otherwise` when the value is no number that fits, where the reader's own conversion throws.
int IntOf(const Json::Value& value, int otherwise = 0);
/// The text, or a number or switch written as one; empty for anything else.
wxString TextOf(const Json::Value& value);
/// The object under `key`, made one when it holds anything else.
Json::Value& ObjectMember(Json::Value& object, const char* key);

/// 0 when `document` holds the file's document; otherwise it stays as it was.
int ReadJson(const wxString& path, Json::Value& document);
/// 0 when the file holds `document`. Written beside the file and renamed, readable by the user only.
int WriteJson(const wxString& path, const Json::Value& document);

} // namespace JsonUtil
