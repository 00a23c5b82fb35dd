#include "server/managers/sizes/SizeCatalogFile.h"

#include "server/Store.h"
#include "server/managers/sizes/SizeRecords.h"

#include <json/reader.h>
#include <json/writer.h>

namespace
{

constexpr auto FormatMember = "sizeCatalog";
constexpr int FormatVersion = 1;

bool IsOptional(const Json::Value& entry, const char* member, bool (Json::Value::*is)() const)
{
    return !entry.isMember(member) || (entry[member].*is)();
}

bool IsWhole(const Json::Value& entry)
{
    if (!entry.isObject() || !entry["name"].isString() || !entry["size"].isString())
        return false;
    if (!IsOptional(entry, "key", &Json::Value::isString) || !IsOptional(entry, "feedEdge", &Json::Value::isString) ||
        !IsOptional(entry, "published", &Json::Value::isBool) || !IsOptional(entry, "custom", &Json::Value::isBool))
        return false;
    const SubstrateSizeData size = SizeOf(entry);
    return IsAcceptableSizeName(size.name) && ParseSizeText(size.dimensions) &&
           (size.feedEdge == "LongEdge" || size.feedEdge == "ShortEdge") && (size.custom || !size.key.empty());
}

} // namespace

std::string SizeCatalogFile::Write(const std::vector<SubstrateSizeData>& sizes)
{
    Json::Value document;
    document[FormatMember] = FormatVersion;
    document["sizes"] = DocumentSizesOf(sizes);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "    ";
    return Json::writeString(builder, document) + '\n';
}

std::optional<std::vector<SubstrateSizeData>> SizeCatalogFile::Read(std::string_view bytes)
{
    std::optional<Json::Value> document;
    try
    {
        document = ParseJson(bytes);
    }
    catch (const Json::Exception&) // nested too deeply
    {
        return std::nullopt;
    }
    if (!document || !document->isObject() || (*document)[FormatMember] != FormatVersion)
        return std::nullopt;
    const Json::Value& entries = (*document)["sizes"];
    if (!entries.isArray() || entries.empty() || entries.size() > MostSizes)
        return std::nullopt;
    std::vector<SubstrateSizeData> sizes;
    for (const Json::Value& entry : entries)
    {
        if (!IsWhole(entry))
            return std::nullopt;
        sizes.push_back(SizeOf(entry));
    }
    return sizes;
}
