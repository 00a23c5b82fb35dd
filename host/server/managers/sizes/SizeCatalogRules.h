#pragma once

// What a size catalogue may hold, for every door into it: the size dialog's manager calls, a file's import or
// drop, and a restore. The first two rules judge a document alone, as the store does as it reads; the others
// judge sizes against the server that is to hold them.

#include "server/managers/sizes/SizeRecords.h"

#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

class Store;

/// The most sizes that a catalogue holds: as many as its file may bring.
constexpr size_t MostSizes = 10000;

/// Why `entry`, size `index` of a list, is no size as the size dialog would make it: a name that the dialog
/// takes, a width and height in points, a feed edge that is one of the two, and a key for a factory size.
std::optional<std::string> ProblemWithSize(const Json::Value& entry, Json::ArrayIndex index);

/// What the size catalogue takes as its document "sizeCatalog" or "sizeCatalog.factory": its switches and
/// at most MostSizes sizes, each name once. The ids of custom sizes and "nextSizeId" are not judged: whatever
/// they hold, none, a repeat or no number, the catalogue gives new ones as it reads (GiveEachCustomSizeAnId()).
std::optional<std::string> ProblemWithSizeCatalog(const Json::Value& document);

/// What a server makes of the sizes in its catalogue: the range of its printer, whether a size has a width
/// alone, and its own factory sizes.
struct SizeCatalogModel
{
    PageSizeRange range;
    bool widthBased = false;
    /// None known (a server whose factory set is damaged) leaves its factory sizes unjudged.
    std::vector<SubstrateSizeData> factory;
};

/// The server's model as `store` holds it: its capabilities, its catalogue's switch and its factory set.
SizeCatalogModel SizeCatalogModelOf(const Store& store);

/// The range of the capability "PageSizeRange": [least width, largest width, least height, largest height].
PageSizeRange PageSizeRangeOf(const Json::Value& capability);

/// Why `size` may not stand in a catalogue of `model`: a custom size within the printer's range, of a name
/// that the server keeps for none of its own uses; a factory size as the factory set has it, but for whether
/// it is published.
std::optional<std::string> ProblemWithSizeOn(const SizeCatalogModel& model, const SubstrateSizeData& size);

/// Why `sizes` may not be the whole catalogue of `model`: each size as ProblemWithSizeOn() says, each name
/// once in any letter case, at most MostSizes of them and at least one published.
std::optional<std::string> ProblemWithSizesOn(const SizeCatalogModel& model, const std::vector<SubstrateSizeData>& sizes);

/// Why `document` may not become the catalogue "sizeCatalog" of the server that `store` is, once it passes
/// ProblemWithSizeCatalog(): what a restore asks before it writes it.
std::optional<std::string> ProblemWithSizeCatalogOn(const Store& store, const Json::Value& document);
