/*
 * Reads and writes the colour data sets of profiles, keeping unsaved work apart from what the
 * store holds. An edit goes through MakePending into m_pending, under the key made from the
 * profile id and, for simulations, the output id. ReadDataSet looks there first, so a load, import
 * or edit sees the pending set before the saved one. SaveDataSet commits to the catalogue and then
 * drops the pending copy, while the UnSave methods drop it without saving. Data sets handed out by
 * the Load methods belong to the caller and go back through FreeDataSet.
 */
#include "server/managers/profiles/SimulatedProfilesManager.h"

#include <orvane/colour/LmICC.h>

namespace
{

// The array starts uninitialised: either the profile's media white point tag fills it or, when
// that read returns nonzero, the D50 illuminant does.
std::array<float, 3> PaperWhiteOf(std::string_view iccFile)
{
    std::array<float, 3> white;
    const LmICCInstancePtr profile(LmICC_getInstanceFromBuffer(iccFile));
    if (LmICC_getCIEXYZFromXYZTypeTag(profile.get(), icSigMediaWhitePointTag, white.data()) != 0)
        LmICC_getD50Illuminant(white.data());
    return white;
}

} // namespace

// An empty outputId means that the set stands alone, so just the profile itself has to exist. With
// an outputId, that output profile must exist too.
bool SimulatedProfilesManager::HasDataSet(enumProfileType type, const wxString& id,
                                          const wxString& outputId) const
{
    return GetProfileFromID(type, id) &&
           (outputId.empty() || GetProfileFromID(enumProfileType::Output, outputId));
}

// Tries three sources in order: the pending set, the saved one, then a standard set built around
// the paper white of the profile's own ICC file. Without even a file the result is an empty
// DataSet, which callers test for before using it.
DataSet SimulatedProfilesManager::ReadDataSet(const wxString& id, const wxString& outputId) const
{
    const std::string key = ProfileDataSetKey(id, outputId);
    if (const auto pending = m_pending.Get(key))
        return DataSet::FromBlob(*pending);
    if (const auto saved = m_server.Data().GetBlob(key))
        return DataSet::FromBlob(*saved);

    const auto file = m_server.Data().GetBlob(ProfileFileKey(id));
    return file ? DataSet::Standard(PaperWhiteOf(*file)) : DataSet();
}

// Release hands the set over to the caller, and nothing here keeps it. When the profiles are not
// found, *dataSet becomes null, so the caller never sees a stale pointer.
long SimulatedProfilesManager::LoadDataSet(enumProfileType type, const wxString& id, const wxString& outputId,
                                           s_color_dataset** dataSet)
{
    *dataSet = HasDataSet(type, id, outputId) ? ReadDataSet(id, outputId).Release() : nullptr;
    return Result(*dataSet);
}

long SimulatedProfilesManager::LoadOutputProfile(const wxString& id, s_color_dataset** dataSet)
{
    return LoadDataSet(enumProfileType::Output, id, {}, dataSet);
}

long SimulatedProfilesManager::LoadSimulatonProfile(const wxString& id, const wxString& outputId,
                                                    s_color_dataset** dataSet)
{
    return LoadDataSet(enumProfileType::CMYKSource, id, outputId, dataSet);
}

void SimulatedProfilesManager::FreeDataSet(s_color_dataset* dataSet)
{
    if (dataSet)
        DSET_destroy(dataSet);
}

// The blob is made before the change starts, and a set that gives none makes the work return
// false.
long SimulatedProfilesManager::SaveDataSet(const std::string& name, enumProfileType type, const wxString& id,
                                           const wxString& outputId, const s_color_dataset* dataSet)
{
    const auto blob = BlobOf(dataSet);
    const long result = ChangeEntry(name, type, id, [&](ProfileCatalog& catalog, ProfileEntry& entry) {
        return blob && catalog.SaveDataSet(entry, outputId, *blob);
    });
    // The pending copy goes only after a successful save. Dropped earlier, a failed save would
    // lose the operator's edits; kept afterwards, it would go on hiding the saved set from
    // ReadDataSet.
    if (result == 0)
        m_pending.Drop(ProfileDataSetKey(id, outputId));
    return result;
}

