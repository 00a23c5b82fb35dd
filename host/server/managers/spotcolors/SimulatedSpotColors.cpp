/*
 * Serves the spot-colour pages, or the speciality ones, from the server's store: groups, their
 * colours, output profiles and the inks of a colour on a profile. Reads fill caches guarded by
 * m_mutex, and the store itself is read outside that lock. Each cache remembers the store version
 * it came from, so that a slow reader cannot put old data over new. Changes go through
 * ChangeGroups() or ChangeGroup(), which edit what the store holds at that moment and then refresh
 * the caches. A change of the profiles drops the conversions and sends notices.
 */
#include "server/managers/spotcolors/SimulatedSpotColors.h"

#include "server/GeneralState.h"
#include "server/ServerFeatures.h"
#include "server/managers/profiles/Paper.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/workflows/WorkflowDocuments.h"

#include <orvane/framework/PlainTexts.h>
#include <orvane/managers/SpotColorsRegConfig.h>

#include <wx/intl.h>

using namespace SpotDocuments;

namespace
{

constexpr auto ColumnsFile = "spotcolor-columns.json";
constexpr auto TwoColorKey = "twoColorMapping";

/// The process colours that a two-colour mapping starts with: each prints as itself.
constexpr auto ProfileAddress = "ICC:///";

/// How job properties ask for the server's default output profile.
bool IsServerDefault(const wxString& value)
{
    wxString name = value;
    name.StartsWith(ProfileAddress, &name);
    return name.empty() || name == "Server Default";
}

/// The display text that the server's job-properties offer gives a value of the key; empty when it gives
/// none.
wxString OfferedText(const Json::Value& offered, const wxString& key, const wxString& value)
{
    for (const Json::Value& property : offered)
    {
        // The search goes on after a property of the right key that has no text for the value,
        // since a later one of the same key may have it.
        if (TextOf(property["Key"]) != key)
            continue;
        const Json::Value& display = property["Display"][value.utf8_string()];
        if (display.isString())
            return TextOf(display);
    }
    return {};
}

std::vector<ColorMapData> PlainMapping()
{
    return {{"MAGENTA", "MAGENTA", ""}, {"BLACK", "BLACK", ""}};
}

std::vector<ColorMapData> MappingOf(const Json::Value& document)
{
    std::vector<ColorMapData> mapping;
    for (const Json::Value& entry : document)
        mapping.push_back({TextOf(entry["process"]), TextOf(entry["printAs"]), TextOf(entry["group"])});
    // A stored mapping of fewer than two entries counts as none, and the plain one takes its
    // place.
    return mapping.size() >= 2 ? mapping : PlainMapping();
}

// Records are used again from one read to the next, so each field is set anew, even the alternate
// name that is only cleared. A factory group gets a lock count of 1, and a group without
// "uploadable" counts as uploadable.
void FillRecord(stProfile& record, const Json::Value& group)
{
    record.id = TextOf(group["id"]);
    record.description = TextOf(group["name"]);
    record.copyright = TextOf(group["copyright"]);
    record.strType = "SPOTCOLOR";
    record.modified = TextOf(group["modified"]);
    record.alternateName.clear();
    record.lockCount = group["factory"].asBool() ? 1 : 0;
    record.addColorAllowed = group["addColorAllowed"].asBool() ? 1 : 0;
    record.isUploadable = group.get("uploadable", true).asBool();
    record.colorCount = group["count"].asInt64();
}

} // namespace

SimulatedSpotColors::SimulatedSpotColors(HalvoServer& server, bool speciality)
    : SimulatedManager(server), m_speciality(speciality), m_groupsKey(GroupsKey(speciality))
{
    // SetDisplayColumnInfo() saves under this prefix until GetDisplayColumnInfo() brings another.
    if (speciality)
        m_columnPrefix = "SpecialToners/";
    WatchOutputs();
    // The page hears of no group or colour changes from its manager: what another client changed, it shows
    // when it is filled again.
    RefillPageOnOthersChanges(m_groupsKey, m_speciality ? ManagerId::SpecialityColors : ManagerId::SpotColors);
}

SimulatedSpotColors::~SimulatedSpotColors() = default;

FeatureManagerAbstract::State SimulatedSpotColors::GetState() const
{
    wxString holder;
    // While someone holds the server's colours the manager reports that it is still initializing,
    // whatever the base class would say.
    if (GetCurrentUserDesc(holder))
        return State::Initializing;
    return SimulatedManager::GetState();
}

