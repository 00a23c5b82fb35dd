/*
 * Judges page sizes in two stages, and returns a sentence on the first problem met, or nothing
 * where all is well. The first stage looks at JSON alone: ProblemWithSizeCatalog() checks the
 * outer shape and hands each entry to ProblemWithSize(). The second takes sizes already made into
 * records and holds them against a SizeCatalogModel, which SizeCatalogModelOf() gathers from the
 * store. ProblemWithSizeCatalogOn() joins the two for a document, and relies on the first stage
 * having passed. Nothing here changes the store or the sizes.
 */
#include "server/managers/sizes/SizeCatalogRules.h"

#include "server/HalvoServer.h"
#include "server/managers/DocumentShape.h"

#include <orvane/appdata/JsonUtil.h>

#include <algorithm>
#include <set>

namespace
{

constexpr auto Sizes = "the sizes";
constexpr auto CapabilitiesKey = "capabilities";
// In the order least width, largest width, least height, largest height. At 72 points to the inch
// this is 2 to 13 inches of width by 2 to 19 inches of height.
constexpr PageSizeRange DefaultRange{144, 936, 144, 1368};

std::string Named(const SubstrateSizeData& size)
{
    return NamedOr("the size", JsonOf(size.name), "a size");
}

/// Names as the catalogue compares them: in any letter case.
wxString FoldedName(const wxString& name)
{
    return name.Lower();
}

// Compares by the text that would be stored, so "612 792" and "612.004 792.00" are the same size.
// A text that does not parse equals nothing, not even itself.
bool SamePoints(const wxString& one, const wxString& other)
{
    const auto first = ParseSizeText(one);
    const auto second = ParseSizeText(other);
    return first && second && SizeTextOf(*first) == SizeTextOf(*second);
}

} // namespace

std::optional<std::string> ProblemWithSize(const Json::Value& entry, Json::ArrayIndex index)
{
    static const Shape shape = Shape::Record({Needed("name", Shape::Text()),
                                              Needed("size", Shape::Text()),
                                              {"key", Shape::Text()},
                                              {"feedEdge", Shape::Text()},
                                              {"published", Shape::Flag()},
                                              {"custom", Shape::Flag()}});
    // The name is wanted for the problem texts before the shape check has run, so it is looked up
    // only where the entry is an object; any other entry is named by its place in the list.
    const std::string which = NamedOr("the size", entry.isObject() ? entry["name"] : Json::Value(), EntryOf(index, Sizes));
    if (auto problem = shape.ProblemWith(entry, which))
        return problem;
    // These checks come before SizeOf() makes strings of the members, so that what follows judges
    // the text that was really there.
    for (const char* member : {"name", "key"})
    {
        if (auto problem = IllFormedText(entry, member, which))
            return problem;
    }
    const SubstrateSizeData size = SizeOf(entry);
    if (!IsAcceptableSizeName(size.name))
        return Sentence(which + " has a name that the size dialog does not take");
    // The text as it stands: a width too small to be written is none the less a width.
    const auto points = ParseSizeText(TextOf(entry["size"]));
    // A height of 0 passes, since a size of a width-based catalogue has none: "612 0" is taken
    // here, "0 792" is not. Whether the height suits the server is left to FitsRange().
    if (!points || points->width <= 0 || points->height < 0)
        return Sentence(which + " has no width and height in points");
    if (size.feedEdge != "LongEdge" && size.feedEdge != "ShortEdge")
        return Sentence(which + " is fed by neither its long nor its short edge");
    if (!size.custom && size.key.empty())
        return Sentence(which + " is a factory size without a key");
    return std::nullopt;
}

std::optional<std::string> ProblemWithSizeCatalog(const Json::Value& document)
{
    static const Shape shape = Shape::Record({{"widthBased", Shape::Flag()},
                                              {"hideUnpublished", Shape::Flag()},
                                              {"sizes", Shape::List(Shape::Any())}});
    if (auto problem = shape.ProblemWith(document, "the size catalogue"))
        return problem;

    const Json::Value& sizes = document["sizes"];
    if (sizes.size() > MostSizes)
        return Sentence("the size catalogue holds more than " + std::to_string(MostSizes) + " sizes");
    // Holds the folded names seen so far, so "Letter" and "LETTER" count as one name and the
    // second is refused.
    std::set<wxString> names;
    for (Json::ArrayIndex i = 0; i < sizes.size(); ++i)
    {
        if (auto problem = ProblemWithSize(sizes[i], i))
            return problem;
        if (!names.insert(FoldedName(TextOf(sizes[i]["name"]))).second)
            return Sentence(NamedOr("the size", sizes[i]["name"], EntryOf(i, Sizes)) + " is there twice");
    }
    return std::nullopt;
}

