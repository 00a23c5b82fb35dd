#pragma once

#include <json/value.h>

#include <optional>
#include <string>

class Store;

/// Why `document`, to be stored or read under `key`, is not one that the manager owning the key takes, in a
/// sentence for the operator ("The size \"A4\" has no width."); nothing when it is, or when no manager reads
/// that key. The same rules as the manager's dialogs: types, required members, bounds and names. A restore
/// asks before it writes a category; a manager asks before it trusts what its store holds.
std::optional<std::string> ProblemWithDocument(const std::string& key, const Json::Value& document);

/// ProblemWithDocument(), and then why `document` may not be written under `key` on the server that `store` is:
/// the rules that judge it against the server (its printer's range, its factory sets). A restore asks before it
/// writes a category, as the managers' own doors ask of what they are given.
std::optional<std::string> ProblemWithDocumentOn(const Store& store, const std::string& key, const Json::Value& document);