void SimulatedSpotColors::Load()
{
    {
        // The lock covers the clearing alone, since ReadGroups() and ReadOutputs() take it
        // themselves.
        const std::lock_guard lock(m_mutex);
        m_colours.clear();
        m_conversions.clear();
        // Tells a conversion or a list of inks being worked out right now that it is out of date,
        // so that it is not put into the emptied cache.
        ++m_conversionsForgotten;
        // Without the remembered text, ReadOutputs() cannot take the catalogue for unchanged, and
        // reads it in full.
        m_outputsText.reset();
        m_outputsVersion = -1;
    }
    ReadGroups();
    ReadOutputs();
    // The print dialog and the job properties read the papers as they ask, but the page says at each filling
    // whether they are damaged.
    if (IsPrintSpotColorSupported() || IsTintraJPSupported())
        (void)PaperList();
}

Paper SimulatedSpotColors::PaperList() const
{
    // Stands around the read, so that damage met in the papers is noted for the page.
    const PageReads reads(*this);
    return Paper(m_server.Data());
}

void SimulatedSpotColors::ReadGroups() const
{
    // The version first: the groups read after it are at least as new as it says.
    const std::int64_t version = m_server.Data().Version();
    ReadGroupsOf(m_server.Data().Get(m_groupsKey)["groups"], version);
}

void SimulatedSpotColors::ReadGroupsOf(const Json::Value& groups, std::int64_t version) const
{
    const std::lock_guard lock(m_mutex);
    // Two threads may arrive in the wrong order: when version 8 is already in, a read of version 7
    // is dropped. The same version may be applied again.
    if (version < m_groupsVersion)
        return;
    m_groupsVersion = version;
    m_groups.clear();
    m_groupDocs.clear();
    for (const Json::Value& group : groups)
    {
        const wxString id = TextOf(group["id"]);
        // A group keeps the record of its id through all reads, so a pointer that a page holds
        // shows the new values. The record of a deleted group stays here but is no longer listed
        // in m_groups.
        stProfile*& record = m_groupsById[id];
        if (!record)
            record = &m_records.emplace_back();
        FillRecord(*record, group);
        m_groups.push_back(record);
        m_groupDocs[id] = group;
    }
}

void SimulatedSpotColors::ReadOutputs() const
{
    const Store& store = m_server.Data();
    // Taken before the text, for the same reason as in ReadGroups(): the data may be newer than
    // this number says, but not older.
    const std::int64_t version = store.Version();
    // The catalog is read again only when its text has changed.
    std::optional<std::string> text = store.GetBlob(ProfileCatalog::DocumentKey());
    {
        const std::lock_guard lock(m_mutex);
        if (m_outputsText && *m_outputsText == text)
            return;
    }
    const ProfileCatalog catalog(store);
    const std::lock_guard lock(m_mutex);
    // Another thread may have stored a newer catalogue while this one was being read without the
    // lock.
    if (version < m_outputsVersion)
        return;
    m_outputsVersion = version;
    m_outputsText = std::move(text);
    // Records are found again by id, as with the groups, so that pointers from GetProfiles() go on
    // meaning the same profile.
    std::map<wxString, stProfile*> known;
    for (stProfile& record : m_outputRecords)
        known[record.id] = &record;
    m_outputs.clear();
    m_defaultOutput.clear();
    for (const ProfileEntry& entry : catalog.Entries())
    {
        if (entry.type != enumProfileType::Output)
            continue;
        stProfile*& record = known[entry.id];
        if (!record)
            record = &m_outputRecords.emplace_back();
        *record = entry;
        m_outputs.push_back(record);
        // Each colorant set has a default of its own; the server's is the first.
        if (entry.isDefault && m_defaultOutput.empty())
            m_defaultOutput = entry.id;
    }
}

