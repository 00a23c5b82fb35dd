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
/// 0 when `document` holds the file's document; otherwise it stays as it was.
int ReadJson(const wxString& path, Json::Value& document);
/// 0 when the file holds `document`. Written beside the file and renamed, readable by the user only.
int WriteJson(const wxString& path, const Json::Value& document);

} // namespace JsonUtil
