/*
 * Reads and edits the job presets, which one server document holds as a list. An edit reads the
 * list again inside a server change and puts it back whole, so presets stored in the meantime are
 * kept. Names are compared without regard to case. The edits return 0 or an error code, and flags
 * set inside the change tell afterwards why it failed.
 */
#include "server/managers/workflows/SimulatedJobPresets.h"

#include "server/managers/workflows/WorkflowDocuments.h"
#include "server/managers/workflows/WorkflowRules.h"

std::vector<JobPreset> PresetsOf(const HalvoServer& server)
{
    std::vector<JobPreset> presets;
    for (const Json::Value& preset : server.Data().Get(WorkflowDocument::JobPresets))
        presets.push_back(
            {TextOf(preset["name"]), SettingsOf(preset["properties"]), TextListOf(preset["locked"])});
    return presets;
}

void SimulatedJobPresets::GetPresetNamesList(std::vector<wxString>& names, bool, const wxString&, bool) const
{
    // Adds to the caller's list without clearing it; the other arguments have no effect.
    for (const JobPreset& preset : PresetsOf(m_server))
        names.push_back(preset.name);
}

SimulatedServerPresets::SimulatedServerPresets(HalvoServer& server) : SimulatedManager(server)
{
    // Observers hear of a changed preset document through this watch, which is why the edit
    // methods below do not notify them.
    server.Watch(WorkflowDocument::JobPresets, [this] { Notify(nullptr); });
}

void SimulatedServerPresets::Load()
{
    // The page's console reads the presets as it is made and as they change, not at each filling, but the page
    // says at each filling whether their document is damaged.
    (void)m_server.Data().Get(WorkflowDocument::JobPresets);
}

bool SimulatedServerPresets::HasRight(const std::string& right) const
{
    // A boolean capability decides by itself, so a false one denies the right to an administrator
    // too. Without one, the right belongs to administrators.
    const Json::Value granted = m_server.Capability(right);
    return granted.isBool() ? granted.asBool() : m_server.UserLevel() == UserLevel::Administrator;
}

long SimulatedServerPresets::CreatePreset(const JobPreset& preset)
{
    if (!IsPresetName(preset.name.utf8_string()))
        return WorkflowError::Refused;
    // Change() returns false for a name already in use and for a refusal alike; this flag tells
    // them apart afterwards.
    bool taken = false;
    const bool created = m_server.Change("CreatePreset", [&](Store& store) {
        Json::Value presets = store.Get(WorkflowDocument::JobPresets);
        // With "Rush" in the list, "rush" counts as taken. The check runs inside the change, on
        // the same list that the new preset is added to.
        for (const Json::Value& existing : presets)
            taken = taken || TextOf(existing["name"]).IsSameAs(preset.name, false);
        if (taken)
            return false;
        Json::Value entry;
        entry["name"] = JsonOf(preset.name);
        entry["properties"] = JsonOf(preset.properties);
        entry["locked"] = JsonOf(preset.lockedKeys);
        presets.append(entry);
        store.Put(WorkflowDocument::JobPresets, presets);
        return true;
    });
    return created ? 0 : taken ? WorkflowError::DuplicateName : WorkflowError::Refused;
}

long SimulatedServerPresets::DeletePreset(const wxString& name)
{
    bool found = false;
    const bool deleted = m_server.Change("DeletePreset", [&](Store& store) {
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& preset : store.Get(WorkflowDocument::JobPresets))
        {
            // The others are copied in their order, so a deletion does not rearrange the list.
            if (TextOf(preset["name"]).IsSameAs(name, false))
                found = true;
            else
                kept.append(preset);
        }
        if (found)
            store.Put(WorkflowDocument::JobPresets, kept);
        return found;
    });
    // A preset that was found but not deleted means that the change itself failed, hence Refused.
    return deleted ? 0 : found ? WorkflowError::Refused : WorkflowError::NotFound;
}

long SimulatedServerPresets::UpdatePreset(const JobPreset& preset, const JobPreset& read)
{
    bool found = false;
    bool conflict = false;
    // A preset's settings are compared as a printer's are.
    const auto settingsOf = [](const JobPreset& of) { return VirtualPrinterData(of.properties, of.lockedKeys, {}); };
    const bool updated = m_server.Change("UpdatePreset", [&](Store& store) {
        Json::Value presets = store.Get(WorkflowDocument::JobPresets);
        for (Json::Value& existing : presets)
        {
            if (!TextOf(existing["name"]).IsSameAs(preset.name, false))
                continue;
            found = true;
            // Only what the operator changed, over the preset as it is now.
            const VirtualPrinterData stored(SettingsOf(existing["properties"]), TextListOf(existing["locked"]), {});
            // Three states meet here: `read` is what the operator was shown, `preset` what the
            // operator sends, and `stored` what the list holds now. No result means that they
            // cannot be brought together.
            const std::optional<VirtualPrinterData> merged = MergedEdit(settingsOf(read), settingsOf(preset), stored);
            if (!merged)
            {
                conflict = true;
                // Leaves the whole change before Put(), so nothing of this edit is stored.
                return false;
            }
            // Written through the reference into `presets`, which is put back after the loop. The
            // name is left alone and keeps its stored spelling.
            existing["properties"] = JsonOf(merged->Properties());
            existing["locked"] = JsonOf(merged->LockedKeys());
        }
        if (found)
            store.Put(WorkflowDocument::JobPresets, presets);
        return found;
    });
    // Tested first: the preset was found in this case, so the line below would report a mere
    // refusal.
    if (conflict)
        return ChangedByAnotherOperator;
    // The operator was given the preset: another operator has deleted it since.
    return updated ? 0 : found ? WorkflowError::Refused : DeletedByAnotherOperator;
}