void SimulatedSpotColors::WatchOutputs()
{
    // The output profiles by id with their display names, and the first default among them. The
    // start and each later change use the same function, so that the two can be compared.
    const auto snapshot = [this] {
        const ProfileCatalog catalog(m_server.Data());
        std::map<wxString, wxString> outputs;
        wxString defaultId;
        for (const ProfileEntry& entry : catalog.Entries())
        {
            if (entry.type != enumProfileType::Output)
                continue;
            outputs[entry.id] = entry.GetDisplayName();
            if (entry.isDefault && defaultId.empty())
                defaultId = entry.id;
        }
        return std::pair(outputs, defaultId);
    };
    // The state to compare with is there before the watch begins, so the first change does not
    // report every profile as added.
    std::tie(m_knownOutputs, m_knownDefault) = snapshot();

    m_server.Watch("profiles", [this, snapshot] {
        const auto [outputs, defaultId] = snapshot();
        std::vector<SpotColorsNotice> notices;
        {
            const std::lock_guard lock(m_watchMutex);
            // From A "Coated" and B "Matt" to A "Gloss" and C "Silk", this loop reports A as
            // renamed and C as added, and the next one B as deleted. A new default comes last.
            for (const auto& [id, name] : outputs)
            {
                const auto known = m_knownOutputs.find(id);
                if (known == m_knownOutputs.end())
                    notices.push_back({SpotColorsNotice::OutputAdded, id});
                else if (known->second != name)
                    notices.push_back({SpotColorsNotice::OutputRenamed, id});
            }
            for (const auto& [id, name] : m_knownOutputs)
            {
                if (!outputs.contains(id))
                    notices.push_back({SpotColorsNotice::OutputDeleted, id});
            }
            if (defaultId != m_knownDefault)
                notices.push_back({SpotColorsNotice::OutputDefaultChanged, defaultId});
            m_knownOutputs = outputs;
            m_knownDefault = defaultId;
        }
        // The old conversions go before any notice is sent, so that a listener that asks for inks
        // at once gets them from the new profile. Neither lock is held during the notices, as a
        // listener may call back into the manager.
        ForgetConversions();
        for (SpotColorsNotice& notice : notices)
            Notify(&notice);
    });
}

bool SimulatedSpotColors::GetCurrentUserDesc(wxString& holder) const
{
    // An empty text means that nobody holds the colours; `holder` is set in both cases.
    holder = m_server.Text(SpotCapability::HeldBy);
    return !holder.empty();
}

wxString SimulatedSpotColors::GetSessionName() const
{
    wxString name = m_server.Name() + "_" + m_server.Text("Address");
    // The result becomes part of the name under which the columns are stored. Whatever is not an
    // ASCII letter, digit, point, hyphen or underscore is replaced, so "Press 1" gives "Press_1".
    for (auto character = name.begin(); character != name.end(); ++character)
    {
        const wxUniChar c = *character;
        if (!(c.IsAscii() && (wxIsalnum(c) || c == '.' || c == '-' || c == '_')))
            *character = '_';
    }
    return name;
}

bool SimulatedSpotColors::IsReadOnlyUser() const
{
    return m_server.UserLevel() == UserLevel::Guest || m_server.Has(SpotCapability::ReadOnlyUser);
}

wxString SimulatedSpotColors::GetPrintDisplayValue() const
{
    return EnglishText("Print Swatch Book");
}

bool SimulatedSpotColors::IsPrinterExceedingCalibLimit(const wxString&) const
{
    return m_server.Has(SpotCapability::CalibrationOutOfLimit);
}

wxString SimulatedSpotColors::GetLoclColorMode(const wxString& mode) const
{
    return wxGetTranslation(mode);
}

wxString SimulatedSpotColors::GetLoclColorant(const wxString& colorant) const
{
    return wxGetTranslation(colorant);
}

long SimulatedSpotColors::GetString(const wxString& key, wxString& text) const
{
    const wxString display = PaperList().DisplayText(key);
    // A return of 1 means that the papers have no text for the key; `text` is then left as the
    // caller had it.
    if (display.empty())
        return 1;
    text = display;
    return 0;
}

void SimulatedSpotColors::GetProfiles(enumProfileType type, wxArrayString& names, wxArrayString& ids) const
{
    // Before the lock, which ReadOutputs() takes for itself.
    if (type == enumProfileType::Output)
        ReadOutputs();
    const std::lock_guard lock(m_mutex);
    // Emptied before the type is checked, so that a type this manager does not serve gives empty
    // lists and not the caller's old ones. The two lists run in step: names[i] belongs to ids[i].
    names.clear();
    ids.clear();
    const ProfileList& list = type == enumProfileType::Output ? m_outputs : m_groups;
    if (type != enumProfileType::Output &&
        type != (m_speciality ? enumProfileType::SpecialityGroup : enumProfileType::SpotColorGroup))
        return;
    for (const stProfile* profile : list)
    {
        names.push_back(profile->GetDisplayName());
        ids.push_back(profile->id);
    }
}

