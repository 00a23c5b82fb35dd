/*
 * Checks the documents of groups and of colours before they are taken, and answers with a sentence
 * about the first problem, or nothing when there is none. Both public checks work in two stages: a
 * Shape settles which members exist and their types, then loops test what a shape does not
 * express, such as duplicates, name rules and value ranges. The loops convert values without
 * testing their type again, so the shape has to come first.
 */
#include "server/managers/spotcolors/SpotColorRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>
#include <set>

namespace
{

/// As long as a group's name may be.
constexpr size_t LongestGroupName = 63;

/// As long as the swatch dialog lets a name be, in ASCII.
constexpr size_t LongestColourName = 31;

// The length is counted in bytes, which equals characters here because a name with anything beyond
// ASCII is refused anyway.
bool IsColourName(const std::string& name)
{
    if (name.empty() || name.size() > LongestColourName)
        return false;
    // Where char is signed, a byte such as 0xC3 is negative and would pass the comparison without
    // the cast.
    for (const char c : name)
        if (static_cast<unsigned char>(c) > 0x7f)
            return false;
    return true;
}

/// A colour's Lab as its record holds it: three values of 16 bits.
constexpr Json::ArrayIndex LabParts = 3;
constexpr long long LargestLabPart = 65535;
/// The colorants of a colour for one output: cyan, magenta, yellow, black and up to four more, each a byte.
constexpr Json::ArrayIndex MostInks = 8;
constexpr long long LargestInk = 255;

// Expects an array of integers, which the shape has established by then. The count is tested
// first, so a Lab of two values is reported by its size even if one of them is out of range.
std::optional<std::string> ProblemWithLab(const Json::Value& lab, const std::string& which)
{
    if (lab.size() != LabParts)
        return Sentence(which + " has a Lab of " + std::to_string(lab.size()) + " values rather than 3");
    for (const Json::Value& part : lab)
        if (part.asInt64() < 0 || part.asInt64() > LargestLabPart)
            return Sentence(which + " has a Lab value that is not from 0 to " + std::to_string(LargestLabPart));
    return std::nullopt;
}

std::optional<std::string> ProblemWithInks(const Json::Value& inks, const std::string& which)
{
    for (const std::string& output : inks.getMemberNames())
    {
        const Json::Value& values = inks[output];
        // Fewer than eight colorants are accepted, even none; InksOf fills the missing ones with
        // zero when the document is read.
        if (values.size() > MostInks)
            return Sentence(which + " has more than " + std::to_string(MostInks) + " colorants for an output");
        for (const Json::Value& value : values)
            if (value.asInt64() < 0 || value.asInt64() > LargestInk)
                return Sentence(which + " has a colorant that is not from 0 to " + std::to_string(LargestInk));
    }
    return std::nullopt;
}

/// The values of a colour, and of its factory form, as the colour dialog and the instruments give them.
std::optional<std::string> ProblemWithValues(const Json::Value& colour, const std::string& which)
{
    // Read without isMember() because the shape already demands a Lab for each colour. In the
    // factory form both members are optional.
    if (auto problem = ProblemWithLab(colour["lab"], which))
        return problem;
    if (colour.isMember("inks"))
        if (auto problem = ProblemWithInks(colour["inks"], which))
            return problem;
    // A colour without a factory form gives a null value here, for which both isMember() tests are
    // false, so nothing more is checked.
    const Json::Value& factory = colour["factory"];
    if (factory.isMember("lab"))
        if (auto problem = ProblemWithLab(factory["lab"], which))
            return problem;
    if (factory.isMember("inks"))
        if (auto problem = ProblemWithInks(factory["inks"], which))
            return problem;
    return std::nullopt;
}

} // namespace

bool IsGroupName(const wxString& name)
{
    // Trim() edits the string in place, hence the copy. The length is taken from the untrimmed
    // name, so outer blanks count: 60 letters with four blanks after them make 64 characters and
    // are refused.
    wxString trimmed = name;
    return !trimmed.Trim().Trim(false).empty() && name.length() <= LongestGroupName;
}

std::optional<std::string> ProblemWithSpotGroups(const Json::Value& document)
{
    static const Shape group = Shape::Record({Needed("id", Shape::Text()),
                                              {"name", Shape::Scalar()},
                                              {"copyright", Shape::Scalar()},
                                              {"modified", Shape::Scalar()},
                                              {"factory", Shape::Flag()},
                                              {"addColorAllowed", Shape::Flag()},
                                              {"uploadable", Shape::Flag()},
                                              {"count", Shape::Integer(0, LLONG_MAX)}});
    static const Shape mapping = Shape::Record(
        {{"process", Shape::Scalar()}, {"printAs", Shape::Scalar()}, {"group", Shape::Scalar()}});
    static const Shape shape =
        Shape::Record({{"groups", Shape::List(group)}, {"twoColorMapping", Shape::List(mapping)}});
    constexpr auto where = "the colour groups";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;

    // Ids and names are collected across the whole list, so it is the later of two equal groups
    // that is reported.
    std::set<std::string> ids;
    std::set<std::string> names;
    const Json::Value& groups = document["groups"];
    for (Json::ArrayIndex i = 0; i < groups.size(); ++i)
    {
        const std::string which = NamedOr("the group", groups[i]["name"], EntryOf(i, where));
        if (!ids.insert(groups[i]["id"].asString()).second)
            return Sentence(which + " has the id of another group");
        if (auto problem = IllFormedText(groups[i], "name", which))
            return problem;
        const wxString name = wxString::FromUTF8(groups[i]["name"].asString());
        // Tested apart from IsGroupName() to give a blank name its own message. After this, the
        // length is the only reason left for IsGroupName() to refuse, which is what the next
        // message relies on.
        if (wxString(name).Trim().Trim(false).empty())
            return Sentence(which + " has no name");
        if (!IsGroupName(name))
            return Sentence(which + " has a name of more than " + std::to_string(LongestGroupName) + " characters");
        // Names are compared exactly as written, so "Red" and "red" count as two names.
        if (groups[i]["name"].isString() && !names.insert(groups[i]["name"].asString()).second)
            return Sentence(which + " is there twice");
    }
    return std::nullopt;
}

std::optional<std::string> ProblemWithSpotColours(const Json::Value& document)
{
    // The shapes ask only for values that fit an int. The narrower ranges are tested later, where
    // the message can name the colour: a Lab value of 70000 passes here and is refused by
    // ProblemWithLab.
    static const Shape lab = Shape::List(Shape::Integer(INT_MIN, INT_MAX));
    static const Shape inks = Shape::Map(Shape::List(Shape::Integer(INT_MIN, INT_MAX)));
    static const Shape shape = Shape::List(Shape::Record({Needed("name", Shape::Text()),
                                                          Needed("lab", lab),
                                                          {"inks", inks},
                                                          {"factory", Shape::Record({{"lab", lab}, {"inks", inks}})}}));
    constexpr auto where = "the colours of a group";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;

    std::set<std::string> names;
    for (Json::ArrayIndex i = 0; i < document.size(); ++i)
    {
        const std::string name = document[i]["name"].asString();
        const std::string which = NamedOr("the colour", document[i]["name"], EntryOf(i, where));
        // Comes before the duplicate test, so only names that are acceptable in themselves enter
        // the set.
        if (!IsColourName(name))
            return Sentence(which + " has a name that the colour dialog does not take");
        if (!names.insert(name).second)
            return Sentence(which + " is there twice");
        if (auto problem = ProblemWithValues(document[i], which))
            return problem;
    }
    return std::nullopt;
}
