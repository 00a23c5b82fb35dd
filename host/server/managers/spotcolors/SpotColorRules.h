#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the spot and speciality colour managers take under "spotColors" and "specialityColors" (the groups
/// and the two-colour mapping): each group's id once, and a name of each that the group dialogs take, once.
std::optional<std::string> ProblemWithSpotGroups(const Json::Value& document);
/// What they take under "<groups>/colours/<id>": a group's colours, each named as the swatch dialog names, with
/// a Lab of three 16-bit values and colorants of a byte each, at most eight for an output.
std::optional<std::string> ProblemWithSpotColours(const Json::Value& document);