void SimulatedSpotColors::GetProfiles(enumProfileType type, ProfileList*& list)
{
    if (type == enumProfileType::Output)
        ReadOutputs();
    const std::lock_guard lock(m_mutex);
    // The caller gets the manager's own list, not a copy, and the next read refills that list in
    // place. It stays null for a type this manager does not serve.
    list = nullptr;
    if (type == enumProfileType::Output)
    {
        list = &m_outputs;
    }
    else if (type == (m_speciality ? enumProfileType::SpecialityGroup : enumProfileType::SpotColorGroup))
    {
        list = &m_groups;
    }
}

bool SimulatedSpotColors::GetDefaultProfile(enumProfileType type, wxString& id) const
{
    id.clear();
    if (type != enumProfileType::Output)
        return false;
    // The default comes from the same read as the list of outputs; without one the id stays empty
    // and the answer is false.
    ReadOutputs();
    const std::lock_guard lock(m_mutex);
    id = m_defaultOutput;
    return !id.empty();
}

stProfile* SimulatedSpotColors::GetOutputProfileFromID(const wxString& id) const
{
    // Looks through the outputs as last read and does not read the catalogue itself, so a caller
    // needs an earlier GetProfiles() or another call that reads.
    const std::lock_guard lock(m_mutex);
    for (stProfile* profile : m_outputs)
    {
        if (profile->id == id)
            return profile;
    }
    return nullptr;
}

wxString SimulatedSpotColors::GetProfileIdFromName(const wxString& name) const
{
    // Names are compared to the letter, and the first group of that name wins. An empty result
    // means that there is none, which IsProfileNameUnique() builds on.
    const std::lock_guard lock(m_mutex);
    for (const stProfile* group : m_groups)
    {
        if (group->GetDisplayName() == name)
            return group->id;
    }
    return {};
}

wxString SimulatedSpotColors::GetProfileNameFromID(const wxString& id) const
{
    const stProfile* group = Group(id);
    return group ? group->GetDisplayName() : wxString();
}

void SimulatedSpotColors::ReArrangeProfilesForClearToner(ProfileList& list) const
{
    // Clear toner groups move to the front, and both parts keep their order. The test takes
    // m_mutex for each group, so the caller must not hold it.
    std::stable_partition(list.begin(), list.end(),
                          [this](const stProfile* group) { return IsClearTonerGroup(group); });
}

namespace
{
// The caller holds m_mutex, since `documents` is the map that ReadGroupsOf() refills. No group, or
// one that is gone, has an empty kind.
wxString KindOf(const std::map<wxString, Json::Value>& documents, const stProfile* group)
{
    if (!group)
        return {};
    const auto found = documents.find(group->id);
    return found == documents.end() ? wxString() : TextOf(found->second["kind"]);
}
} // namespace

bool SimulatedSpotColors::IsSubstituteColorGroup(const stProfile* group) const
{
    const std::lock_guard lock(m_mutex);
    return KindOf(m_groupDocs, group) == Kind::Substitute;
}

bool SimulatedSpotColors::IsClearTonerGroup(const stProfile* group) const
{
    const std::lock_guard lock(m_mutex);
    return KindOf(m_groupDocs, group) == Kind::ClearToner;
}

bool SimulatedSpotColors::IsCustomRedDryInkGroup(const stProfile* group) const
{
    const std::lock_guard lock(m_mutex);
    return KindOf(m_groupDocs, group) == Kind::CustomRed;
}

bool SimulatedSpotColors::IsSuperImposeColorGroup(const stProfile* group) const
{
    const std::lock_guard lock(m_mutex);
    return KindOf(m_groupDocs, group) == Kind::SuperImpose;
}

bool SimulatedSpotColors::CanDeleteColorGroup(const stProfile* group) const
{
    if (!group || IsReadOnlyUser() || group->IsLocked())
        return false;
    // Locked only after IsReadOnlyUser() has asked the server, so that only the look at the group
    // documents is under the lock.
    const std::lock_guard lock(m_mutex);
    const wxString kind = KindOf(m_groupDocs, group);
    return kind != Kind::ClearToner && kind != Kind::CustomRed;
}

long SimulatedSpotColors::IsProfileNameUnique(const wxString& name) const
{
    // 0 means that the name is free and 1 that a group has it, so callers compare with 0 rather
    // than use the result as a truth value.
    return GetProfileIdFromName(name).empty() ? 0 : 1;
}

