/*
 * Builds the simulator's menu actions for a second client, its calibration tool and the scanner. A
 * change by the other client is a function on the catalog that answers whether it succeeded; the
 * action posts it to the server, where the profiles manager receives it through ChangeElsewhere().
 * The switches set a server capability directly instead.
 */
#include "server/managers/profiles/ProfileActions.h"

#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"

#include <ranges>

namespace
{

constexpr auto Output = enumProfileType::Output;

wxString FreeDescription(ProfileCatalog& catalog, const wxString& stem)
{
    // Numbers start at 2: with "Renamed Proof" and "Renamed Proof 2" taken, the result is "Renamed
    // Proof 3". Profiles of all types count as taking a description.
    wxString description = stem;
    for (int number = 2; catalog.FindByDescription(description); ++number)
        description.Printf("%s %d", stem, number);
    return description;
}

/// The output profile that the other client works on: the newest that is neither locked nor a default.
ProfileEntry* NewestOutput(ProfileCatalog& catalog)
{
    for (const ProfileEntry& entry : catalog.Entries() | std::views::reverse)
    {
        // Entries() gives const access only, so the entry is looked up again to get one that can
        // be changed.
        if (entry.type == Output && !entry.IsLocked() && !entry.isDefault)
            return catalog.Find(Output, entry.id);
    }
    return nullptr;
}

bool Add(ProfileCatalog& catalog)
{
    const wxString description = FreeDescription(catalog, "Night Shift Proof");
    // The description doubles as the file name. No descriptions are passed, so the profile keeps
    // the one generated into its file.
    return catalog.Import(Output, description,
                          GenerateProfile({.description = description, .gridPoints = 17}));
}

bool Rename(ProfileCatalog& catalog, ProfileEntry& entry)
{
    // The entry's own description counts as taken, so renaming "Renamed Proof" gives "Renamed
    // Proof 2" and not the same name again.
    return catalog.Rename(entry,
                          WithDisplayName(entry.Descriptions(), FreeDescription(catalog, "Renamed Proof")));
}

bool Delete(ProfileCatalog& catalog, ProfileEntry& entry)
{
    return catalog.Delete(entry);
}

bool MakeDefault(ProfileCatalog& catalog, ProfileEntry& entry)
{
    catalog.SetDefault(entry);
    // SetDefault() cannot fail, and false would make the whole edit be given up.
    return true;
}

bool TakeLabel(ProfileCatalog& catalog, ProfileEntry& entry)
{
    for (const auto& label : catalog.Options().labels)
    {
        // Picks the first optional label that the entry does not bear; SetLabel() then takes it
        // from its present holder. With two such labels, repeated use on one profile alternates
        // between them.
        if (label.type == Output && !label.required && label.text != entry.labelInDriver)
            return catalog.SetLabel(entry, label.text);
    }
    return false;
}

SimulatorAction OtherClient(const wxString& label, SimulatedProfilesManager::Work work)
{
    // `work` is captured by value in both lambdas, because they run after this function has
    // returned.
    return {"Another Client", label, [work](HalvoServer& server) {
                auto& manager = server.Get<SimulatedProfilesManager>();
                server.Post([&manager, work] { manager.ChangeElsewhere(work); });
            }};
}

SimulatorAction OtherClient(const wxString& label, bool (*change)(ProfileCatalog&, ProfileEntry&))
{
    return OtherClient(label, [change](ProfileCatalog& catalog) {
        ProfileEntry* entry = NewestOutput(catalog);
        // Without a suitable profile the work answers false and nothing is changed.
        return entry && change(catalog, *entry);
    });
}

SimulatorAction Switch(const wxString& menu, const wxString& label, const char* capability,
                       const Json::Value& value)
{
    // The capture copies the pointer `capability`, not its text, so the name must outlive the
    // action, as a constant does.
    return {menu, label, [=](HalvoServer& server) { server.SetCapability(capability, value); }};
}

} // namespace

void AddProfileActions(std::vector<SimulatorAction>& actions)
{
    // Ending the endless scans sets this fixed delay, not the one that was in force before the -1.
    constexpr int usualScanDelay = 1500;
    const SimulatorAction ours[] = {
        OtherClient("Add an Output Profile", Add),
        OtherClient("Rename an Output Profile", Rename),
        OtherClient("Delete an Output Profile", Delete),
        OtherClient("Change the Default Output Profile", MakeDefault),
        OtherClient("Move a Label in Driver", TakeLabel),
        Switch("Another Client", "Open the Calibration Tool", ProfileCapability::CalibratorInUse, true),
        Switch("Another Client", "Close the Calibration Tool", ProfileCapability::CalibratorInUse, false),
        Switch("Scanner", "Scans Never Finish", ProfileCapability::ScanDelay, -1),
        Switch("Scanner", "Scans Finish", ProfileCapability::ScanDelay, usualScanDelay)};
    actions.insert(actions.end(), std::begin(ours), std::end(ours));
}
