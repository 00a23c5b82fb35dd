// The lists, and how they follow the server.

#include "server/managers/profiles/SimulatedProfilesManager.h"

#include "server/managers/profiles/Paper.h"
#include "server/managers/profiles/ProfileNotices.h"

#include <orvane/appdata/JsonTexts.h>

#include <wx/intl.h>

#include <algorithm>

// m_heard takes the catalogue first and Refresh fills the lists next, so when the watch first
// calls HearOthers there is something to compare with and rows to correct. Refresh is named with
// its class because virtual dispatch does not reach a derived class from a constructor.
SimulatedProfilesManager::SimulatedProfilesManager(HalvoServer& server)
    : SimulatedManager(server), m_heard(server.Data())
{
    SimulatedProfilesManager::Refresh();
    m_server.WatchElsewhere(ProfileCatalog::DocumentKey(), [this] { HearOthers(); });
}

void SimulatedProfilesManager::HearOthers()
{
    // Told as the notices that take the last catalogue heard to the one the store holds now. A change of our
    // own since then comes again, and the page, which shows it already, takes it as it is.
    ProfileCatalog now(m_server.Data());
    // The comparison must come before the move, which replaces the old catalogue and leaves now
    // without its contents. m_heard is already current when the notices go out, so none of them is
    // worked out twice.
    std::vector<ProfileChangeNotice> notices = NoticesBetween(m_heard, now);
    m_heard = std::move(now);
    for (ProfileChangeNotice& notice : notices)
        Notify(&notice);
}

void SimulatedProfilesManager::Refresh()
{
    m_types.clear();
    for (const wxString& strType : TextsOf(m_server.Capability(ProfileCapability::Types)))
        m_types.push_back(TypeOfStrType(strType));
    // A catalog of thousands of profiles takes long to read, and a page asks again at each showing: what the
    // store held at a version is read once. The lists are still made anew, so a record that a caller changed
    // shows the store again, and what the read found damaged the page says again.
    const PageReads reads(*this);
    // The version is taken before the catalogue is read. If the store goes from 7 to 8 in between,
    // the copy is filed under 7, and the next Refresh sees 8 and reads again instead of keeping a
    // possibly older copy.
    const std::int64_t version = m_server.Data().Version();
    if (!m_catalogRead || m_catalogRead->first != version)
    {
        m_catalogRead.emplace(version, ProfileCatalog(m_server.Data()));
        // Damage is noticed only while reading, so it is kept beside the catalogue for those calls
        // that reuse the copy.
        m_catalogDamage = reads.Found();
    }
    AddDamage(m_catalogDamage);
    m_lists.Replace(m_catalogRead->second);
    // The print dialogs read the papers as they are opened, but the page says at each showing whether they are
    // damaged.
    (void)PaperList();
}

// The papers are read from the store at each call. The PageReads object has a name so that it
// lives until the Paper has been built.
Paper SimulatedProfilesManager::PaperList() const
{
    const PageReads reads(*this);
    return Paper(m_server.Data());
}

// The path for this manager's own catalogue changes. Edit runs the work within the server's change
// and yields the changed catalogue, or nothing if the work refuses. Only after the commit are the
// lists updated, from that same catalogue, so a failure leaves them as they were. Adding or
// removing a row is left to the caller, as in ChangeAdding and DeleteProfile.
bool SimulatedProfilesManager::Change(const std::string& name, const Work& work)
{
    std::optional<ProfileCatalog> changed;
    if (!m_server.Change(
            name, [&](Store& store) { return (changed = ProfileCatalog::Edit(store, work)).has_value(); }))
        return false;
    m_lists.Update(*changed);
    return true;
}

// The work runs only if the catalogue has an entry of both this type and this id, and it gets the
// catalogue's entry, not the row in the lists.
long SimulatedProfilesManager::ChangeEntry(const std::string& name, enumProfileType type, const wxString& id,
                                           const EntryWork& work)
{
    return Result(Change(name, [&](ProfileCatalog& catalog) {
        ProfileEntry* entry = catalog.Find(type, id);
        return entry && work(catalog, *entry);
    }));
}

