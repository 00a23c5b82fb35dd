/*
 * Checks the "users" document in two stages: its declared shape first, then the names inside each
 * list. The stages run in order and the first problem ends the check; an empty result means that
 * nothing was found. The name checks index straight into the lists and their entries, so they rely
 * on the shape check having passed before them.
 */
#include "server/managers/users/UserRules.h"

#include "server/managers/DocumentShape.h"

#include <orvane/framework/Utf8.h>

#include <wx/string.h>

#include <climits>
#include <set>

namespace
{

/// Directory accounts may share a name with a local one; each kind is unique on its own.
bool IsLocal(const Json::Value& entry)
{
    // An entry without "LDAP" gives a null value, which reads as false, so it counts as local.
    return !entry["LDAP"].asBool();
}

/// The printing groups' names, which the group dialog tells apart by case as well.
std::optional<std::string> ProblemWithPrintingGroupNames(const Json::Value& groups)
{
    constexpr auto where = "the printing groups";
    // Names are compared byte for byte: "Sales" and "sales" can stand side by side, while a second
    // "Sales" is refused.
    std::set<std::string> names;
    for (Json::ArrayIndex i = 0; i < groups.size(); ++i)
    {
        const Json::Value& name = groups[i]["Name"];
        const std::string which = NamedOr("the printing group", name, EntryOf(i, where));
        // IsPrintingGroupName() refuses malformed UTF-8 too, so without this earlier step such a
        // name would be reported as missing.
        if (auto problem = IllFormedText(groups[i], "Name", which))
            return problem;
        // The message gives the entry's place in the list, as there is no usable name to show.
        if (!IsPrintingGroupName(name.asString()))
            return Sentence(EntryOf(i, where) + " has no name");
        if (!names.insert(name.asString()).second)
            return Sentence(which + " is there twice");
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProblemWithUsers(const Json::Value& document)
{
    // The shapes are static: they are built on the first call and reused by later ones. The three
    // record shapes come before the outer shape because it is built from them.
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
    if (auto problem = UnnamedOrRepeated(document["Accounts"], "Account", "the account", "the accounts", IsLocal))
        return problem;
    if (auto problem = UnnamedOrRepeated(document["Groups"], "Name", "the group", "the groups", IsLocal))
        return problem;
    return ProblemWithPrintingGroupNames(document["PrintingGroups"]);
}

bool IsPrintingGroupName(const std::string& name)
{
    // FromUTF8() gives an empty string for malformed bytes, so the encoding is tested on its own
    // first. Trimming the right end is enough to empty an all-blank name: "  " is refused and " A"
    // is taken. The trim works on a temporary, so the name itself keeps its blanks.
    return IsWellFormedUtf8(name) && !wxString::FromUTF8(name).Trim(true).empty();
}
