// Importing, copying, renaming, deleting and exporting.

#include "server/managers/profiles/SimulatedProfilesManager.h"

#include "server/managers/ChangeMerge.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/JsonTexts.h>
#include <orvane/colour/LmICC.h>
#include <orvane/managers/ProfilingSuite.h>

#include <utility>

namespace
{

// Stops at the shorter list: two locales with one description give one pair. If a locale comes
// twice, the later description wins.
LocaleDescriptions Pair(const std::vector<wxString>& locales, const std::vector<wxString>& descriptions)
{
    LocaleDescriptions paired;
    for (size_t i = 0; i < locales.size() && i < descriptions.size(); ++i)
        paired[locales[i]] = descriptions[i];
    return paired;
}

// Starting from objectValue makes an empty map an empty object rather than a JSON null.
// DescriptionsOf is the way back.
Json::Value JsonOf(const LocaleDescriptions& descriptions)
{
    Json::Value object(Json::objectValue);
    for (const auto& [locale, text] : descriptions)
        object[locale.utf8_string()] = JsonOf(text);
    return object;
}

LocaleDescriptions DescriptionsOf(const Json::Value& object)
{
    LocaleDescriptions descriptions;
    for (const std::string& locale : object.getMemberNames())
        descriptions[wxString::FromUTF8(locale)] = TextOf(object[locale]);
    return descriptions;
}

} // namespace

// The file is read before the change begins, with LmICC_LargestProfile as the limit, so the store
// is not held during that read. An unread file or an unsupported type makes the work return null,
// which ChangeAdding turns into a null *imported. On success *imported points to the row in
// m_lists, which the lists own.
long SimulatedProfilesManager::Import(const std::string& name, enumProfileType type, const wxString& fileName,
                                      const wxString& path, const LocaleDescriptions& descriptions,
                                      stProfile** imported)
{
    const auto bytes = ReadWholeFile(path.utf8_string(), LmICC_LargestProfile);
    *imported = ChangeAdding(name, [&](ProfileCatalog& catalog) {
        return bytes && IsProfileTypeSupported(type) ? catalog.Import(type, fileName, *bytes, descriptions)
                                                     : nullptr;
    });
    return Result(*imported);
}

// A plain import has a single description, which is filed under en_US.
long SimulatedProfilesManager::ImportProfile(enumProfileType type, const wxString& description,
                                             const wxString& fileName, const wxString& path,
                                             stProfile** imported)
{
    return Import("ImportProfile", type, fileName, path, {{"en_US", description}}, imported);
}

long SimulatedProfilesManager::ImportICCv4Profile(enumProfileType type, const wxString& fileName,
                                                  const std::vector<wxString>& locales,
                                                  const std::vector<wxString>& descriptions,
                                                  const wxString& path, stProfile** imported)
{
    return Import("ImportICCv4Profile", type, fileName, path, Pair(locales, descriptions), imported);
}

// The source is looked up in the catalogue being edited rather than in the lists, so a profile
// deleted from the store cannot be copied even if its row still shows. The copy's id is returned
// in newId, which is emptied on failure.
long SimulatedProfilesManager::Copy(const std::string& name, enumProfileType type, const wxString& sourceId,
                                    const wxString& fileName, const LocaleDescriptions& descriptions,
                                    wxString& newId)
{
    const stProfile* copy = ChangeAdding(name, [&](ProfileCatalog& catalog) {
        const ProfileEntry* source = catalog.Find(type, sourceId);
        return source ? catalog.Copy(*source, fileName, descriptions) : nullptr;
    });
    newId = copy ? copy->id : wxString();
    return Result(copy);
}

long SimulatedProfilesManager::CopyProfile(enumProfileType type, const wxString& name,
                                           const wxString& description, const wxString& sourceId,
                                           wxString& newId)
{
    return Copy("CopyProfile", type, sourceId, name, {{"en_US", description}}, newId);
}

// The description serves twice: as the file name passed to Copy and as the display name among the
// descriptions.
long SimulatedProfilesManager::CopyICC4Profile(enumProfileType type, const wxString& description,
                                               const wxString& sourceId,
                                               const LocaleDescriptions& descriptions, wxString& newId)
{
    return Copy("CopyICC4Profile", type, sourceId, description, WithDisplayName(descriptions, description),
                newId);
}

// Starts from the descriptions that the store holds at the time of the change, so one new display
// name does not carry back older texts from the page.
long SimulatedProfilesManager::SetDisplayName(const std::string& name, enumProfileType type,
                                              const wxString& id, const wxString& text)
{
    return ChangeEntry(name, type, id, [&](ProfileCatalog& catalog, ProfileEntry& entry) {
        return catalog.Rename(entry, WithDisplayName(entry.Descriptions(), text));
    });
}