void SimulatedSpotColors::GetUniqueProfileName(const wxString& name, wxString& proposal) const
{
    // The name itself is tried first. With "Blue" and "Blue 1" taken, the proposal is "Blue 2".
    proposal = name;
    for (int number = 1; IsProfileNameUnique(proposal) != 0; ++number)
        proposal = wxString::Format("%s %d", name, number);
}

void SimulatedSpotColors::CreateNewProfileName(const wxString& base, long& number, wxString& name) const
{
    do
        name = wxString::Format("%s %ld", base, number++);
    while (IsProfileNameUnique(name) != 0);
    // Undoes the last step, so that `number` is the one in the name: from 3 with "G 3" taken, the
    // name is "G 4" and `number` 4. The next call tries that number again, and passes it if a
    // group took the name meanwhile.
    --number;
}

void SimulatedSpotColors::GetDisplayColumnInfo(const wxString& prefix, std::vector<SCColumnInfo>& columns)
{
    // Remembered for SetDisplayColumnInfo(), which is given no prefix and must save where this
    // loaded.
    m_columnPrefix = prefix;
    const SpotColorsRegConfig store(ColumnsFile, prefix + GetSessionName());
    // Without stored columns the default set is shown, which depends on whether the server
    // supports RGB on the press.
    columns = store.LoadColumnInfo().value_or(SpotColorsRegConfig::DefaultColumns(IsPressRGBSupport()));
}

void SimulatedSpotColors::SetDisplayColumnInfo(const std::vector<SCColumnInfo>& columns)
{
    SpotColorsRegConfig(ColumnsFile, m_columnPrefix + GetSessionName()).SaveColumnInfo(columns);
}

void SimulatedSpotColors::GetDefaultJobProperties(const wxArrayString& keys, JobPropertyTable& table) const
{
    // The spot-colour pages' own settings come first, then the server's defaults for every job.
    const Json::Value own = m_server.Data().Get("spotJobProperties");
    const VirtualPrinterData defaults = DefaultsOf(m_server.Data().Get(WorkflowDocument::Defaults));
    for (const wxString& key : keys)
    {
        const Json::Value& value = own[key.utf8_string()];
        // Only a value that is missing or null falls back to the server's defaults; an empty text
        // of the pages' own stands. The display text is left empty and filled in at the end.
        table[key] = {value.isNull() ? defaults.GetValue(key) : TextOf(value), {}};
    }
    const auto output = table.find("ZqOutProfile");
    // The words for the default profile are replaced by its id, so that callers get a real
    // profile. With no default output the value becomes empty.
    if (output != table.end() && IsServerDefault(output->second.value))
    {
        wxString id;
        GetDefaultProfile(enumProfileType::Output, id);
        output->second.value = id;
    }
    // Last, because the display texts are made from the final values.
    GetLocalizedJPAttributes(table);
}

void SimulatedSpotColors::GetLocalizedJPAttributes(JobPropertyTable& table) const
{
    const Json::Value offered = m_server.Data().Get(GeneralDocument::JobProperties);
    // Read once for the whole table, and not again for each value.
    const Paper paper = PaperList();
    for (auto& [key, entry] : table)
    {
        // The output profile is shown by its name in the catalogue. Any other value takes the
        // server's offered text, else the paper's, else its translation.
        if (key == "ZqOutProfile")
        {
            entry.localizedValue = GetProfileNameFromOutput(entry.value);
            continue;
        }
        wxString text = OfferedText(offered, key, entry.value);
        if (text.empty())
            text = paper.DisplayText(entry.value);
        entry.localizedValue = text.empty() ? wxGetTranslation(entry.value) : text;
    }
}

wxString SimulatedSpotColors::GetSelectedOutputProfile(const wxArrayString& keys,
                                                       const wxArrayString& values) const
{
    // Stops at the shorter of the two lists, since a key without a value tells nothing.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
    {
        if (keys[i].IsSameAs("ZqOutProfile", false))
            return GetProfileNameFromOutput(values[i]);
    }
    return {};
}