long SimulatedProfilesManager::SaveOutputProfile(const wxString& id, const s_color_dataset* dataSet)
{
    return SaveDataSet("SaveOutputProfile", enumProfileType::Output, id, {}, dataSet);
}

long SimulatedProfilesManager::SaveSimulatonProfile(const wxString& id, const wxString& outputId,
                                                    const s_color_dataset* dataSet)
{
    return SaveDataSet("SaveSimulatonProfile", enumProfileType::CMYKSource, id, outputId, dataSet);
}

// The work given to Change writes nothing to the store: it only checks that there is a blob and
// that the id is an output profile. That check also guards the dereference of blob below. A
// pending set already held under the same key gives way to the new one.
long SimulatedProfilesManager::MakePending(const std::string& name, const wxString& id,
                                           const s_color_dataset* dataSet)
{
    auto blob = BlobOf(dataSet);
    if (!m_server.Change(name, [&](Store&) { return blob && GetProfileFromID(enumProfileType::Output, id); }))
        return Failed;
    m_pending.Put(ProfileDataSetKey(id), std::move(*blob));
    return 0;
}

long SimulatedProfilesManager::SaveOutputDataSet(const wxString& id, const s_color_dataset* dataSet)
{
    return MakePending("SaveOutputDataSet", id, dataSet);
}

long SimulatedProfilesManager::UnSaveProfile(const wxString& id, const wxString&)
{
    return UnSaveSimulatonProfile(id, {});
}

// Output sets are keyed with an empty output id, so dropping the simulation key with {} reaches
// the same entry.
long SimulatedProfilesManager::UnSaveOutputProfile(const wxString& id)
{
    return UnSaveSimulatonProfile(id, {});
}

long SimulatedProfilesManager::UnSaveSimulatonProfile(const wxString& id, const wxString& outputId)
{
    m_pending.Drop(ProfileDataSetKey(id, outputId));
    return 0;
}

// Puts the densities from a target file into a copy of the current data set and makes that copy
// pending. The saved set stays as it is until a save, and UnSaveOutputProfile takes the import
// back.
long SimulatedProfilesManager::ImportTarget(const wxString& id, const wxString& path)
{
    // A target is a few lines of densities.
    constexpr std::uintmax_t LargestTarget = 1 << 20;
    const auto densities = ParseTarget(ReadWholeFile(path.utf8_string(), LargestTarget).value_or(""));
    const DataSet set = ReadDataSet(id);
    if (!densities || !set)
        return Failed;
    SetDensities(*set.Get(), *densities);
    return MakePending("ImportTarget", id, set.Get());
}

long SimulatedProfilesManager::RemoveVevoVozoEditPoints(const wxString& id, s_color_dataset* dataSet)
{
    const auto removePoints = [](s_color_dataset& set) {
        StraightenCurves(set);
        ReplaceText(set.comments, nullptr);
    };

    // The editor's working set need not carry the measurements, so the pending one starts from ours.
    const DataSet set = ReadDataSet(id);
    if (!dataSet || !set)
        return Failed;
    removePoints(*set.Get());
    const long result = MakePending("RemoveVevoVozoEditPoints", id, set.Get());
    // The editor's own set changes only once the pending one is in place, so after a failure the
    // editor still shows its points.
    if (result == 0)
        removePoints(*dataSet);
    return result;
}

long SimulatedProfilesManager::ModifyDataSetAttribute(s_color_dataset* dataSet, const wxString& text)
{
    if (!m_server.Change("ModifyDataSetAttribute", [&](Store&) { return dataSet != nullptr; }))
        return Failed;
    SetFirstAttribute(*dataSet, text.utf8_string());
    return 0;
}

wxString SimulatedProfilesManager::GetDataSetComments(const char* comments) const
{
    return wxString::FromUTF8(comments ? comments : "");
}

// The caller passes the address of its comments pointer, since ReplaceText changes the pointer's
// target in place. A null address changes nothing and is what Result reports on.
long SimulatedProfilesManager::ChangeDataSetComments(char** comments, const char* text)
{
    if (comments)
        ReplaceText(*comments, text);
    return Result(comments);
}
