/*
 * Tells whether the workflow managers' JSON documents fit, answering with a sentence for the first
 * problem found or with nothing. Apart from the count of printers, each document is first held
 * against a Shape, a static built at the first call. Names are looked at only after that, since
 * those steps read members whose types the shape has settled. The count of printers is a check of
 * its own, which also reads the store.
 */
#include "server/managers/workflows/WorkflowRules.h"

#include "server/managers/DocumentShape.h"

#include "server/Store.h"

#include <orvane/appdata/JsonUtil.h>
#include <orvane/framework/Utf8.h>
#include <orvane/managers/VirtualPrinterData.h>

#include <wx/string.h>

#include <algorithm>
#include <climits>
#include <set>

namespace
{

constexpr auto CapabilitiesKey = "capabilities";

/// As long as the printer dialog lets a name and a description be, in characters.
constexpr size_t LongestPrinterName = 64;
constexpr size_t LongestPrinterDescription = 255;
/// The names of the server's own queues, which the printer dialog keeps for them in any letter case.
constexpr const char* QueueNames[] = {"Hold", "Print", "Direct", "Sequential"};
/// What a printer's record without a kind is read as.
constexpr int UnsaidKind = 5;

/// Settings are pairs of key and value.
Shape Settings()
{
    // Plain values in a list of lists, such as [["copies", "2"], ["duplex", "on"]]; a record in
    // place of a value does not fit.
    return Shape::List(Shape::List(Shape::Scalar()));
}

} // namespace

// "Office_2" passes. "Office 2" fails on the blank and "HOLD" on the comparison without regard to
// case, while "Hold2" passes, as the whole name has to match a queue's.
bool IsPrinterName(const std::string& name)
{
    if (name.empty() || name.size() > LongestPrinterName)
        return false;
    // isalnum() takes only EOF and the values of unsigned char, and a byte of a multi-byte UTF-8
    // character is negative where char is signed, hence the cast.
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    const wxString text = wxString::FromUTF8(name);
    return std::ranges::none_of(QueueNames, [&](const char* queue) { return text.IsSameAs(queue, false); });
}

// Blanks around a name are removed only for the test: " A " is a name, "   " is not. The name
// itself is not changed.
bool IsPresetName(const std::string& name)
{
    return IsWellFormedUtf8(name) && !wxString::FromUTF8(name).Strip(wxString::both).empty();
}

std::optional<std::string> ProblemWithPrinters(const Json::Value& document)
{
    // Only the name is marked as needed, so the code that reads a printer has to cope with absent
    // fields: an absent "locked" reads as false, and an absent "kind" is counted as UnsaidKind.
    // "kind" is held to the range of an int because asInt() throws beyond it.
    static const Shape printer = Shape::Record({Needed("name", Shape::Text()),
                                                {"kind", Shape::Integer(0, INT_MAX)},
                                                {"ipds", Shape::Flag()},
                                                {"locked", Shape::Flag()},
                                                {"queueEditable", Shape::Flag()},
                                                {"markedForDelete", Shape::Flag()},
                                                {"published", Shape::Flag()},
                                                {"allowOverride", Shape::Flag()},
                                                {"action", Shape::Scalar()},
                                                {"comments", Shape::Scalar()},
                                                {"properties", Settings()},
                                                {"lockedKeys", Shape::List(Shape::Scalar())},
                                                {"imposition", Settings()},
                                                {"rules", Shape::Text()}});
    static const Shape shape = Shape::Record({{"printers", Shape::List(printer)}});
    constexpr auto where = "the virtual printers";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    const Json::Value& printers = document["printers"];
    if (auto problem = UnnamedOrRepeated(printers, "name", "the printer", where))
        return problem;
    for (Json::ArrayIndex i = 0; i < printers.size(); ++i)
    {
        // The server's own queues keep the names that it gives them.
        const Json::Value& name = printers[i]["name"];
        const std::string which = NamedOr("the printer", name, EntryOf(i, where));
        if (auto problem = IllFormedText(printers[i], "name", which))
            return problem;
        // "locked" decides whose name it is: a locked entry may be called "Hold", an entry without
        // the flag may not.
        if (!printers[i]["locked"].asBool() && !IsPrinterName(name.asString()))
            return Sentence(which + " has a name that the printer dialog does not take");
        const Json::Value& comments = printers[i]["comments"];
        if (comments.isString())
        {
            // Has to come before the length is taken: wxString::FromUTF8() gives an empty string
            // for malformed bytes, and a length of 0 would pass however long the text.
            if (auto problem = IllFormedText(printers[i], "comments", which))
                return problem;
            // Counted in characters, not bytes: 255 times "é" is 510 bytes and fits, one more does
            // not.
            if (wxString::FromUTF8(comments.asString()).length() > LongestPrinterDescription)
                return Sentence(which + " has a description of more than " +
                                std::to_string(LongestPrinterDescription) + " characters");
        }
    }
    return std::nullopt;
}