// The entry is copied out because the work's pointer leads into the catalogue being edited, which
// should not be relied on after the change. The result points to the new row in m_lists, or is
// null if the work added nothing or the commit failed.
stProfile* SimulatedProfilesManager::ChangeAdding(const std::string& name, const AddWork& work)
{
    std::optional<ProfileEntry> added;
    const bool committed = Change(name, [&](ProfileCatalog& catalog) {
        if (const ProfileEntry* entry = work(catalog))
            added = *entry;
        return added.has_value();
    });
    return committed ? &m_lists.Append(*added) : nullptr;
}

// Makes a change as if from another place: m_lists is not touched, and the change is made known
// through notices. These are worked out inside the change, where before and after are exactly one
// edit apart, but announced only once it is committed.
bool SimulatedProfilesManager::ChangeElsewhere(const Work& work)
{
    std::vector<ProfileChangeNotice> notices;
    const bool committed = m_server.ChangeElsewhere([&](Store& store) {
        const ProfileCatalog before(store);
        const auto after = ProfileCatalog::Edit(store, work);
        if (after)
            notices = NoticesBetween(before, *after);
        return after.has_value();
    });
    if (!committed)
        return false;

    for (const ProfileChangeNotice& notice : notices)
        Announce(notice);
    return true;
}

void SimulatedProfilesManager::Announce(const ProfileChangeNotice& notice)
{
    // The notice is copied since the posted call may run after the caller's one is gone. The
    // lambda is mutable because Notify takes a pointer to a notice that it may alter.
    m_server.Post([this, copy = notice]() mutable { Notify(&copy); });
}

// Brings the lists into line with the store and returns whether the notice still has something to
// tell. An addition already listed, or no longer held, returns false, as does a deletion of a
// profile that is not listed or that the store still holds.
bool SimulatedProfilesManager::AcceptChange(ProfileChangeNotice& notice)
{
    const ProfileCatalog catalog(m_server.Data());
    m_lists.Update(catalog);

    const auto event = EventOf(notice);
    const bool added = event == ProfileEvent::Added, deleted = event == ProfileEvent::Deleted;
    if (!event || notice.text1.empty())
        return !added && !deleted; // it is not about one profile, and has no row to put right

    const ProfileEntry* listed = m_lists.Find(notice.text1);
    const ProfileEntry* held = catalog.Find(notice.text1);
    // Appends only a profile that the store holds and the lists lack. In the other cases listed
    // becomes null, so the next test turns the notice down.
    if (added)
        listed = held && !listed ? &m_lists.Append(*held) : nullptr;
    if (!listed || (deleted && held))
        return false;

    // The row must be taken before the removal, after which it could no longer be found: a deleted
    // profile at row 2 is reported with value1 as 2. listed must not be used once Remove has run.
    notice.value1 = m_lists.RowOf(listed->type, listed->id);
    if (deleted)
        m_lists.Remove(*listed);
    return true;
}

bool SimulatedProfilesManager::IsProfileTypeSupported(enumProfileType type) const
{
    return std::ranges::count(m_types, type) > 0;
}

// Each name between underscores has to be loaded, compared without regard to case: "Orange_Green"
// passes if "orange" and "green" are loaded, and fails if one is missing. Empty text counts as
// unsupported.
bool SimulatedProfilesManager::IsColorantSupported(const wxString& extraColorants) const
{
    const wxArrayString loaded = TextsOf(m_server.Capability(ProfileCapability::ExtraColorants));
    const auto isLoaded = [&](const wxString& name) { return loaded.Index(name, false) != wxNOT_FOUND; };
    return !extraColorants.empty() && std::ranges::all_of(wxSplit(extraColorants, '_'), isLoaded);
}

// The option labels come first, and the papers are read only if no label has the key. On failure
// text keeps what the caller had in it.
long SimulatedProfilesManager::GetString(const wxString& key, wxString& text) const
{
    const auto& labels = m_lists.Options().labels;
    const auto label = std::ranges::find(labels, key, &ProfileOptions::Label::key);
    const wxString found = label != labels.end() ? label->text : PaperList().DisplayText(key);
    if (found.empty())
        return Failed;
    text = found;
    return 0;
}

