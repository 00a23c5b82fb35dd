/*
 * Checks a stored catalog document before it is used and describes the first problem found, or
 * returns nothing. The form of the whole document is checked first, then the ids of the profiles
 * in order, since the second step reads fields that the first has vouched for.
 */
#include "server/managers/profiles/ProfileRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>
#include <set>

std::optional<std::string> ProblemWithProfileCatalog(const Json::Value& document)
{
    static const Shape texts = Shape::List(Shape::Scalar());
    static const Shape awaited = Shape::Record({{"description", Shape::Scalar()}, {"deletedId", Shape::Scalar()}});
    std::vector<Shape::Member> members{Needed("id", Shape::Text())};
    for (const char* text : {"type", "description", "copyright", "version", "colorSpace", "pressColorMode", "created",
                             "modified", "label", "source", "output", "fileName"})
        members.push_back({text, Shape::Scalar()});
    for (const char* list : {"colorants", "mediaTypes", "calibrations"})
        members.push_back({list, texts});
    for (const char* flag : {"locked", "default", "linksFromRGB"})
        members.push_back({flag, Shape::Flag()});
    members.push_back({"awaitedSource", awaited});
    members.push_back({"awaitedOutput", awaited});
    members.push_back({"descriptions", Shape::Map(Shape::Scalar())});
    // Built on the first call only, when it takes over `members`; later calls use the same shape
    // again.
    static const Shape entry = Shape::Record(std::move(members));
    // The limit on lastNumber leaves room for one more id: the catalog raises the number before
    // using it, so INT_MAX - 1 still gives INT_MAX without overflow.
    static const Shape shape = Shape::Record(
        {{"profiles", Shape::List(entry)},
         {"labels", Shape::List(Shape::Record({{"type", Shape::Scalar()},
                                               {"key", Shape::Scalar()},
                                               {"text", Shape::Scalar()},
                                               {"required", Shape::Flag()}}))},
         {"calibrationSets", Shape::List(Shape::Record({{"key", Shape::Scalar()},
                                                        {"caption", Shape::Scalar()},
                                                        {"calibrations", texts}}))},
         {"mediaTypes", texts},
         {"pressColorModes", texts},
         {"lastNumber", Shape::Integer(0, INT_MAX - 1)}});
    constexpr auto where = "the profile catalogue";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;

    std::set<std::string> ids;
    const Json::Value& profiles = document["profiles"];
    for (Json::ArrayIndex i = 0; i < profiles.size(); ++i)
    {
        const std::string id = profiles[i]["id"].asString();
        // The message names the profile by its description, or by its place in the list when that
        // gives no name.
        const std::string which = NamedOr("the profile", profiles[i]["description"], EntryOf(i, where));
        if (id.empty())
            return Sentence(which + " has no id");
        // insert() reports false for an id already in the set, so of two profiles with "P0003" the
        // second is the one named.
        if (!ids.insert(id).second)
            return Sentence(which + " has the id of another profile");
    }
    return std::nullopt;
}
