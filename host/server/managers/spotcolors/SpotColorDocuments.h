#pragma once

#include "server/Store.h"
#include "server/managers/spotcolors/InkConversion.h"

#include <wx/string.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

/// How a server keeps its spot colours: one document of groups, and one document of colours for each group.
/// Lab is kept in the 16-bit encoding of the records. Colorants are kept for an output profile only once
/// they were given for it; until then they follow from the Lab through that profile.
namespace SpotDocuments
{

using Lab16 = std::array<int64_t, 3>;
using Inks = InkConversion::Inks;
using InksByOutput = std::map<std::string, Inks>;

/// The kinds of group, as the document writes them.
namespace Kind
{
constexpr auto Custom = "custom";
constexpr auto Factory = "factory";
constexpr auto SuperImpose = "superimpose";
constexpr auto Substitute = "substitute";
constexpr auto ClearToner = "clearToner";
constexpr auto CustomRed = "customRed";
constexpr auto Speciality = "speciality";
} // namespace Kind

struct Colour
{
    wxString name;
    Lab16 lab{};
    InksByOutput inks;
    std::optional<std::pair<Lab16, InksByOutput>> factory; ///< what a revert brings back
};
using Colours = std::vector<Colour>;

std::string GroupsKey(bool speciality);
std::string ColoursKey(bool speciality, const wxString& groupId);

Colours ReadColours(const Json::Value& document);
Json::Value WriteColours(const Colours& colours);

Lab16 EncodeLab(const InkConversion::Lab& lab);
InkConversion::Lab DecodeLab(const Lab16& lab);

/// The time of a change, as the group information shows it.
wxString Now();

/// The group object of that id in a groups document; null when there is none.
Json::Value* FindGroup(Json::Value& groups, const wxString& id);
/// The position of the colour of that exact name; -1 when there is none.
long FindColour(const Colours& colours, const wxString& name);

} // namespace SpotDocuments