// A three-way merge of what the operator read, what the operator sent and what the store holds
// now. Say en and de were read as A and B, the operator sends A and C, and the store meanwhile has
// D and B: the result is D and C. When the merge fails, nothing is renamed and the caller gets
// ChangedByAnotherOperator.
long SimulatedProfilesManager::SetDescriptions(const std::string& name, enumProfileType type,
                                               const wxString& id, const LocaleDescriptions& descriptions,
                                               const LocaleDescriptions& read)
{
    // The work can only answer true or false, so this flag carries the reason out and tells a
    // conflict from a missing profile or a refused rename.
    bool changedElsewhere = false;
    const long result = ChangeEntry(name, type, id, [&](ProfileCatalog& catalog, ProfileEntry& entry) {
        // Only the locales that the operator changed: another may have changed others since they were read.
        Json::Value merged = JsonOf(entry.Descriptions());
        if (!MergeChanges(JsonOf(read), JsonOf(descriptions), merged))
        {
            changedElsewhere = true;
            return false;
        }
        return catalog.Rename(entry, DescriptionsOf(merged));
    });
    if (changedElsewhere)
    {
        // The rows show what the server holds.
        m_lists.Update(ProfileCatalog(m_server.Data()));
        return ChangedByAnotherOperator;
    }
    return result;
}

long SimulatedProfilesManager::AddDesc(enumProfileType type, const wxString& id, const wxString& description)
{
    return SetDisplayName("AddDesc", type, id, description);
}

long SimulatedProfilesManager::AddICC4Desc(enumProfileType type, const wxString& id,
                                           const LocaleDescriptions& descriptions, const LocaleDescriptions& read)
{
    return SetDescriptions("AddICC4Desc", type, id, descriptions, read);
}

// The row is turned into an id at once, because the store knows profiles by id. A row out of range
// gives an empty id, left for the lookup in ChangeEntry to refuse.
long SimulatedProfilesManager::RenameProfile(enumProfileType type, long row, const wxString& description)
{
    return SetDisplayName("RenameProfile", type, IdAt(type, row), description);
}

long SimulatedProfilesManager::RenameProfile2(enumProfileType type, long row,
                                              const std::vector<wxString>& locales,
                                              const std::vector<wxString>& descriptions,
                                              const LocaleDescriptions& read)
{
    return SetDescriptions("RenameProfile2", type, IdAt(type, row), Pair(locales, descriptions), read);
}

// The id is taken before the change, as it is needed again afterwards to find the row. Change
// updates the records but leaves the row in place, so it is removed here, and only once the store
// has committed.
long SimulatedProfilesManager::DeleteProfile(enumProfileType type, long row)
{
    const wxString id = IdAt(type, row);
    const long result =
        ChangeEntry("DeleteProfile", type, id,
                    [](ProfileCatalog& catalog, ProfileEntry& entry) { return catalog.Delete(entry); });
    if (result == 0)
        m_lists.Remove(*m_lists.Find(id));
    return result;
}

// Only the id is taken from the caller's record; the entry that becomes the default is the
// catalogue's own. A null profile is passed on as an empty id.
long SimulatedProfilesManager::SetDefaultProfile(enumProfileType type, const stProfile* profile)
{
    return ChangeEntry("SetDefaultProfile", type, profile ? profile->id : wxString(),
                       [](ProfileCatalog& catalog, ProfileEntry& entry) {
                           catalog.SetDefault(entry);
                           return true;
                       });
}

wxString SimulatedProfilesManager::GetProfileNameWithExt(const stProfile* profile) const
{
    const ProfileEntry* record = m_lists.Find(profile);
    return record ? record->fileName : wxString();
}

// Fetches the bytes within a server change and writes the file after it, so the disk write does
// not take place inside the change. The && keeps this order and means that *bytes is read only
// after a successful fetch.
long SimulatedProfilesManager::ExportProfile(const stProfile* profile, const wxString& folder)
{
    const ProfileEntry* record = m_lists.Find(profile);
    // A file name with a slash would leave the chosen folder: joining a folder with "/x.icc" gives
    // "/x.icc" alone on POSIX systems.
    if (!record || folder.empty() || record->fileName.Contains("/"))
        return Failed;

    std::optional<std::string> bytes;
    const auto fetch = [&](Store& store) { return (bytes = ReadProfileFile(store, *record)).has_value(); };
    const auto path = std::filesystem::path(folder.utf8_string()) / record->fileName.utf8_string();
    return Result(m_server.Change("ExportProfile", fetch) && WriteWholeFile(path, *bytes));
}

// The string is allocated for the caller, who must give it back through ReleaseProfileBuffer. For
// an unlisted profile or an unreadable file, *buffer is null.
long SimulatedProfilesManager::GetProfileBuffer(const stProfile* profile, const std::string** buffer)
{
    const ProfileEntry* record = m_lists.Find(profile);
    auto bytes = record ? ReadProfileFile(m_server.Data(), *record) : std::nullopt;
    *buffer = bytes ? new std::string(std::move(*bytes)) : nullptr;
    return Result(*buffer);
}

// The caller's pointer is nulled as the string is deleted, so a second release deletes null, which
// does nothing.
void SimulatedProfilesManager::ReleaseProfileBuffer(const std::string** buffer)
{
    delete std::exchange(*buffer, nullptr);
}

// The function is looked up by name at run time, so its absence is an ordinary failure. The cast
// must match the signature declared in ProfilingSuite, since the compiler cannot check it here.
long SimulatedProfilesManager::LaunchPralt()
{
    auto* launch = reinterpret_cast<ProfilingSuite::LaunchPralt*>(
        AppsUtils::GetInstance()->GetKVRSSymbol("LaunchPralt"));
    if (launch)
        launch(m_server.Name(), m_server.DataSource().getIPstr());
    return Result(launch);
}
