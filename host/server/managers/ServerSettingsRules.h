#pragma once

#include <json/value.h>

#include <optional>
#include <string>

// What the managers of the server's settings and paper take as their documents; each answers why a document
// does not fit, or nothing.

/// "trayAlignment": the trays, their papers and what each was aligned to.
std::optional<std::string> ProblemWithTrayAlignment(const Json::Value& document);
/// What a table of texts may hold, so that its page shows it at once.
namespace RecordListBounds
{
constexpr Json::ArrayIndex MostColumns = 32;
constexpr Json::ArrayIndex MostRows = 2000;
constexpr size_t LongestText = 256; ///< bytes of a title or a cell
} // namespace RecordListBounds

/// A table of texts in columns ("vdpResources", "imageEnhance", "paperCatalog"), within RecordListBounds.
std::optional<std::string> ProblemWithRecordList(const Json::Value& document);
/// "paper": the sizes and trays by key, with their texts.
std::optional<std::string> ProblemWithPaper(const Json::Value& document);
