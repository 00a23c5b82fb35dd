/*
 * Judges the general documents of a server, such as its description, consumables, setup, updates
 * and job log. Each function first holds the document against a Shape, which is built once on the
 * first call and kept. Where kinds and bounds are not enough, it then walks the values itself:
 * picture names, the members of a consumable, the nested summary and the size of logged numbers.
 * Those walks rely on the shape check before them, because they use JsonCpp calls that throw on a
 * value of the wrong kind.
 */
#include "server/managers/GeneralRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>
#include <cmath>

namespace
{

/// Deep enough for any summary that a server gives, shallow enough for its reader.
constexpr int DeepestNode = 64;
/// Numbers that are read as 64-bit whole numbers must fit one.
constexpr double LargestWhole = 9.2e18;

Shape Kilobytes()
{
    // The bounds are those of the type itself, so this asks only for a whole number that fits 64
    // bits, negative ones included.
    return Shape::Integer(LLONG_MIN, LLONG_MAX);
}

// A node is an array of a name and either a value or a list of further nodes: ["Memory", "8 GB"]
// is a leaf, ["System", [["Memory", "8 GB"]]] a branch. The name itself is not judged, nor is
// anything after the second element.
std::optional<std::string> ProblemWithNode(const Json::Value& node, const std::string& where, int depth)
{
    if (!node.isArray() || node.empty())
        return Sentence(where + ' ' + IsOrAre(where) + " not a name with a value");
    // A name alone, as in ["Memory"], is judged as if a text followed it, and so passes.
    if (node.size() < 2 || !node[1].isArray())
        return Shape::Scalar().ProblemWith(node.size() < 2 ? Json::Value("") : node[1], where);
    // Only branches come this far. Sections start at depth 0, so a branch at depth 64 is refused
    // while a leaf there still passes; this bounds the recursion whatever the document holds.
    if (depth >= DeepestNode)
        return Sentence(where + ' ' + IsOrAre(where) + " nested too deeply");
    for (Json::ArrayIndex i = 0; i < node[1].size(); ++i)
        if (auto problem = ProblemWithNode(node[1][i], EntryOf(i, where), depth + 1))
            return problem;
    return std::nullopt;
}

bool FitsWhole(const Json::Value& value)
{
    // isInt64() lets exact values through up to the end of the range. Other numbers are compared
    // as doubles with a limit a little below 2^63, about 9.22e18, so 0.5 passes and 1e19 does not.
    // What is no number has nothing to overflow and passes.
    return !value.isNumeric() || value.isInt64() || (value.isDouble() && std::fabs(value.asDouble()) < LargestWhole);
}

} // namespace

std::optional<std::string> ProblemWithDescription(const Json::Value& document)
{
    static const Shape shape =
        Shape::Record({{"Version", Shape::Scalar()},
                       {"System", Shape::Scalar()},
                       {"MemoryTotal", Shape::Integer(0, LLONG_MAX)},
                       {"MemoryAvail", Shape::Integer(0, LLONG_MAX)},
                       {"Picture", Shape::Text()},
                       {"Logo", Shape::Text()},
                       {"SupportText", Shape::Scalar()},
                       {"SupportEmail", Shape::Scalar()},
                       {"Attributes", Shape::Map(Shape::Scalar())},
                       {"LocalizedValues", Shape::Map(Shape::Scalar())},
                       {"Options", Shape::List(Shape::Scalar())},
                       {"Packages", Shape::List(Shape::Record({{"Name", Shape::Scalar()},
                                                               {"Expiry", Shape::Scalar()},
                                                               {"DaysLeft", Shape::Integer(INT_MIN, INT_MAX)}}))}});
    if (auto problem = shape.ProblemWith(document, "the server's description"))
        return problem;
    // Pictures are found by name in the program's own folder, never elsewhere.
    for (const char* picture : {"Picture", "Logo"})
    {
        // After the shape check this is a text or null, and null reads as an empty name, so a
        // description without pictures passes.
        const std::string name = document[picture].asString();
        // "logo.png" passes, while "img/logo.png" and ".." are refused.
        if (name.find('/') != std::string::npos || name == "..")
            return Sentence("the \"" + std::string(picture) + "\" of the server's description is not a picture's name");
    }
    return std::nullopt;
}

std::optional<std::string> ProblemWithDisk(const Json::Value& document)
{
    // The figures may have any names, but each must have a value: a null one is reported as not a
    // whole number.
    static const Shape shape = Shape::Map(Kilobytes());
    return shape.ProblemWith(document, "the disk figures");
}

