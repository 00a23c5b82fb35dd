#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// Why `document`, to be stored or read under `key`, is not one that the manager owning the key takes, in a
/// sentence for the operator ("The size \"A4\" has no width."); nothing when it is, or when no manager reads
/// that key. The same rules as the manager's dialogs: types, required members, bounds and names. A restore
/// asks before it writes a category; a manager asks before it trusts what its store holds.
std::optional<std::string> ProblemWithDocument(const std::string& key, const Json::Value& document);
