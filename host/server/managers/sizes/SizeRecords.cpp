/*
 * Turns the sizes of a catalogue document into SubstrateSizeData records and back, and holds the
 * basic rules on their texts, names and ids. Reading goes from SizesOf() through SizeOf(), which
 * brings the dimensions into one written form by way of ParseSizeText() and SizeTextOf(); writing
 * goes from DocumentSizesOf() through EntryOf(). GiveEachCustomSizeAnId() works on the JSON
 * itself, and SizeIdOf() decides for it and for SizeOf() alike what counts as an id.
 */
#include "server/managers/sizes/SizeRecords.h"

#include "server/HalvoServer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

constexpr size_t LongestName = 64;
constexpr int Decimals = 2;

// The whole text must be one finite number with a point as decimal sign: "612pt", "inf" and an
// empty text give nothing.
std::optional<double> NumberOf(const wxString& text)
{
    double number = 0;
    if (text.empty() || !text.ToCDouble(&number) || !std::isfinite(number))
        return std::nullopt;
    // Minus zero is zero, and is written so.
    return number + 0.0;
}

wxString PointsTextOf(double points)
{
    wxString text = wxString::FromCDouble(points, Decimals);
    // Zeros are stripped only after a decimal point, or "600" would shrink to "6". "612.50"
    // becomes "612.5", and "700.00" becomes "700." and then "700".
    if (text.Contains('.'))
    {
        text.Trim().erase(text.find_last_not_of('0') + 1);
        if (text.EndsWith('.'))
            text.RemoveLast();
    }
    return text;
}

} // namespace

std::optional<SizePoints> ParseSizeText(const wxString& text)
{
    wxString bare = text;
    if (bare.length() >= 2 && bare.StartsWith('"') && bare.EndsWith('"'))
        bare = bare.Mid(1, bare.length() - 2);
    // Exactly one space parts width from height, so "612 792" parses but "612  792" and "612" do
    // not. Signs and ranges are not looked at here: "-1 5" parses, and the caller has to judge it.
    if (bare.Freq(' ') != 1)
        return std::nullopt;
    const auto width = NumberOf(bare.BeforeFirst(' '));
    const auto height = NumberOf(bare.AfterFirst(' '));
    if (!width || !height)
        return std::nullopt;
    return SizePoints{*width, *height};
}

wxString SizeTextOf(const SizePoints& points)
{
    return PointsTextOf(points.width) + ' ' + PointsTextOf(points.height);
}

bool FitsRange(const SizePoints& points, const PageSizeRange& range, bool widthBased)
{
    // Two decimals are what is stored, so a value that rounds onto a bound is in range.
    const auto within = [](double value, double low, double high) {
        // With a largest width of 936, a width of 936.004 rounds to 936 and fits, while 936.006
        // rounds to 936.01 and does not. The bounds are rounded in the same way.
        const double rounded = std::round(value * 100) / 100;
        return rounded >= std::round(low * 100) / 100 && rounded <= std::round(high * 100) / 100;
    };
    if (!within(points.width, range.minWidth, range.maxWidth))
        return false;
    // A width-based catalogue takes a height of 0 or one within the range; any other height is
    // still refused.
    return widthBased ? points.height == 0 || within(points.height, range.minHeight, range.maxHeight)
                      : within(points.height, range.minHeight, range.maxHeight);
}

