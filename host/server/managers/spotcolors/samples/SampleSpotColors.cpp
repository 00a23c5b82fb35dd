/*
 * Fills a server's store with sample spot colour groups, picked by the flags in its "capabilities"
 * document, and can add a sample output profile. Each group is kept in two places: its colours
 * under a key of their own, and its description in one of two group documents, one for spot groups
 * and one for speciality groups. Put() writes the colours and collects the descriptions in an
 * array, which its caller stores last. The order of the calls is therefore the order of the group
 * list.
 */
#include "server/managers/spotcolors/samples/SampleSpotColors.h"

#include "server/HalvoServer.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"

#include <cmath>
#include <numbers>

using namespace SpotDocuments;

namespace
{

constexpr unsigned OutputGrid = 9;

struct NamedLab
{
    const char* name;
    double L, a, b;
};

// With `factory` set, the colour also gets a factory record with the same encoded Lab value and no
// inks. Without it the record stays unset.
Colour Make(const wxString& name, const InkConversion::Lab& lab, bool factory)
{
    Colour colour{name, EncodeLab(lab), {}, std::nullopt};
    if (factory)
        colour.factory.emplace(colour.lab, InksByOutput{});
    return colour;
}

// The flag holds for the whole table, so one list cannot mix colours with and without a factory
// record.
Colours MakeAll(std::initializer_list<NamedLab> list, bool factory)
{
    Colours colours;
    for (const NamedLab& entry : list)
        colours.push_back(Make(entry.name, {entry.L, entry.a, entry.b}, factory));
    return colours;
}

/// Colours spread over lightness and hue, named after their place in the book.
Colours LibraryColours()
{
    static constexpr std::array Families = {"Warm", "Rose", "Berry", "Plum", "Indigo", "Ocean", "Teal",
                                            "Fern", "Moss", "Olive", "Sand", "Amber",  "Rust",  "Slate"};
    Colours colours;
    colours.reserve(SampleLibrarySize);
    for (int i = 0; i < SampleLibrarySize; ++i)
    {
        // Integer division makes nested cycles: hue changes with each colour, chroma after every
        // 50, lightness after every 400. For i = 449 the hue is 49/50 of a turn, chroma is 10 + 6
        // * (8 % 8) = 10 and lightness is 25 + 65 * 1 / 6.0, about 35.8. Lightness reaches 90 from
        // i = 2400; a library of more than 2,800 colours would start to repeat its Lab values.
        const double hue = 2 * std::numbers::pi * (i % 50) / 50.0;
        const double chroma = 10 + 6 * ((i / 50) % 8);
        const double lightness = 25 + 65 * ((i / 400) % 7) / 6.0;
        // The number runs from 0100 to 2599 and keeps names distinct, as the 14 families repeat: i
        // = 449 gives "0549 Rose".
        const wxString name = wxString::Format("%04d %s", 100 + i, Families[i % Families.size()]);
        colours.push_back(Make(name, {lightness, chroma * std::cos(hue), chroma * std::sin(hue)}, true));
    }
    return colours;
}

Json::Value GroupJson(const char* id, const char* name, const char* kind, bool factory)
{
    Json::Value group;
    group["id"] = id;
    group["name"] = name;
    group["kind"] = kind;
    group["factory"] = factory;
    group["modified"] = "2026-11-02 09:30:00";
    return group;
}

// Takes the group by value, so the count can be added and the result moved into the list. The id
// must be read for the key before that move. The count comes from the colours themselves and so
// agrees with what is stored.
void Put(Store& store, bool speciality, Json::Value& groups, Json::Value group, const Colours& colours)
{
    group["count"] = Json::Int64(colours.size());
    store.Put(ColoursKey(speciality, TextOf(group["id"])), WriteColours(colours));
    groups.append(std::move(group));
}

void AddSpotGroups(Store& store, const Json::Value& capabilities)
{
    Json::Value groups(Json::arrayValue);
    // The same capability is tested again at the end, because its two groups stand at opposite
    // ends of the list.
    if (capabilities["ClearToner"].asBool())
    {
        Json::Value clear = GroupJson("group-clear", SampleSpotGroup::ClearToner, Kind::ClearToner, true);
        clear["addColorAllowed"] = true;
        clear["uploadable"] = false;
        Put(store, false, groups, clear, MakeAll({{"Clear", 97, 0, 0}}, true));
    }

    Json::Value library = GroupJson("group-library", SampleSpotGroup::Library, Kind::Factory, true);
    library["copyright"] = "Made for the sample servers";
    library["prefixes"].append("HV ");
    library["suffixes"].append(" C");
    library["suffixes"].append(" U");
    Put(store, false, groups, library, LibraryColours());

    Put(store, false, groups,
        GroupJson("group-overprint", SampleSpotGroup::Overprint, Kind::SuperImpose, true),
        MakeAll({{"Glaze Blue", 55, -5, -40}, {"Glaze Green", 60, -40, 20}, {"Glaze Red", 50, 60, 35}},
                true));
    // From here on the operator's groups carry no factory record, neither on the group nor on its
    // colours.
    Put(store, false, groups, GroupJson("group-house", SampleSpotGroup::House, Kind::Custom, false),
        MakeAll({{"Harbour Blue", 42, -2, -38},
                 {"Signal Orange", 64, 48, 70},
                 {"Leaf Green", 58, -45, 38},
                 {"Night Grey", 30, 0, -3},
                 {"Sunrise Yellow", 88, 2, 85},
                 {"Deep Berry", 32, 45, -8},
                 {"Stone", 70, 3, 10},
                 {"Lagoon", 62, -30, -18}},
                false));
    Put(store, false, groups, GroupJson("group-brand", SampleSpotGroup::Brand, Kind::Custom, false),
        MakeAll({{"Brand Red", 48, 68, 48}, {"Brand Navy", 25, 8, -40}, {"Brand Mint", 85, -25, 8}}, false));
    Put(store, false, groups, GroupJson("group-empty", SampleSpotGroup::Empty, Kind::Custom, false), {});
    if (capabilities["GA2_SUBSTITUTECOLOR"].asBool())
    {
        // The names are themselves colour values, in three notations: four inks, whole numbers and
        // decimals.
        Put(store, false, groups,
            GroupJson("group-substitutes", SampleSpotGroup::Substitutes, Kind::Substitute, false),
            MakeAll({{"<12.5c,0.0m,100.0y,8.0k>", 84, -12, 78},
                     {"<255r,128g,0b>", 67, 40, 73},
                     {"<50.0R,12.3G,100.0B>", 38, 48, -62}},
                    false));
    }
    if (capabilities["ClearToner"].asBool())
    {
        Json::Value red = GroupJson("group-customred", SampleSpotGroup::CustomRed, Kind::CustomRed, true);
        red["uploadable"] = false;
        Put(store, false, groups, red, MakeAll({{"Custom Red", 47, 70, 50}}, true));
    }

    // Written only after every Put(), since the document takes a copy of the list as it is now.
    Json::Value document;
    document["groups"] = groups;
    document["nextId"] = 1;
    store.Put(GroupsKey(false), document);
}

// These groups are not marked as factory groups, yet their colours do have factory records. They
// go under the speciality keys, apart from the spot groups.
void AddSpecialityGroups(Store& store)
{
    Json::Value groups(Json::arrayValue);
    Json::Value gold = GroupJson("special-gold", SampleSpotGroup::Gold, Kind::Speciality, false);
    gold["builtIn"] = "Gold";
    gold["screenColour"] = "#C9A227";
    Put(store, true, groups, gold, MakeAll({{"Gold", 72, 5, 50}, {"Pale Gold", 82, 3, 35}}, true));
    Json::Value silver = GroupJson("special-silver", SampleSpotGroup::Silver, Kind::Speciality, false);
    silver["builtIn"] = "Silver";
    silver["screenColour"] = "#B8BCC2";
    Put(store, true, groups, silver, MakeAll({{"Silver", 75, 0, -2}}, true));

    Json::Value document;
    document["groups"] = groups;
    document["nextId"] = 1;
    store.Put(GroupsKey(true), document);
}

} // namespace

void AddSampleSpotColors(Store& store)
{
    const Json::Value capabilities = store.Get("capabilities");
    // Without this capability nothing is written, not even empty group documents, and the
    // speciality capability is not looked at. A flag that is absent reads as null and so counts as
    // false.
    if (!capabilities["GA1_TINTRA"].asBool())
        return;
    AddSpotGroups(store, capabilities);
    if (capabilities["SpecialityColors"].asBool())
        AddSpecialityGroups(store);
}

bool AddSevenColorOutput(Store& store)
{
    return ProfileCatalog::Edit(store,
                                [](ProfileCatalog& catalog) {
                                    // One name serves as both the description inside the profile
                                    // and the name it is imported under.
                                    const ProfileRecipe recipe{.description = SampleSevenColorOutput,
                                                               .extraInks = {"Orange", "Green", "Violet"},
                                                               .gridPoints = OutputGrid};
                                    // A null result from the import makes the edit answer false;
                                    // the caller learns only whether Edit() returned a value.
                                    return catalog.Import(enumProfileType::Output, SampleSevenColorOutput,
                                                          GenerateProfile(recipe)) != nullptr;
                                })
        .has_value();
}
