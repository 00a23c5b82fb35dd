#pragma once

// Control bars as the store and the bar files keep them: one JSON object for each bar.

#include <orvane/managers/ControlBarManager.h>

#include <json/value.h>

/// A bar as the server keeps it: the record, and what the server knows beside it.
struct StoredBar
{
    BarDetails details;
    bool exportable = true;
    std::vector<stCBRawData> rawData; ///< bars of the external editor
};

/// The local paths and the new-file flag stay behind: they mean nothing on the server.
Json::Value JsonOfBar(const StoredBar& bar);
/// Members that are missing or of the wrong kind are left empty.
StoredBar BarOfJson(const Json::Value& json);

Json::Value JsonOfRawData(const std::vector<stCBRawData>& rawData);
std::vector<stCBRawData> RawDataOfJson(const Json::Value& json);