wxString SimulatedSpotColors::GetProfileNameFromOutput(const wxString& idOrName) const
{
    ReadOutputs();
    const std::lock_guard lock(m_mutex);
    // Job properties name a profile as an address, and the default one by a word of its own.
    wxString wanted = idOrName;
    wanted.StartsWith(ProfileAddress, &wanted);
    if (IsServerDefault(wanted))
        wanted = m_defaultOutput;
    for (const stProfile* output : m_outputs)
    {
        if (output->id == wanted || output->GetDisplayName() == wanted)
            return output->GetDisplayName();
    }
    return {};
}

void SimulatedSpotColors::GetTwoColorMapping(std::vector<ColorMapData>& mapping) const
{
    // Reads what the store holds; a mapping that waits to be saved is not seen here.
    mapping = MappingOf(m_server.Data().Get(m_groupsKey)[TwoColorKey]);
}

void SimulatedSpotColors::UpdateTwoColorMapping(const std::vector<ColorMapData>& mapping)
{
    // Only kept in memory until SaveTwoColorMapping() writes it.
    m_pendingMapping = mapping;
    m_hasPendingMapping = true;
}

bool SimulatedSpotColors::IsTwoColorMappingModified() const
{
    std::vector<ColorMapData> stored;
    GetTwoColorMapping(stored);
    // A pending mapping equal to the stored one is no modification, so setting a value and taking
    // it back leaves nothing to save.
    return m_hasPendingMapping && m_pendingMapping != stored;
}

long SimulatedSpotColors::SaveTwoColorMapping()
{
    // Nothing pending counts as success.
    if (!m_hasPendingMapping)
        return 0;
    const bool saved = ChangeGroups("SaveTwoColorMapping", [&](Store&, Json::Value& document) {
        // The stored mapping is replaced as a whole, so entries that are no longer in the pending
        // one go.
        Json::Value& mapping = document[TwoColorKey] = Json::arrayValue;
        for (const ColorMapData& entry : m_pendingMapping)
        {
            Json::Value value;
            value["process"] = JsonOf(entry.processColor);
            value["printAs"] = JsonOf(entry.printAsColor);
            value["group"] = JsonOf(entry.colorGroupId);
            mapping.append(value);
        }
        return true;
    });
    // After a refused save the mapping stays pending, so that it can be saved again.
    if (saved)
        m_hasPendingMapping = false;
    return saved ? 0 : 1;
}

// The tables are read again only where the store holds something else by now.
void SimulatedSpotColors::CloseSpotTables()
{
    const std::lock_guard lock(m_mutex);
    // ColoursOf() then compares the text even where the version is the same, and parses again only
    // if it differs.
    for (auto& [group, cached] : m_colours)
        cached.verify = true;
}

void SimulatedSpotColors::CloseSession()
{
    const std::lock_guard lock(m_mutex);
    // Lists already handed out live on through their shared pointers; only the cache lets go of
    // them.
    m_colours.clear();
    m_conversions.clear();
    ++m_conversionsForgotten;
}

void SimulatedSpotColors::ForgetConversions()
{
    const std::lock_guard lock(m_mutex);
    m_conversions.clear();
    ++m_conversionsForgotten;
    // The colours themselves do not depend on the profiles and stay; only the inks worked out from
    // the old profiles go.
    for (auto& [group, cached] : m_colours)
        cached.converted.clear();
}

stProfile* SimulatedSpotColors::Group(const wxString& id) const
{
    const std::lock_guard lock(m_mutex);
    for (stProfile* group : m_groups)
    {
        if (group->id == id)
            return group;
    }
    return nullptr;
}

stProfile* SimulatedSpotColors::GroupAt(long row) const
{
    const std::lock_guard lock(m_mutex);
    // A row outside the list, such as -1 for no selection, gives null.
    return row >= 0 && row < static_cast<long>(m_groups.size()) ? m_groups[row] : nullptr;
}

