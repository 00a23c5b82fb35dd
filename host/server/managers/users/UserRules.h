#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the users manager takes as its document "users": the directory's switches and privileges, its
/// accounts, its groups and the printing groups, each name once; a printing group named as
/// IsPrintingGroupName() takes it, and told from the others by its letters' case too, as the group dialog does.
std::optional<std::string> ProblemWithUsers(const Json::Value& document);
/// Whether a printing group may have this name (UTF-8): some text that is not all blanks, as the group dialog
/// takes it.
bool IsPrintingGroupName(const std::string& name);