bool IsAcceptableSizeName(const wxString& name)
{
    // Trim() changes the string it is called on, so the blank test works on a copy.
    if (name.empty() || name.length() > LongestName || wxString(name).Trim().Trim(false).empty())
        return false;
    for (const wxUniChar c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool IsReservedSizeName(const wxString& name)
{
    // Compared without regard to letter case, so "custom" is reserved as well.
    for (const char* reserved : {"Custom", "CustomUserPageSize", "CustomPrintSize", "SameAsPageSize", "PageSize"})
        if (name.IsSameAs(reserved, false))
            return true;
    return false;
}

std::int64_t SizeIdOf(const Json::Value& entry)
{
    const Json::Value& id = entry["id"];
    return entry["custom"].asBool() && id.isInt64() && id.asInt64() > 0 && id.asInt64() <= LargestSizeId
               ? id.asInt64()
               : 0;
}

bool GiveEachCustomSizeAnId(Json::Value& document)
{
    if (!document.isObject() || !document["sizes"].isArray())
        return false;
    Json::Value& sizes = document["sizes"];
    std::int64_t next = 1;
    // Start above the highest valid id in use. SizeIdOf() gives 0 for entries without one, so they
    // leave the start at 1.
    for (const Json::Value& entry : sizes)
        next = std::max(next, SizeIdOf(entry) + 1);
    const Json::Value& stored = document["nextSizeId"];
    // The stored counter can only raise the start, which keeps the ids of deleted sizes from
    // coming back. With ids 1, 2, 2 and none, and a counter of 7, the third size gets 7, the
    // fourth 8, and the counter becomes 9.
    if (stored.isInt64() && stored.asInt64() > next && stored.asInt64() <= LargestSizeId + 1)
        next = stored.asInt64();
    std::set<std::int64_t> taken;
    // The test also records the id in `taken`, so it must run once for each entry and in list
    // order: the first size with an id keeps it, a later one with the same id needs another.
    const auto needsOne = [&](const Json::Value& entry) {
        return entry.isObject() && entry["custom"].asBool() &&
               (SizeIdOf(entry) == 0 || !taken.insert(SizeIdOf(entry)).second);
    };
    bool given = false;
    for (Json::Value& entry : sizes)
    {
        if (!needsOne(entry))
            continue;
        if (next > LargestSizeId)
        {
            // Only ids that no server gave come so far: the sizes are numbered again from the first.
            for (Json::Value& each : sizes)
                each.removeMember("id");
            document.removeMember("nextSizeId");
            // No id and no counter are left by now, so the second call counts from 1.
            GiveEachCustomSizeAnId(document);
            return true;
        }
        entry["id"] = Json::Int64{next};
        taken.insert(next++);
        given = true;
    }
    // The counter is written only where it differs. A change of the counter alone is not reported
    // by the return value.
    if (stored != Json::Int64{next})
        document["nextSizeId"] = Json::Int64{next};
    return given;
}

namespace
{

/// The dimensions in the one form that the size dialog and a file's import store, whatever form a restore brought.
wxString DimensionsOf(const Json::Value& size)
{
    const wxString text = TextOf(size);
    // A text that does not parse is kept as it stands, so that the rules can still judge it;
    // "612.0 792.00" becomes "612 792".
    const auto points = ParseSizeText(text);
    return points ? SizeTextOf(*points) : text;
}

} // namespace

SubstrateSizeData SizeOf(const Json::Value& entry)
{
    // Missing members get their defaults here: fed by the long edge, published, and not custom.
    // The entry must be an object, which SizesOf() sees to.
    return {TextOf(entry["name"]),
            TextOf(entry["key"]),
            DimensionsOf(entry["size"]),
            TextOf(entry.get("feedEdge", "LongEdge")),
            entry.get("published", true).asBool(),
            entry["custom"].asBool(),
            SizeIdOf(entry)};
}

// The key is written for factory sizes alone, "custom" and "id" for custom ones alone. A custom
// size with id 0 goes out without one, and GiveEachCustomSizeAnId() then counts it as needing one.
Json::Value EntryOf(const SubstrateSizeData& size)
{
    Json::Value entry;
    entry["name"] = JsonOf(size.name);
    if (!size.custom)
        entry["key"] = JsonOf(size.key);
    entry["size"] = JsonOf(size.dimensions);
    entry["feedEdge"] = JsonOf(size.feedEdge);
    entry["published"] = size.published;
    if (size.custom)
        entry["custom"] = true;
    if (size.custom && size.id > 0)
        entry["id"] = Json::Int64{size.id};
    return entry;
}

std::vector<SubstrateSizeData> SizesOf(const Json::Value& document)
{
    std::vector<SubstrateSizeData> sizes;
    for (const Json::Value& entry : document["sizes"])
        if (entry.isObject())
            sizes.push_back(SizeOf(entry));
    return sizes;
}

Json::Value DocumentSizesOf(const std::vector<SubstrateSizeData>& sizes)
{
    // Made an array from the start, so that no sizes give [] and not null, which
    // GiveEachCustomSizeAnId() would pass over.
    Json::Value array = Json::arrayValue;
    for (const SubstrateSizeData& size : sizes)
        array.append(EntryOf(size));
    return array;
}
