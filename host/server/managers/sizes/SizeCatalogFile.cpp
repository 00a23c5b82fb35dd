/*
 * Turns a list of sizes into the JSON text of an exported file and back. Writing wraps the records
 * in an object with a format number. Reading checks that wrapper, then the number of entries, then
 * the entries in order, and stops at the first failure with a sentence in `problem`, so a caller
 * gets the whole list or none of it.
 */
#include "server/managers/sizes/SizeCatalogFile.h"

#include "server/Store.h"
#include "server/managers/DocumentShape.h"
#include "server/managers/sizes/SizeCatalogRules.h"
#include "server/managers/sizes/SizeRecords.h"

#include <json/reader.h>
#include <json/writer.h>

#include <set>

namespace
{

constexpr auto FormatMember = "sizeCatalog";
constexpr int FormatVersion = 1;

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

std::optional<std::vector<SubstrateSizeData>> SizeCatalogFile::Read(std::string_view bytes, std::string& problem)
{
    std::optional<Json::Value> document;
    try
    {
        document = ParseJson(bytes);
    }
    catch (const Json::Exception&) // nested too deeply
    {
    }
    // An exception above leaves `document` empty, so it gets the same refusal as a missing or
    // different format number.
    if (!document || !document->isObject() || (*document)[FormatMember] != FormatVersion)
    {
        problem = "It is not a file of sizes that a server exported.";
        return std::nullopt;
    }
    const Json::Value& entries = (*document)["sizes"];
    if (!entries.isArray() || entries.empty())
    {
        problem = "It holds no sizes.";
        return std::nullopt;
    }
    if (entries.size() > MostSizes)
    {
        problem = "It holds more than " + std::to_string(MostSizes) + " sizes.";
        return std::nullopt;
    }
    std::vector<SubstrateSizeData> sizes;
    // Names seen so far, in lower case: "Letter" followed by "LETTER" fails the insert and refuses
    // the file.
    std::set<wxString> names;
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i)
    {
        // ImportSizeCatalog dereferences the parsed dimensions of each entry without a test, so it
        // relies on this check.
        if (auto refused = ProblemWithSize(entries[i], i))
        {
            problem = std::move(*refused);
            return std::nullopt;
        }
        sizes.push_back(SizeOf(entries[i]));
        // Which of two sizes of one name the operator meant is not for the server to guess.
        if (!names.insert(sizes.back().name.Lower()).second)
        {
            problem = Sentence(NamedOr("the size", entries[i]["name"], "a size") + " is in the file twice");
            return std::nullopt;
        }
    }
    return sizes;
}
