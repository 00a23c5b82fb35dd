#include "server/managers/users/UserRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>
#include <set>

namespace
{

/// The first entry of `list` whose `member` another entry has too, ignoring the letter case.
std::optional<std::string> Repeated(const Json::Value& list, const char* member, const std::string& thing,
                                    const std::string& where)
{
    std::set<std::string> names;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
    {
        const Json::Value& name = list[i][member];
        if (!name.isString() || name.asString().empty())
            return Sentence(EntryOf(i, where) + " has no name");
        std::string lower = name.asString();
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Directory accounts may share a name with a local one; each kind is unique on its own.
        if (!list[i]["LDAP"].asBool() && !names.insert(lower).second)
            return Sentence(NamedOr(thing, name, EntryOf(i, where)) + " is there twice");
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProblemWithUsers(const Json::Value& document)
{
    static const Shape account = Shape::Record({{"Id", Shape::Scalar()},
                                                Needed("Account", Shape::Text()),
                                                {"FirstName", Shape::Scalar()},
                                                {"LastName", Shape::Scalar()},
                                                {"Email", Shape::Scalar()},
                                                {"Description", Shape::Scalar()},
                                                {"LastLogin", Shape::Integer(LLONG_MIN, LLONG_MAX)},
                                                {"Kind", Shape::Text()},
                                                {"LDAP", Shape::Flag()}});
    static const Shape group = Shape::Record({Needed("Name", Shape::Text()),
                                              {"Description", Shape::Scalar()},
                                              {"Members", Shape::List(Shape::Scalar())},
                                              {"Privileges", Shape::List(Shape::Scalar())},
                                              {"LDAP", Shape::Flag()}});
    static const Shape printingGroup = Shape::Record(
        {Needed("Name", Shape::Text()), {"Salt", Shape::Text()}, {"Hash", Shape::Text()}});
    static const Shape shape = Shape::Record({{"LDAPEnabled", Shape::Flag()},
                                              {"GuestAccess", Shape::Flag()},
                                              {"Privileges", Shape::List(Shape::Scalar())},
                                              {"Accounts", Shape::List(account)},
                                              {"Groups", Shape::List(group)},
                                              {"PrintingGroups", Shape::List(printingGroup)}});
    constexpr auto where = "the users and groups";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    if (auto problem = Repeated(document["Accounts"], "Account", "the account", "the accounts"))
        return problem;
    if (auto problem = Repeated(document["Groups"], "Name", "the group", "the groups"))
        return problem;
    return Repeated(document["PrintingGroups"], "Name", "the printing group", "the printing groups");
}