PageSizeRange PageSizeRangeOf(const Json::Value& range)
{
    // One wrong bound gives up the whole range: [144, 936, 144] or a list with a text in it yields
    // DefaultRange, not a mixture of both.
    if (!range.isArray() || range.size() != 4 ||
        !std::ranges::all_of(range, [](const Json::Value& bound) { return bound.isNumeric(); }))
        return DefaultRange;
    return {range[0].asDouble(), range[1].asDouble(), range[2].asDouble(), range[3].asDouble()};
}

SizeCatalogModel SizeCatalogModelOf(const Store& store)
{
    // The switch is the server's even where its catalogue is damaged, which is what a restore is there to mend.
    const auto held = store.GetBlob(SizeDocument::Catalog);
    // A missing catalogue and one that does not parse both end as nothing here, and the switch
    // below is then false.
    const auto catalog = held ? ParseJson(*held) : std::nullopt;
    return {PageSizeRangeOf(JsonUtil::Member(store.Get(CapabilitiesKey), "PageSizeRange")),
            catalog && catalog->isObject() && (*catalog)["widthBased"].asBool(),
            SizesOf(store.Get(SizeDocument::Factory))};
}

std::optional<std::string> ProblemWithSizeOn(const SizeCatalogModel& model, const SubstrateSizeData& size)
{
    if (size.custom)
    {
        // The reserved names matter for custom sizes alone; a factory size is held to the server's
        // own record further down, name included.
        if (IsReservedSizeName(size.name))
            return "The name of " + Named(size) + " is kept for the server's own use.";
        const auto points = ParseSizeText(size.dimensions);
        if (!points || !FitsRange(*points, model.range, model.widthBased))
            return Sentence(Named(size) + " is not within the sizes that this server prints");
        return std::nullopt;
    }
    if (model.factory.empty())
        return std::nullopt;
    // A factory size is known by its key, not by its name, so that a changed name is reported as a
    // change and not as an unknown size.
    const auto own = std::ranges::find(model.factory, size.key, &SubstrateSizeData::key);
    if (own == model.factory.end())
        return Sentence(Named(size) + " is no factory size of this server");
    // Names must match to the letter here, while the points may be written differently. The
    // message uses the server's name for the size, since the one brought along may be what
    // differs.
    if (own->name != size.name || !SamePoints(own->dimensions, size.dimensions) || own->feedEdge != size.feedEdge)
        return Sentence(NamedOr("the factory size", JsonOf(own->name), "a factory size") +
                        " is not as this server has it: only whether it is published may change");
    return std::nullopt;
}

std::optional<std::string> ProblemWithSizesOn(const SizeCatalogModel& model, const std::vector<SubstrateSizeData>& sizes)
{
    if (sizes.size() > MostSizes)
        return Sentence("the size catalogue would hold more than " + std::to_string(MostSizes) + " sizes");
    std::set<wxString> names;
    for (const SubstrateSizeData& size : sizes)
    {
        // Each size is judged by itself before its name is compared with the earlier ones, so a
        // size with both faults is reported for its own.
        if (auto problem = ProblemWithSizeOn(model, size))
            return problem;
        if (!names.insert(FoldedName(size.name)).second)
            return Sentence(Named(size) + " is there twice");
    }
    // An empty list has no published size either, so an empty catalogue is refused by this line.
    if (std::ranges::none_of(sizes, &SubstrateSizeData::published))
        return Sentence("the size catalogue has no published size");
    return std::nullopt;
}

std::optional<std::string> ProblemWithSizeCatalogOn(const Store& store, const Json::Value& document)
{
    if (!document.isObject())
        return std::nullopt; // ProblemWithSizeCatalog()'s to tell
    const SizeCatalogModel model = SizeCatalogModelOf(store);
    // A document without the switch counts as not width-based. This comes before the sizes are
    // judged, because a wrong kind of catalogue would otherwise be reported as a single size out
    // of range.
    if (document["widthBased"].asBool() != model.widthBased)
        return model.widthBased ? "The size catalogue gives its sizes a height, where this server's have a width alone."
                                : "The size catalogue gives its sizes a width alone, where this server's have a height too.";
    return ProblemWithSizesOn(model, SizesOf(document));
}