std::shared_ptr<const SpotDocuments::Colours> SimulatedSpotColors::ColoursOf(const wxString& groupId) const
{
    // Another client may have written the colours since: a cache is good only for the store's version it saw.
    // The store is read without the lock, since the read may wait for another operator's hold on the file.
    const Store& store = m_server.Data();
    // Read before the text, so that a write in between leaves the cached version too low, and the
    // next call looks again rather than trusting it.
    const std::int64_t version = store.Version();
    {
        const std::lock_guard lock(m_mutex);
        const auto cached = m_colours.find(groupId);
        // The colours are read as the operator picks their group: what was found damaged in them, the page says
        // again at each use.
        if (cached != m_colours.end() && !cached->second.verify && cached->second.version == version)
        {
            AddDamage(cached->second.damage);
            return cached->second.colours;
        }
    }
    const std::string key = ColoursKey(m_speciality, groupId);
    std::optional<std::string> text = store.GetBlob(key);
    {
        const std::lock_guard lock(m_mutex);
        const auto cached = m_colours.find(groupId);
        // The store moved on but this group's text did not, so the parsed colours are used again
        // and are only marked with the newer version. A later version set by another thread is not
        // lowered.
        if (cached != m_colours.end() && cached->second.text && cached->second.text == text)
        {
            if (cached->second.version <= version)
            {
                cached->second.verify = false;
                cached->second.version = version;
            }
            AddDamage(cached->second.damage);
            return cached->second.colours;
        }
    }
    std::shared_ptr<const Colours> colours;
    std::vector<DamagedReads::Found> damage;
    {
        // Collects the damage met while the colours are read. It is kept with them, so that
        // AddDamage() can repeat it when the cache answers.
        const PageReads reads(*this);
        colours = std::make_shared<const Colours>(ReadColours(store.Get(key)));
        damage = reads.Found();
    }
    const std::lock_guard lock(m_mutex);
    // Only what nothing newer replaced meanwhile is kept.
    CachedColours& entry = m_colours[groupId];
    // A new entry starts with no converted inks, since those belonged to the earlier colours. The
    // caller gets what this call read, even when a newer entry is kept.
    if (!entry.colours || entry.version <= version)
        entry = {colours, std::move(text), false, {}, version, std::move(damage)};
    return colours;
}

std::shared_ptr<const InkConversion> SimulatedSpotColors::Conversion(const wxString& outputProfileId) const
{
    std::uint64_t forgotten = 0;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_conversions.find(outputProfileId);
        // A profile that could not be used is cached too, so that it is not opened at each colour;
        // callers get null for it.
        if (found != m_conversions.end() && found->second)
            return found->second->IsValid() ? found->second : nullptr;
        forgotten = m_conversionsForgotten;
    }
    const std::optional<std::string> bytes = m_server.Data().GetBlob(ProfileFileKey(outputProfileId));
    // A missing profile file is treated as an empty one, which gives an invalid conversion.
    auto conversion = std::make_shared<const InkConversion>(bytes ? *bytes : std::string());
    {
        const std::lock_guard lock(m_mutex);
        // Profiles that changed while the file was read have forgotten their conversions: this one goes too.
        if (forgotten == m_conversionsForgotten)
            m_conversions.try_emplace(outputProfileId, conversion);
    }
    return conversion->IsValid() ? conversion : nullptr;
}

SpotDocuments::Inks SimulatedSpotColors::InksFor(const Colour& colour, const wxString& outputProfileId) const
{
    // Inks stored with the colour for this very profile go before any conversion: they may have
    // been set by hand.
    const auto stored = colour.inks.find(outputProfileId.utf8_string());
    if (stored != colour.inks.end())
        return stored->second;
    return InksThrough(Conversion(outputProfileId), colour);
}

SpotDocuments::Inks SimulatedSpotColors::InksThrough(const std::shared_ptr<const InkConversion>& conversion,
                                                     const Colour& colour)
{
    // Without a usable profile all inks are 0.
    return conversion ? conversion->FromLab(DecodeLab(colour.lab)) : Inks{};
}

std::vector<SpotDocuments::Inks> SimulatedSpotColors::InksForAll(const Colours& colours,
                                                                const wxString& outputProfileId) const
{
    const std::string key = outputProfileId.utf8_string();
    std::vector<Inks> inks(colours.size());
    // Places of the colours without stored inks, in step with `labs`. If colours 1 and 3 of five
    // have none, converted[1] belongs to inks[3].
    std::vector<size_t> unstored;
    std::vector<InkConversion::Lab> labs;
    for (size_t i = 0; i < colours.size(); ++i)
    {
        const auto stored = colours[i].inks.find(key);
        if (stored != colours[i].inks.end())
            inks[i] = stored->second;
        else
        {
            unstored.push_back(i);
            labs.push_back(DecodeLab(colours[i].lab));
        }
    }
    const std::shared_ptr<const InkConversion> conversion =
        labs.empty() ? nullptr : Conversion(outputProfileId);
    if (!conversion)
        return inks;
    const std::vector<Inks> converted = conversion->FromLab(labs);
    for (size_t k = 0; k < unstored.size(); ++k)
        inks[unstored[k]] = converted[k];
    return inks;
}

