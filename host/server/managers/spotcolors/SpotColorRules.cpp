#include "server/managers/spotcolors/SpotColorRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>
#include <set>

namespace
{

/// As long as the swatch dialog lets a name be, in ASCII.
constexpr size_t LongestColourName = 31;

bool IsColourName(const std::string& name)
{
    if (name.empty() || name.size() > LongestColourName)
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) > 0x7f)
            return false;
    return true;
}

} // namespace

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

    std::set<std::string> ids;
    std::set<std::string> names;
    const Json::Value& groups = document["groups"];
    for (Json::ArrayIndex i = 0; i < groups.size(); ++i)
    {
        const std::string which = NamedOr("the group", groups[i]["name"], EntryOf(i, where));
        if (!ids.insert(groups[i]["id"].asString()).second)
            return Sentence(which + " has the id of another group");
        if (groups[i]["name"].isString() && !names.insert(groups[i]["name"].asString()).second)
            return Sentence(which + " is there twice");
    }
    return std::nullopt;
}

std::optional<std::string> ProblemWithSpotColours(const Json::Value& document)
{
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
        if (!IsColourName(name))
            return Sentence(which + " has a name that the colour dialog does not take");
        if (!names.insert(name).second)
            return Sentence(which + " is there twice");
    }
    return std::nullopt;
}
