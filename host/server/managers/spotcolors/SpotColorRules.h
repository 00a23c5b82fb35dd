#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the spot and speciality colour managers take under "spotColors" and "specialityColors" (the groups
/// and the two-colour mapping): each group's id once and each name once.
std::optional<std::string> ProblemWithSpotGroups(const Json::Value& document);
/// What they take under "<groups>/colours/<id>": a group's colours, each named as the swatch dialog names.
std::optional<std::string> ProblemWithSpotColours(const Json::Value& document);