// Translates name by name, so "Orange_Green" becomes the two translations joined by a comma and a
// space.
wxString SimulatedProfilesManager::GetLoclColorantEx(const wxString& text) const
{
    wxString translated;
    for (const wxString& name : wxSplit(text, '_'))
        translated << (translated.empty() ? "" : ", ") << wxGetTranslation(name);
    return translated;
}

// The pointer leads to the member that Refresh clears and fills again, so its contents change with
// the next Refresh. No types at all is reported as null.
const std::vector<enumProfileType>* SimulatedProfilesManager::GetProfileTypes() const
{
    return m_types.empty() ? nullptr : &m_types;
}

// Null means an unsupported type, which callers can tell from a supported type whose list is
// empty.
const ProfilesManager::ProfileList* SimulatedProfilesManager::GetProfiles(enumProfileType type) const
{
    return IsProfileTypeSupported(type) ? &m_lists.List(type) : nullptr;
}

// The row is signed, and -1 from the index lookups is a normal input that gives null. ssize keeps
// the comparison signed as well.
stProfile* SimulatedProfilesManager::GetProfileFromIndex(enumProfileType type, long row) const
{
    const ProfileList& list = m_lists.List(type);
    return row >= 0 && row < std::ssize(list) ? list[row] : nullptr;
}

wxString SimulatedProfilesManager::IdAt(enumProfileType type, long row) const
{
    const stProfile* profile = GetProfileFromIndex(type, row);
    return profile ? profile->id : wxString();
}

long SimulatedProfilesManager::GetProfileIndexFromID(enumProfileType type, const wxString& id) const
{
    return m_lists.RowOf(type, id);
}

// The description is searched for without regard to type, which comes in only when the row is
// asked for. An unknown description gives -1.
long SimulatedProfilesManager::GetProfileIndexFromName(enumProfileType type,
                                                       const wxString& description) const
{
    const ProfileEntry* record = m_lists.FindByDescription(description);
    return record ? m_lists.RowOf(type, record->id) : -1;
}

wxString SimulatedProfilesManager::GetProfileNameFromID(enumProfileType type, const wxString& id) const
{
    const stProfile* profile = GetProfileFromID(type, id);
    return profile ? profile->GetDisplayName() : wxString();
}

// The -1 for an unknown description passes through IdAt and comes out as an empty id.
wxString SimulatedProfilesManager::GetProfileIdFromName(enumProfileType type,
                                                        const wxString& description) const
{
    return IdAt(type, GetProfileIndexFromName(type, description));
}

enumProfileType SimulatedProfilesManager::GetProfileTypeFromStrType(const wxString& strType) const
{
    return TypeOfStrType(strType);
}

// Unique means across all types, since the search takes none. holder is optional; if given, it
// receives the record that has the description, or null.
bool SimulatedProfilesManager::IsProfileDescUnique(const wxString& description, stProfile** holder) const
{
    stProfile* record = m_lists.FindByDescription(description);
    if (holder)
        *holder = record;
    return !record;
}

// Defaults are kept apart by colorants, so the flag alone is not enough and the colorants must be
// equal too. If several match, the first in the list is taken.
wxString SimulatedProfilesManager::GetDefaultProfile(enumProfileType type, const wxString& colorants) const
{
    const auto defaults = m_lists.Select(
        type, [&](ProfileEntry& record) { return record.isDefault && record.GetColorants() == colorants; });
    return defaults.empty() ? wxString() : defaults.front()->id;
}

bool SimulatedProfilesManager::CanProfileDelete(const stProfile* profile) const
{
    const ProfileEntry* record = m_lists.Find(profile);
    return record && !record->IsLocked();
}

// Being listed is enough here. ExportProfile can still fail on the folder, the file name, or
// reading and writing the file.
bool SimulatedProfilesManager::CanProfileExport(const stProfile* profile) const
{
    return m_lists.Find(profile) != nullptr;
}
