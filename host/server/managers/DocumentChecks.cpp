/*
 * Finds the rule for a stored document by its key and runs it. RuleOf() looks first among the
 * control bar keys, whose middle part varies, and then in a table of fixed keys and prefixes.
 * ProblemWithDocument() needs the document alone; ProblemWithDocumentOn() runs the same check and
 * then, for a few keys, a second rule that also sees the store. An empty answer means that no rule
 * objects, which includes a key that has no rule.
 */
#include "server/managers/DocumentChecks.h"

#include "server/GeneralState.h"
#include "server/managers/GeneralRules.h"
#include "server/managers/ServerSettingsRules.h"
#include "server/managers/colorsetup/ColorSetupRules.h"
#include "server/managers/controlbars/BarRules.h"
#include "server/managers/fonts/FontRules.h"
#include "server/managers/profiles/ProfileRules.h"
#include "server/managers/sizes/SizeCatalogRules.h"
#include "server/managers/spotcolors/SpotColorRules.h"
#include "server/managers/users/UserRules.h"
#include "server/managers/workflows/WorkflowRules.h"

#include <algorithm>
#include <iterator>

namespace
{

using Rule = std::optional<std::string> (*)(const Json::Value&);

/// A key, or with `prefix` every key that begins with it.
struct Checked
{
    const char* key;
    // Answers nothing for a document that fits, else the sentence to show.
    Rule rule;
    bool prefix = false;
};

// Each document that a manager reads, by the rules of that manager. Keys that are not here (blobs, the
// print log, the capabilities) are the server's own.
constexpr Checked Documents[] = {
    {"sizeCatalog", ProblemWithSizeCatalog},
    {"sizeCatalog.factory", ProblemWithSizeCatalog},
    {"fonts", ProblemWithFonts},
    {"users", ProblemWithUsers},
    {"virtualPrinters", ProblemWithPrinters},
    {"jobDefaults", ProblemWithJobDefaults},
    {"jobPresets", ProblemWithJobPresets},
    {"preflight", ProblemWithPreflight},
    {"workflows", ProblemWithWorkflows},
    {"ipds.default", ProblemWithIpdsDefault},
    {"ipds.trace", ProblemWithIpdsTrace},
    {"job-properties", ProblemWithJobProperties},
    {"profiles", ProblemWithProfileCatalog},
    {"colorSetup", ProblemWithColorSetup},
    {"halftone", ProblemWithHalftone},
    {"halftoneFactory", ProblemWithHalftone},
    {"trapping", ProblemWithTrapping},
    {"trappingFactory", ProblemWithTrapping},
    {"progressives", ProblemWithProgressives},
    {"progressivesFactory", ProblemWithProgressives},
    {"calibration", ProblemWithCalibration},
    {"pigmo", ProblemWithPigmo},
    {"spotColors", ProblemWithSpotGroups},
    {"specialityColors", ProblemWithSpotGroups},
    {"spotColors/colours/", ProblemWithSpotColours, true},
    {"specialityColors/colours/", ProblemWithSpotColours, true},
    {"trayAlignment", ProblemWithTrayAlignment},
    {"vdpResources", ProblemWithRecordList},
    {"imageEnhance", ProblemWithRecordList},
    {"paperCatalog", ProblemWithRecordList},
    {"paper", ProblemWithPaper},
    {GeneralDocument::Description, ProblemWithDescription},
    {GeneralDocument::Disk, ProblemWithDisk},
    {GeneralDocument::Consumables, ProblemWithConsumables},
    {GeneralDocument::Setup, ProblemWithSetup},
    {GeneralDocument::Summary, ProblemWithSummary},
    {GeneralDocument::Updates, ProblemWithUpdates},
    {"jobLog", ProblemWithJobLog},
    {"spotPrinter", ProblemWithSpotPrinter},
    {"spotPrintJobs", ProblemWithSpotPrintJobs},
    {"spotJobProperties", ProblemWithSpotJobProperties},
};

/// "controlBars.<kind>" is a bar set's index, "controlBars.<kind>/bar/<name>" one of its bars.
using RuleOn = std::optional<std::string> (*)(const Store&, const Json::Value&);

/// The documents that are also judged against the server that is to hold them.
constexpr std::pair<const char*, RuleOn> DocumentsOnTheServer[] = {
    {"sizeCatalog", ProblemWithSizeCatalogOn},
    {"halftone", ProblemWithHalftoneOn},
    {"virtualPrinters", ProblemWithPrintersOn},
};

// Tells three cases apart by the first slash: "controlBars.x" is an index, "controlBars.x/bar/y"
// is a bar, and "controlBars.x/other" has no rule.
std::optional<Rule> ControlBarRule(const std::string& key)
{
    constexpr std::string_view prefix = "controlBars.";
    if (!key.starts_with(prefix))
        return std::nullopt;
    const auto slash = key.find('/');
    if (slash == std::string::npos)
        return ProblemWithBarIndex;
    // compare() stops at the end of the key, so a key that ends soon after the slash is simply
    // unequal and nothing is read past it.
    if (key.compare(slash, 5, "/bar/") == 0)
        return ProblemWithBar;
    return std::nullopt;
}

std::optional<Rule> RuleOf(const std::string& key)
{
    if (const auto bar = ControlBarRule(key))
        return bar;
    const auto found = std::ranges::find_if(Documents, [&](const Checked& checked) {
        // An exact entry does not cover longer keys: "spotColors/colours/7" passes by "spotColors"
        // and is found by the prefix entry "spotColors/colours/". A new family of keys therefore
        // needs an entry with `prefix` set.
        return checked.prefix ? key.starts_with(checked.key) : key == checked.key;
    });
    if (found == std::end(Documents))
        return std::nullopt;
    return found->rule;
}

} // namespace

std::optional<std::string> ProblemWithDocument(const std::string& key, const Json::Value& document)
{
    const auto rule = RuleOf(key);
    return rule ? (*rule)(document) : std::nullopt;
}

std::optional<std::string> ProblemWithDocumentOn(const Store& store, const std::string& key, const Json::Value& document)
{
    // The plain rule must come first: the rules below are then given only a document whose parts
    // already have the kinds that it asks for.
    if (auto problem = ProblemWithDocument(key, document))
        return problem;
    for (const auto& [checked, rule] : DocumentsOnTheServer)
    {
        // `key` is a std::string, so this compares the text and not the pointers. Each key stands
        // in the table once, so returning at the first match skips no other rule.
        if (key == checked)
            return rule(store, document);
    }
    return std::nullopt;
}