// Takes the entries to be records whose kinds fit an int, as ProblemWithPrinters() makes sure, so
// that check has to come first: on other entries get() or asInt() can throw.
std::optional<std::string> ProblemWithPrintersOn(const Store& store, const Json::Value& document)
{
    if (!document.isObject())
        return std::nullopt; // ProblemWithPrinters()'s to tell
    const Json::Value capabilities = store.Get(CapabilitiesKey);
    const Json::Value& limit = JsonUtil::Member(capabilities, PrinterLimitCapability);
    // No bound follows from an absent capability, from 0 or less, or from a value that is not a
    // whole number, such as the text "25".
    if (!limit.isIntegral() || limit.asInt64() <= 0)
        return std::nullopt;
    // Goes by "kind", where the check of names goes by "locked".
    const auto count = std::ranges::count_if(document["printers"], [](const Json::Value& printer) {
        // The server's own queues do not count towards the bound.
        return printer.get("kind", UnsaidKind).asInt() != int(enumJobQueue::DefaultQueue);
    });
    // With a limit of 10, ten printers beside the server's own queues pass and an eleventh is
    // refused.
    if (count <= limit.asInt64())
        return std::nullopt;
    return "The virtual printers are " + std::to_string(count) + ", where this server keeps at most " +
           std::to_string(limit.asInt64()) + ".";
}

// Settled by the shape alone; "factoryColors" is taken in whatever form it comes.
std::optional<std::string> ProblemWithJobDefaults(const Json::Value& document)
{
    static const Shape shape = Shape::Record({{"properties", Settings()},
                                              {"locked", Shape::List(Shape::Scalar())},
                                              {"imposition", Settings()},
                                              {"action", Shape::Scalar()},
                                              {"comments", Shape::Scalar()},
                                              {"allowOverride", Shape::Flag()},
                                              {"outputProfiles", Settings()},
                                              {"factoryColors", Shape::Any()}});
    return shape.ProblemWith(document, "the default job settings");
}

std::optional<std::string> ProblemWithJobPresets(const Json::Value& document)
{
    static const Shape shape = Shape::List(Shape::Record({Needed("name", Shape::Text()),
                                                          {"properties", Settings()},
                                                          {"locked", Shape::List(Shape::Scalar())}}));
    constexpr auto where = "the job presets";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    if (auto problem = UnnamedOrRepeated(document, "name", "the preset", where))
        return problem;
    for (Json::ArrayIndex i = 0; i < document.size(); ++i)
    {
        const std::string which = NamedOr("the preset", document[i]["name"], EntryOf(i, where));
        if (auto problem = IllFormedText(document[i], "name", which))
            return problem;
        // Catches names of blanks alone. The message gives the entry by its place in the list,
        // since such a name would show nothing to find it by.
        if (!IsPresetName(document[i]["name"].asString()))
            return Sentence(EntryOf(i, where) + " has no name");
    }
    return std::nullopt;
}

std::optional<std::string> ProblemWithPreflight(const Json::Value& document)
{
    static const Shape preset = Shape::Record({Needed("name", Shape::Text()), {"rules", Settings()}});
    static const Shape shape = Shape::Record({{"default", Shape::Text()},
                                              {"presets", Shape::List(preset)},
                                              {"pdfProfiles", Settings()}});
    constexpr auto where = "the preflight presets";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    return UnnamedOrRepeated(document["presets"], "name", "the preset", where);
}

std::optional<std::string> ProblemWithWorkflows(const Json::Value& document)
{
    static const Shape shape = Shape::Record(
        {{"quickSets", Shape::List(Shape::Scalar())},
         {"prelynRules", Settings()},
         {"routa", Shape::List(Shape::Record({{"id", Shape::Scalar()}, {"name", Shape::Scalar()}}))}});
    return shape.ProblemWith(document, "the workflows");
}

std::optional<std::string> ProblemWithIpdsDefault(const Json::Value& document)
{
    static const Shape shape = Shape::Record({{"name", Shape::Scalar()}});
    return shape.ProblemWith(document, "the default IPDS printer");
}

std::optional<std::string> ProblemWithIpdsTrace(const Json::Value& document)
{
    // One shape serves the traces and the samples alike. The id is the one field that a capture
    // cannot do without, and it may be negative.
    static const Shape capture = Shape::Record({Needed("id", Shape::Integer(INT_MIN, INT_MAX)),
                                                {"name", Shape::Scalar()},
                                                {"date", Shape::Scalar()},
                                                {"content", Shape::Scalar()}});
    // The two counters stop one short of INT_MAX, so that adding 1 to an accepted value still fits
    // an int: with 32 bits, 2147483646 becomes 2147483647.
    static const Shape shape = Shape::Record({{"trace", Shape::Flag()},
                                              {"log", Shape::Flag()},
                                              {"nextId", Shape::Integer(0, INT_MAX - 1)},
                                              {"restarts", Shape::Integer(0, INT_MAX - 1)},
                                              {"started", Shape::Scalar()},
                                              {"traces", Shape::List(capture)},
                                              {"samples", Shape::List(capture)}});
    return shape.ProblemWith(document, "the IPDS traces");
}

std::optional<std::string> ProblemWithJobProperties(const Json::Value& document)
{
    // "Display" is a map and not a record: its member names are free and only their values are
    // checked.
    static const Shape shape = Shape::List(Shape::Record({Needed("Key", Shape::Scalar()),
                                                          {"Label", Shape::Scalar()},
                                                          {"Default", Shape::Scalar()},
                                                          {"Choices", Shape::List(Shape::Scalar())},
                                                          {"Display", Shape::Map(Shape::Scalar())}}));
    return shape.ProblemWith(document, "the job settings that the server offers");
}
