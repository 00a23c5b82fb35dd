#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the users manager takes as its document "users": the directory's switches and privileges, its
/// accounts, its groups and the printing groups, each name once.
std::optional<std::string> ProblemWithUsers(const Json::Value& document);
