// Calibrations and press colour modes.

#include "server/managers/profiles/SimulatedProfilesManager.h"

// One list for each calibration set, in the same order as the keys and captions of
// GetCalibrationLabel(), so an index means the same set in both.
std::vector<wxArrayString> SimulatedProfilesManager::GetAllCalibrations() const
{
    std::vector<wxArrayString> bySet;
    for (const auto& set : m_lists.Options().calibrationSets)
        bySet.push_back(set.calibrations);
    return bySet;
}

std::vector<wxArrayString> SimulatedProfilesManager::GetCalibrationLabel() const
{
    wxArrayString keys, captions;
    for (const auto& set : m_lists.Options().calibrationSets)
    {
        keys.push_back(set.key);
        captions.push_back(set.caption);
    }
    // Always two lists of equal length: the keys first, then the captions, matched by position.
    return {keys, captions};
}

wxArrayString SimulatedProfilesManager::GetCalibration(const wxString& idOrCalibration) const
{
    // The text is tried as a profile id first, and only then as the name of a calibration.
    if (const ProfileEntry* record = m_lists.Find(idOrCalibration))
        return record->calibrations;

    // Only a profile's current calibration is compared, not its whole list. One that no output
    // profile has as current gives an empty result.
    const auto users = m_lists.Select(enumProfileType::Output, [&](const ProfileEntry& record) {
        return record.calibration == idOrCalibration;
    });
    return users.empty() ? wxArrayString() : users.front()->calibrations;
}

long SimulatedProfilesManager::SetCalibration(const wxString& id, const wxArrayString& names)
{
    return ChangeEntry(
        "SetCalibration", enumProfileType::Output, id,
        [&](ProfileCatalog& catalog, ProfileEntry& entry) { return catalog.SetCalibrations(entry, names); });
}

bool SimulatedProfilesManager::IsOtherProfilesUseCalibration(const stProfile* profile) const
{
    const auto sharesIt = [&](const ProfileEntry& other) {
        return other.id != profile->id && other.calibration == profile->calibration;
    };
    // The test for null has to come first, because `sharesIt` reads `profile` without checking it.
    return profile && !m_lists.Select(enumProfileType::Output, sharesIt).empty();
}

long SimulatedProfilesManager::DeleteCalibration(const wxString& calibration)
{
    // A calibration may be shared by several profiles, so this changes the catalog as a whole and
    // not a single entry.
    return Result(Change("DeleteCalibration",
                         [&](ProfileCatalog& catalog) { return catalog.DeleteCalibration(calibration); }));
}

bool SimulatedProfilesManager::OpenCalibratorSession()
{
    // The server takes the tool back from a client whose session ends.
    const int session = m_server.SessionNumber();
    // A hold counts only in the session it was taken in. One from session 3 does not block session
    // 4, but a second call within session 4 is refused until CloseCalibratorSession().
    if (m_calibratorHeldInSession == session || m_server.Has(ProfileCapability::CalibratorInUse))
        return false;
    m_calibratorHeldInSession = session;
    return true;
}

void SimulatedProfilesManager::CloseCalibratorSession()
{
    // Does no harm when nothing is held, so it can be called without a successful open.
    m_calibratorHeldInSession.reset();
}

wxArrayString SimulatedProfilesManager::GetAllPressColorModes() const
{
    return m_lists.Options().pressColorModes;
}

long SimulatedProfilesManager::SetPressColorMode(const wxString& id, const wxString& mode)
{
    return ChangeEntry(
        "SetPressColorMode", enumProfileType::Output, id,
        [&](ProfileCatalog& catalog, ProfileEntry& entry) { return catalog.SetPressColorMode(entry, mode); });
}
