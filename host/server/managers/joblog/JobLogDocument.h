#pragma once

// How the simulated server keeps its job log: one document of entries, oldest first, each entry its raw
// values by attribute name and, for a job printed on several media, one map of texts for each range.

#include "server/Store.h"

#include <orvane/managers/AccountDataManager.h>

namespace JobLogDocument
{
constexpr auto Key = "jobLog";
constexpr auto Entries = "Entries";
constexpr auto Values = "Values";
constexpr auto Ranges = "Ranges";
} // namespace JobLogDocument

/// The attributes that the log keeps, with their titles and kinds.
const HeaderAttributes& JobLogAttributes();
/// Whether the attribute's raw values are seconds since 1970.
bool IsTimeAttribute(const wxString& name);

/// The entries as the plug-in reads them, newest first. Times are shown `adjustment` seconds later.
std::vector<JobLogInfo> ReadJobLog(const Json::Value& document, long adjustment);
/// Adds an entry at the newest end of the log.
void AppendEntry(Json::Value& document, Json::Value entry);
