// The catalog as a document of the store.

#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/appdata/JsonTexts.h>
#include <orvane/framework/Utf8.h>

namespace
{

constexpr auto CatalogKey = "profiles";

// Reading and writing both walk these tables, so a field added here is stored and loaded without
// further code. Changing a name makes the values already stored under the old one unreachable.
constexpr std::pair<const char*, wxString ProfileEntry::*> TextFields[] = {
    {"id", &ProfileEntry::id},
    {"type", &ProfileEntry::strType},
    {"description", &ProfileEntry::description},
    {"copyright", &ProfileEntry::copyright},
    {"version", &ProfileEntry::version},
    {"colorSpace", &ProfileEntry::colorSpace},
    {"pressColorMode", &ProfileEntry::pressColorMode},
    {"created", &ProfileEntry::created},
    {"modified", &ProfileEntry::modified},
    {"label", &ProfileEntry::labelInDriver},
    {"source", &ProfileEntry::deviceLinkSourceId},
    {"output", &ProfileEntry::deviceLinkOutputId},
    {"fileName", &ProfileEntry::fileName}};

constexpr std::pair<const char*, wxArrayString ProfileEntry::*> ListFields[] = {
    {"colorants", &ProfileEntry::colorants},
    {"mediaTypes", &ProfileEntry::mediaTypes},
    {"calibrations", &ProfileEntry::calibrations}};

constexpr std::pair<const char*, ProfileEntry::Awaited ProfileEntry::*> AwaitedFields[] = {
    {"awaitedSource", &ProfileEntry::awaitedSource}, {"awaitedOutput", &ProfileEntry::awaitedOutput}};

// Members that are missing read as null, which matters because WriteEntry() leaves out empty ones.
ProfileEntry ReadEntry(const Json::Value& json)
{
    ProfileEntry entry;
    for (const auto& [name, field] : TextFields)
        entry.*field = TextOf(json[name]);
    for (const auto& [name, field] : ListFields)
        entry.*field = TextsOf(json[name]);
    for (const auto& [name, field] : AwaitedFields)
        entry.*field = {TextOf(json[name]["description"]), TextOf(json[name]["deletedId"])};
    for (const std::string& locale : json["descriptions"].getMemberNames())
        entry.icc4Descriptions[TextOfUtf8(locale)] = TextOf(json["descriptions"][locale]);

    // The enum is not stored; it is derived from the text, which has to be read before this.
    entry.type = TypeOfStrType(entry.strType);
    // Only whether a profile is locked is stored, so a locked one comes back with a count of 1,
    // however high it was.
    entry.lockCount = json["locked"].asBool();
    entry.isDefault = json["default"].asBool();
    entry.linksFromRGB = json["linksFromRGB"].asBool();
    // Not stored by itself either: it is the first of the list, as SetCalibrations() sets it.
    entry.calibration = TextOf(json["calibrations"][0]);
    return entry;
}

/// What is empty is left out.
Json::Value WriteEntry(const ProfileEntry& entry)
{
    Json::Value json;
    for (const auto& [name, field] : TextFields)
    {
        if (!(entry.*field).empty())
            json[name] = JsonOf(entry.*field);
    }
    for (const auto& [name, field] : ListFields)
    {
        // Only a list without elements is dropped. Calibrations such as "", c1 are written whole,
        // since the position of a name tells which set it belongs to.
        if (!(entry.*field).empty())
            json[name] = JsonOf(entry.*field);
    }
    for (const auto& [name, field] : AwaitedFields)
    {
        // The description decides whether a side is waiting; without one, the deleted id is not
        // kept either.
        if ((entry.*field).description.empty())
            continue;
        json[name]["description"] = JsonOf((entry.*field).description);
        json[name]["deletedId"] = JsonOf((entry.*field).deletedId);
    }
    for (const auto& [locale, text] : entry.icc4Descriptions)
        json["descriptions"][locale.utf8_string()] = JsonOf(text);

    // Unlike the texts and lists, the flags are written even when false.
    json["locked"] = entry.IsLocked();
    json["default"] = entry.isDefault;
    json["linksFromRGB"] = entry.linksFromRGB;
    return json;
}

// Keeps the order of the document, on which Save() relies when it writes calibrations back by
// index.
ProfileOptions ReadOptions(const Json::Value& document)
{
    ProfileOptions options;
    for (const Json::Value& label : document["labels"])
    {
        options.labels.push_back({TypeOfStrType(TextOf(label["type"])), TextOf(label["key"]),
                                  TextOf(label["text"]), label["required"].asBool()});
    }
    for (const Json::Value& set : document["calibrationSets"])
        options.calibrationSets.push_back(
            {TextOf(set["key"]), TextOf(set["caption"]), TextsOf(set["calibrations"])});
    options.mediaTypes = TextsOf(document["mediaTypes"]);
    options.pressColorModes = TextsOf(document["pressColorModes"]);
    return options;
}

} // namespace

const char* ProfileCatalog::DocumentKey()
{
    return CatalogKey;
}

// Leaves `m_store` null, so a catalog made this way is for reading; Save() needs the pointer that
// Edit() sets.
ProfileCatalog::ProfileCatalog(const Store& store)
{
    const Json::Value document = store.Get(CatalogKey);
    m_entries.reserve(document["profiles"].size());
    for (const Json::Value& profile : document["profiles"])
        m_entries.push_back(ReadEntry(profile));
    m_options = ReadOptions(document);
    m_lastNumber = document["lastNumber"].asInt();
}

std::optional<ProfileCatalog> ProfileCatalog::Edit(Store& store,
                                                   const std::function<bool(ProfileCatalog&)>& work)
{
    ProfileCatalog catalog(store);
    catalog.m_store = &store;
    // Save() is not reached then, so the changes made to this catalog object are dropped with it.
    if (!work(catalog))
        return std::nullopt;
    catalog.Save();
    // The returned catalog is a snapshot that may outlive the store, so it must not keep the
    // pointer.
    catalog.m_store = nullptr;
    return catalog;
}

void ProfileCatalog::Save() const
{
    // Starts from the stored document, so that what is not written below, such as the labels and
    // media types, survives.
    Json::Value document = m_store->Get(CatalogKey);
    // Emptied first and rebuilt in the order of the entries; otherwise deleted profiles would
    // remain.
    Json::Value& profiles = document["profiles"] = Json::arrayValue;
    for (const ProfileEntry& entry : m_entries)
        profiles.append(WriteEntry(entry));
    // Of the options, only the calibration lists are written, as DeleteCalibration() shortens
    // them. Each goes back to the index it was read from, leaving the set's key and caption alone.
    for (Json::ArrayIndex set = 0; set < m_options.calibrationSets.size(); ++set)
        document["calibrationSets"][set]["calibrations"] =
            JsonOf(m_options.calibrationSets[set].calibrations);
    document["lastNumber"] = m_lastNumber;
    m_store->Put(CatalogKey, document);
}

std::string ProfileFileKey(const wxString& id)
{
    return "profileFile/" + id.utf8_string();
}

std::string ProfileDataSetKey(const wxString& id, const wxString& outputId)
{
    // The slash is there even without an output id: id "7" gives "profileData/7/", and with output
    // "3" "profileData/7/3". A search for the keys that begin with "profileData/7/" thus does not
    // hit those of a profile "71".
    return DataSetKeyPrefix + id.utf8_string() + "/" + outputId.utf8_string();
}
