#pragma once

// The size catalogue as the server keeps it: document "sizeCatalog" holds {"widthBased", "hideUnpublished",
// "sizes": [{"name", "key", "size", "feedEdge", "published", "custom", "id"}], "nextSizeId"}, and
// "sizeCatalog.factory" the factory set in the same form. A custom size's "id" stays through its renames; the
// next custom size takes "nextSizeId", so that no id comes back after its size was deleted.

#include <orvane/managers/SubstrateSizeManager.h>

#include <json/value.h>

#include <optional>

namespace SizeDocument
{
constexpr auto Catalog = "sizeCatalog";
constexpr auto Factory = "sizeCatalog.factory";
} // namespace SizeDocument

/// The page sizes that the printer takes, in points.
struct PageSizeRange
{
    double minWidth = 0;
    double maxWidth = 0;
    double minHeight = 0;
    double maxHeight = 0;
};

/// Width and height in points, read from "612 792" or "\"612 792\"" whatever the locale.
struct SizePoints
{
    double width = 0;
    double height = 0;
};
std::optional<SizePoints> ParseSizeText(const wxString& text);
/// "612 792", or "612.5 792" with at most two decimals, whatever the locale.
wxString SizeTextOf(const SizePoints& points);

/// Whether a custom size of those points may be stored; a width-based catalogue ignores the height.
bool FitsRange(const SizePoints& points, const PageSizeRange& range, bool widthBased);
/// A name of 1 to 64 characters, not blank, without a slash, backslash or control character.
bool IsAcceptableSizeName(const wxString& name);
/// Names that size values of job settings use for themselves.
bool IsReservedSizeName(const wxString& name);

/// The largest id of a custom size: what every JSON reader keeps exact.
constexpr std::int64_t LargestSizeId = std::int64_t{1} << 53;
/// A custom size's id, or 0 where it has none that is a whole number of 1 to LargestSizeId.
std::int64_t SizeIdOf(const Json::Value& entry);
/// Gives each custom size of a catalogue document that has no id of its own (none, one that is not an id, or
/// one that an earlier size has) the next one of the document, and sets "nextSizeId" above every id. An older
/// catalogue, a restored one and a damaged one are read alike through it. Whether any size was given one.
bool GiveEachCustomSizeAnId(Json::Value& document);
SubstrateSizeData SizeOf(const Json::Value& entry);
Json::Value EntryOf(const SubstrateSizeData& size);
std::vector<SubstrateSizeData> SizesOf(const Json::Value& document);
Json::Value DocumentSizesOf(const std::vector<SubstrateSizeData>& sizes);
