#pragma once

#include <json/value.h>
#include <wx/string.h>

#include <optional>
#include <string>

/// Whether a spot or speciality colour group may have this name: some text that is not all blanks, of 63
/// characters at most, as the group dialogs and the imports name a group.
bool IsGroupName(const wxString& name);
/// What the spot and speciality colour managers take under "spotColors" and "specialityColors" (the groups
/// and the two-colour mapping): each group's id once, and a name of each that IsGroupName() takes, once.
std::optional<std::string> ProblemWithSpotGroups(const Json::Value& document);
/// What they take under "<groups>/colours/<id>": a group's colours, each named as the swatch dialog names, with
/// a Lab of three 16-bit values and colorants of a byte each, at most eight for an output.
std::optional<std::string> ProblemWithSpotColours(const Json::Value& document);