SimulatedSpotColors::GroupInks SimulatedSpotColors::InksOfGroup(const wxString& groupId,
                                                                 const std::shared_ptr<const Colours>& colours,
                                                                 const wxString& outputProfileId) const
{
    std::uint64_t forgotten = 0;
    {
        const std::lock_guard lock(m_mutex);
        const auto cached = m_colours.find(groupId);
        // The same list object, not an equal one, shows that the cached inks belong to the colours
        // the caller has.
        if (cached != m_colours.end() && cached->second.colours == colours)
        {
            const auto known = cached->second.converted.find(outputProfileId);
            if (known != cached->second.converted.end() && known->second)
                return known->second;
        }
        // Noted before the conversion starts. If the count has moved by the time it ends, the inks
        // came from profiles that may have changed, and are returned but not cached.
        forgotten = m_conversionsForgotten;
    }
    auto inks = std::make_shared<const std::vector<Inks>>(InksForAll(*colours, outputProfileId));
    const std::lock_guard lock(m_mutex);
    // Kept with the colours they came from, while the cache still holds those and the profiles stayed.
    const auto cached = m_colours.find(groupId);
    if (forgotten == m_conversionsForgotten && cached != m_colours.end() && cached->second.colours == colours)
        cached->second.converted[outputProfileId] = inks;
    return inks;
}

bool SimulatedSpotColors::ChangeGroups(const std::string& name,
                                       const std::function<bool(Store&, Json::Value& groups)>& work)
{
    if (IsReadOnlyUser())
        return false;
    Json::Value written;
    std::int64_t writtenVersion = 0;
    const bool changed = m_server.Change(name, [&](Store& store) {
        // Read inside the change, so that the edit is made to the current document and not to this
        // manager's cache. A missing or misshapen one is given the form that `work` expects.
        Json::Value document = store.Get(m_groupsKey);
        if (!document.isObject())
            document = Json::objectValue;
        if (!document["groups"].isArray())
            document["groups"] = Json::arrayValue;
        // A false from `work` ends the change before the document is put back.
        if (!work(store, document))
            return false;
        store.Put(m_groupsKey, document);
        written = std::move(document);
        // The version of this very change lets ReadGroupsOf() order it against reads going on in
        // other threads.
        writtenVersion = store.VersionOfThisChange();
        return true;
    });
    // What was kept is what was written; after a refusal the store says what holds.
    if (changed)
        ReadGroupsOf(written["groups"], writtenVersion);
    else
        ReadGroups();
    return changed;
}

bool SimulatedSpotColors::ChangeGroup(const std::string& name, const wxString& groupId, const GroupEdit& work)
{
    std::optional<CachedColours> changed;
    // Keep() runs only after ChangeGroups() succeeded, and by then `changed` has been set.
    return ChangeGroups(name,
                        [&](Store& store, Json::Value& document) {
                            Json::Value* group = FindGroup(document["groups"], groupId);
                            // The group may have been deleted by another client, and then nothing
                            // is changed.
                            if (!group)
                                return false;
                            // Another client may have changed the colours since this manager read them: the
                            // change is made to what the store holds now.
                            const std::string key = ColoursKey(m_speciality, groupId);
                            Colours colours = ReadColours(store.Get(key));
                            if (!work(store, document, *group, colours))
                                return false;
                            (*group)["count"] = Json::Int64(colours.size());
                            (*group)["modified"] = JsonOf(Now());
                            store.Put(key, WriteColours(colours));
                            // The text is taken back from the store after the write, so that
                            // ColoursOf() later compares like with like and need not parse again.
                            changed = CachedColours{std::make_shared<const Colours>(std::move(colours)),
                                                    store.GetBlob(key), false, {}, store.VersionOfThisChange(),
                                                    {}};
                            return true;
                        }) &&
           Keep(groupId, std::move(*changed));
}

bool SimulatedSpotColors::Keep(const wxString& groupId, CachedColours colours)
{
    const std::lock_guard lock(m_mutex);
    CachedColours& entry = m_colours[groupId];
    // A newer entry that another thread put in meanwhile stays. The result is true in either case,
    // since the change itself was written and this value ends ChangeGroup()'s answer.
    if (!entry.colours || entry.version <= colours.version)
        entry = std::move(colours);
    return true;
}