std::optional<std::string> ProblemWithConsumables(const Json::Value& document)
{
    static const Shape consumable = Shape::Record({{"name", Shape::Scalar()},
                                                   // Below 0 a level says that its unit is off.
                                                   {"Percentage", Shape::Integer(INT_MIN, INT_MAX)}});
    // Both lists are optional; a missing one is null, and the loops below run over null as over an
    // empty list.
    static const Shape device = Shape::Record({{"Toners", Shape::List(consumable)}, {"Trays", Shape::List(consumable)}});
    static const Shape shape = Shape::Record({{"Devices", Shape::List(device)}});
    if (auto problem = shape.ProblemWith(document, "the consumables"))
        return problem;
    // Each member of a level is sent on as a text or as a whole number.
    for (const Json::Value& device : document["Devices"])
        for (const char* list : {"Toners", "Trays"})
            for (const Json::Value& entry : device[list])
                for (const std::string& name : entry.getMemberNames())
                {
                    // This visits every member, also those that the shape above does not name and
                    // therefore let through.
                    const Json::Value& value = entry[name];
                    // The size is tested on the double, which any number converts to, whereas
                    // asInt() would throw for one out of range. 3000000000 is refused, being above
                    // INT_MAX, 2147483647.
                    const bool whole = value.isNumeric() && std::fabs(value.asDouble()) <= INT_MAX;
                    if (!value.isString() && !value.isNull() && !value.isBool() && !whole)
                        return Sentence("the \"" + name + "\" of a consumable is neither a text nor a whole number");
                }
    return std::nullopt;
}

std::optional<std::string> ProblemWithSetup(const Json::Value& document)
{
    // No member is required, so an empty object is a valid setup.
    static const Shape shape = Shape::Record({{"Complete", Shape::Flag()},
                                              {"ShowWarning", Shape::Flag()},
                                              {"Location", Shape::Scalar()},
                                              {"Contact", Shape::Scalar()}});
    return shape.ProblemWith(document, "the setup");
}

std::optional<std::string> ProblemWithSummary(const Json::Value& document)
{
    // A Shape cannot contain itself, so the nested sections are left open here as Any and followed
    // by ProblemWithNode().
    static const Shape shape = Shape::Record({{"Sections", Shape::List(Shape::Any())}});
    constexpr auto where = "the setup summary";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    const Json::Value& sections = document["Sections"];
    // Each level adds its position to the words, so a problem deep down reads "Entry 2 of entry 1
    // of the setup summary".
    for (Json::ArrayIndex i = 0; i < sections.size(); ++i)
        if (auto problem = ProblemWithNode(sections[i], EntryOf(i, where), 0))
            return problem;
    return std::nullopt;
}

std::optional<std::string> ProblemWithUpdates(const Json::Value& document)
{
    static const Shape package = Shape::Record({{"Name", Shape::Scalar()},
                                                {"Version", Shape::Scalar()},
                                                {"Date", Shape::Scalar()},
                                                {"Description", Shape::Scalar()}});
    // One less than INT_MAX, so that the number after the last one still fits an int.
    static const Shape shape = Shape::Record({{"LastNumber", Shape::Integer(0, INT_MAX - 1)},
                                              {"LastCheck", Shape::Scalar()},
                                              {"Updates", Shape::List(package)},
                                              {"Patches", Shape::List(package)},
                                              {"History", Shape::List(package)}});
    return shape.ProblemWith(document, "the updates");
}

std::optional<std::string> ProblemWithJobLog(const Json::Value& document)
{
    static const Shape entry = Shape::Record(
        {{"Values", Shape::Map(Shape::Scalar())}, {"Ranges", Shape::List(Shape::Map(Shape::Scalar()))}});
    static const Shape shape =
        Shape::Record({{"Entries", Shape::List(entry)}, {"JobsLogged", Shape::Integer(0, LLONG_MAX)}});
    constexpr auto where = "the job log";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    const Json::Value& entries = document["Entries"];
    // Scalar sets no bound on a number, so the values of each entry are gone through once more for
    // their size. The sentence names the entry and not the member.
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i)
        for (const Json::Value& value : entries[i]["Values"])
            if (!FitsWhole(value))
                return Sentence(EntryOf(i, where) + " holds a number too large for a job");
    return std::nullopt;
}

std::optional<std::string> ProblemWithSpotPrinter(const Json::Value& document)
{
    static const Shape shape = Shape::Record(
        {{"hold", Shape::Flag()}, {"problem", Shape::Scalar()}, {"outcome", Shape::Scalar()}});
    return shape.ProblemWith(document, "the measuring pages' printer");
}

std::optional<std::string> ProblemWithSpotPrintJobs(const Json::Value& document)
{
    // The document is itself a list, so an empty one passes, as does a job without a state.
    static const Shape shape = Shape::List(Shape::Record({{"state", Shape::Scalar()}}));
    return shape.ProblemWith(document, "the measuring pages' jobs");
}

std::optional<std::string> ProblemWithSpotJobProperties(const Json::Value& document)
{
    // The names are left open; each value must be a text, a number or a flag, and null is refused.
    static const Shape shape = Shape::Map(Shape::Scalar());
    return shape.ProblemWith(document, "the spot colours' job settings");
}
