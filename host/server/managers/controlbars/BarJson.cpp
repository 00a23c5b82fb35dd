#include "server/managers/controlbars/BarJson.h"

#include "server/HalvoServer.h"

#include <utility>

namespace
{

// Each table lists the texts of one record, in the order of its declaration, under their keys.

using BarText = wxString BarDetails::*;
constexpr std::pair<const char*, BarText> BarTexts[] = {
    {"name", &BarDetails::m_name},
    {"description", &BarDetails::m_description},
    {"pageWidth", &BarDetails::m_pageWidth},
    {"pageHeight", &BarDetails::m_pageHeight},
    {"managerText1", &BarDetails::m_managerText1},
    {"managerText2", &BarDetails::m_managerText2},
    {"managerText3", &BarDetails::m_managerText3},
    {"colorBarFile", &BarDetails::m_colorBarFile},
};

using EpsText = wxString stEPSInfo::*;
constexpr std::pair<const char*, EpsText> EpsTexts[] = {
    {"fileName", &stEPSInfo::m_fileName},
    {"type", &stEPSInfo::m_type},
    {"managerText", &stEPSInfo::m_managerText},
    {"location", &stEPSInfo::m_location},
    {"horizontalDistance", &stEPSInfo::m_horizontalDistance},
    {"verticalDistance", &stEPSInfo::m_verticalDistance},
    {"distanceUnit", &stEPSInfo::m_distanceUnit},
};

using PlaceText = wxString stTextInfo::*;
constexpr std::pair<const char*, PlaceText> PlaceTexts[] = {
    {"location", &stTextInfo::m_location},
    {"horizontalDistance", &stTextInfo::m_horizontalDistance},
    {"verticalDistance", &stTextInfo::m_verticalDistance},
    {"distanceUnit", &stTextInfo::m_distanceUnit},
};

template <class Record, size_t Count>
Json::Value WriteTexts(const Record& record, const std::pair<const char*, wxString Record::*> (&table)[Count])
{
    Json::Value json = Json::objectValue;
    for (const auto& [key, member] : table)
        json[key] = JsonOf(record.*member);
    return json;
}

template <class Record, size_t Count>
void ReadTexts(const Json::Value& json, Record& record,
               const std::pair<const char*, wxString Record::*> (&table)[Count])
{
    if (!json.isObject())
        return;
    for (const auto& [key, member] : table)
        record.*member = TextOf(json[key]);
}

bool FlagOf(const Json::Value& json, const char* key, bool otherwise = false)
{
    const Json::Value& value = json.isObject() ? json[key] : Json::Value::nullSingleton();
    return value.isBool() ? value.asBool() : otherwise;
}

Json::Value JsonOfMap(const std::map<wxString, wxString>& values)
{
    Json::Value json = Json::objectValue;
    for (const auto& [key, value] : values)
        json[key.utf8_string()] = JsonOf(value);
    return json;
}

std::map<wxString, wxString> MapOfJson(const Json::Value& json)
{
    std::map<wxString, wxString> values;
    if (json.isObject())
    {
        for (const std::string& key : json.getMemberNames())
            values[TextOf(Json::Value(key))] = TextOf(json[key]);
    }
    return values;
}

} // namespace

Json::Value JsonOfBar(const StoredBar& bar)
{
    const BarDetails& details = bar.details;
    Json::Value json = WriteTexts(details, BarTexts);
    json["eps"] = WriteTexts(details.m_epsInfo, EpsTexts);
    json["showJobInfo"] = details.m_showJobInfo;
    Json::Value& items = json["jobItems"] = Json::arrayValue;
    for (const stJobDisplayText& item : details.m_jobDisplayTexts)
    {
        Json::Value& entry = items.append(Json::objectValue);
        entry["key"] = JsonOf(item.m_key);
        entry["text"] = JsonOf(item.m_displayText);
        entry["selected"] = item.m_isSelected;
    }
    json["text"] = WriteTexts(details.m_textInfo, PlaceTexts);
    if (!bar.exportable)
        json["exportable"] = false;
    if (!bar.rawData.empty())
        json["rawData"] = JsonOfRawData(bar.rawData);
    return json;
}

StoredBar BarOfJson(const Json::Value& json)
{
    StoredBar bar;
    if (!json.isObject())
        return bar;
    BarDetails& details = bar.details;
    ReadTexts(json, details, BarTexts);
    ReadTexts(json["eps"], details.m_epsInfo, EpsTexts);
    details.m_showJobInfo = FlagOf(json, "showJobInfo");
    for (const Json::Value& entry : json["jobItems"])
    {
        // An imported file may hold anything here; an item that is no record says nothing.
        if (!entry.isObject())
            continue;
        details.m_jobDisplayTexts.push_back(
            {TextOf(entry["key"]), TextOf(entry["text"]), FlagOf(entry, "selected")});
    }
    ReadTexts(json["text"], details.m_textInfo, PlaceTexts);
    bar.exportable = FlagOf(json, "exportable", true);
    bar.rawData = RawDataOfJson(json["rawData"]);
    return bar;
}

Json::Value JsonOfRawData(const std::vector<stCBRawData>& rawData)
{
    Json::Value json = Json::arrayValue;
    for (const stCBRawData& entry : rawData)
    {
        Json::Value& item = json.append(Json::objectValue);
        item["name"] = JsonOf(entry.m_name);
        item["kind"] = JsonOf(entry.m_kind);
        item["values"] = JsonOfMap(entry.m_values);
        item["extras"] = JsonOfMap(entry.m_extras);
    }
    return json;
}

std::vector<stCBRawData> RawDataOfJson(const Json::Value& json)
{
    std::vector<stCBRawData> rawData;
    if (!json.isArray())
        return rawData;
    for (const Json::Value& item : json)
    {
        if (!item.isObject())
            continue;
        rawData.push_back(
            {TextOf(item["name"]), TextOf(item["kind"]), MapOfJson(item["values"]), MapOfJson(item["extras"])});
    }
    return rawData;
}
