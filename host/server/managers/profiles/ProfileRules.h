#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the profile catalogue takes as its document "profiles": its entries, each id once, and the options
/// of its dialogs.
std::optional<std::string> ProblemWithProfileCatalog(const Json::Value& document);
