// How profiles come into the catalog, are named, and leave it.

#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/colour/IccFile.h>

#include <algorithm>

namespace
{

// Times are stored as text to the minute, so two changes within one minute leave the same stamp.
constexpr auto DateFormat = "%Y-%m-%d %H:%M";
constexpr auto Extension = ".icc";
/// In characters: at four bytes each, a name with its number still fits any file system.
constexpr size_t LongestFileStem = 56;

wxString Now()
{
    return wxDateTime::Now().Format(DateFormat);
}

wxString SpaceName(icColorSpaceSignature space)
{
    // The signature packs four characters into one number, the first in the highest byte.
    // 0x52474220 unpacks to "RGB " and is trimmed to "RGB".
    const char letters[] = {char(space >> 24), char(space >> 16), char(space >> 8), char(space)};
    return wxString(letters, wxConvISO8859_1, sizeof letters).Trim();
}

// Decides by device class and colour space whether a profile can serve as the given kind. One file
// may fit several: an RGB display profile passes as RGB source and as output, but a CMYK profile
// has to be of the output class for either.
bool Fits(const IccFile& file, enumProfileType type)
{
    const bool prints = file.Class() == icSigOutputClass;
    const bool isDevice = prints || file.Class() == icSigDisplayClass || file.Class() == icSigInputClass;
    switch (type)
    {
    case enumProfileType::RGBSource:
        return isDevice && file.ColorSpace() == icSigRgbData;
    case enumProfileType::GraySource:
        return isDevice && file.ColorSpace() == icSigGrayData;
    case enumProfileType::CMYKSource:
        return prints && file.ColorSpace() == icSigCmykData;
    case enumProfileType::Output:
        return prints || Fits(file, enumProfileType::RGBSource);
    case enumProfileType::DeviceLink:
        return file.Class() == icSigLinkClass;
    default:
        return false;
    }
}

ProfileEntry EntryOf(const IccFile& file, enumProfileType type)
{
    ProfileEntry entry;
    entry.type = type;
    entry.strType = StrTypeOf(type);
    entry.copyright = file.Copyright();
    const uint32_t version = file.Version();
    // The major version is the top byte and the next two are half a byte each, so 0x04300000 reads
    // "4.3.0".
    entry.version.Printf("%u.%u.%u", version >> 24, version >> 20 & 0xF, version >> 16 & 0xF);
    entry.created = file.Created().IsValid() ? file.Created().Format(DateFormat) : Now();
    // A link records the space it converts to. The space it starts from survives only as
    // linksFromRGB below.
    entry.colorSpace = SpaceName(type == enumProfileType::DeviceLink ? file.OtherSpace() : file.ColorSpace());

    // Four-colour profiles name their inks in many ways, and have to count as alike.
    if (type == enumProfileType::Output && file.ColorSpace() != icSigCmykData)
        entry.colorants = file.Colorants();

    if (type == enumProfileType::DeviceLink)
    {
        // The first name in the link's sequence is what its source side waits for, the last what
        // its output side waits for. A single name counts for the source only, and the output side
        // then waits under an empty description.
        const wxArrayString names = file.SequenceNames();
        entry.linksFromRGB = file.ColorSpace() == icSigRgbData;
        entry.Unassign(LinkSide::Source, {names.empty() ? wxString() : names.front(), {}});
        entry.Unassign(LinkSide::Output, {names.size() < 2 ? wxString() : names.back(), {}});
    }
    return entry;
}

/// The name without its extension, and without anything that would make it a path or a hidden file.
wxString PlainStem(wxString name)
{
    // The extension goes before the name is cut to length, so it uses up none of the characters
    // allowed. Case does not matter: "Photo.ICC" becomes "Photo".
    if (name.Lower().EndsWith(Extension) || name.Lower().EndsWith(".icm"))
        name = name.BeforeLast('.');

    wxString stem;
    for (const wxUniChar letter : name.Left(LongestFileStem))
        stem += letter < ' ' || wxString("/\\:").Contains(letter) ? wxUniChar('_') : letter;
    // Separators are already underscores here, so "../press.icc" ends as "_press". A name of
    // nothing but dots and spaces is erased whole and falls back to "Profile".
    stem.erase(0, stem.find_first_not_of(". "));
    return stem.Trim().empty() ? wxString("Profile") : stem;
}

} // namespace

bool ProfileCatalog::TakesFile(enumProfileType type, std::string_view bytes)
{
    // Import() keeps only the profile's own bytes, so a stored file has nothing after them.
    const auto own = IccFile::OwnBytes(bytes);
    const auto file = own && own->size() == bytes.size() ? IccFile::Open(*own) : std::nullopt;
    return file && Fits(*file, type) && file->IsUsable();
}

// Gives null, with nothing stored, when the bytes hold no usable profile of this kind or when
// Describe() turns the descriptions down. The pointer returned leads into m_entries and holds only
// until entries are added or erased.
ProfileEntry* ProfileCatalog::Import(enumProfileType type, const wxString& fileName, std::string_view bytes,
                                     LocaleDescriptions descriptions)
{
    // What a file has after the profile is no part of it, and is not kept.
    const auto own = IccFile::OwnBytes(bytes);
    const auto file = own ? IccFile::Open(*own) : std::nullopt;
    if (!file || !Fits(*file, type) || !file->IsUsable())
        return nullptr;

    if (descriptions.empty())
        descriptions = file->Descriptions();
    // With no description from the caller or the file, one empty text is put in so that the loop
    // below has something to fill with the file's stem: "Press.icc" is then described as "Press".
    // An empty text left in place would make Describe() refuse the import.
    if (descriptions.empty())
        descriptions = WithDisplayName({}, {});
    for (auto& [locale, text] : descriptions)
    {
        if (text.empty())
            text = PlainStem(fileName);
    }

    ProfileEntry entry = EntryOf(*file, type);
    // This has to be set before Add(), which takes the first of these as the profile's current
    // calibration.
    if (type == enumProfileType::Output)
        entry.calibrations = CalibrationsForImport();
    ProfileEntry* added = Add(std::move(entry), fileName, *own, descriptions);
    // Links can be filled only now, since Add() is what gives the profile its id.
    if (added)
        FillAwaitingLinks(*added);
    return added;
}

ProfileEntry* ProfileCatalog::Copy(const ProfileEntry& source, const wxString& name,
                                   const LocaleDescriptions& descriptions)
{
    ProfileEntry entry = source;
    // Describe() takes a holder with the same id for the profile itself. With the source's id
    // still in place, a copy could take the source's own description.
    entry.id.clear();
    entry.created = Now();
    // A copy of a locked profile starts unlocked. Default status, driver label and media types
    // stay with the source, while its calibrations are carried over.
    entry.lockCount = 0;
    entry.isDefault = false;
    entry.labelInDriver.clear();
    entry.mediaTypes.clear();
    if (entry.type == enumProfileType::DeviceLink)
    {
        // Both sides of a copied link start empty and wait for nothing, so no later import fills
        // them by description.
        entry.Unassign(LinkSide::Source, {});
        entry.Unassign(LinkSide::Output, {});
    }

    // Adding moves the entries, and `source` with them.
    const wxString sourceId = source.id;
    const auto bytes = m_store->GetBlob(ProfileFileKey(sourceId));
    ProfileEntry* copy = bytes ? Add(std::move(entry), name, *bytes, descriptions) : nullptr;
    if (!copy)
        return nullptr;

    // Only the leading part of each key, which names the profile, is exchanged. The rest is kept,
    // so a data set saved for a certain output stays tied to that output.
    const std::string prefix = ProfileDataSetKey(sourceId);
    for (const std::string& key : m_store->Keys(prefix))
        m_store->PutBlob(ProfileDataSetKey(copy->id) + key.substr(prefix.size()), *m_store->GetBlob(key));
    return copy;
}

// Unchanged descriptions count as success even for a locked profile, and leave the modified time
// alone.
bool ProfileCatalog::Rename(ProfileEntry& entry, const LocaleDescriptions& descriptions)
{
    return descriptions == entry.Descriptions() || (!entry.IsLocked() && Describe(entry, descriptions));
}

// Takes a reference to an element of m_entries itself, not to a copy, because the position to
// erase is worked out from its address. A locked profile is refused before anything is touched.
bool ProfileCatalog::Delete(const ProfileEntry& entry)
{
    if (entry.IsLocked())
        return false;

    for (ProfileEntry& link : m_entries)
    {
        const auto side = link.SideFor(entry.type);
        // The link remembers the name and id of what it lost, so the side can be filled again by
        // an import under that name.
        if (side && link.IdOn(*side) == entry.id)
            link.Unassign(*side, {entry.GetDisplayName(), entry.id});
    }

    m_store->Remove(ProfileFileKey(entry.id));
    for (const std::string& key : m_store->Keys(DataSetKeyPrefix))
    {
        // The first test finds the profile's own data sets, the second those that other profiles
        // keep for it as their output.
        if (key.starts_with(ProfileDataSetKey(entry.id)) || key.ends_with("/" + entry.id.utf8_string()))
            m_store->Remove(key);
    }
    // This comes last because `entry` lies in m_entries: afterwards the reference no longer leads
    // to the deleted profile.
    m_entries.erase(m_entries.begin() + (&entry - m_entries.data()));
    return true;
}

// An empty outputId saves a data set that belongs to no particular output. Any other has to be the
// id of an output profile in the catalog.
bool ProfileCatalog::SaveDataSet(ProfileEntry& entry, const wxString& outputId, std::string_view blob)
{
    if (entry.IsLocked() || (!outputId.empty() && !Find(enumProfileType::Output, outputId)))
        return false;
    m_store->PutBlob(ProfileDataSetKey(entry.id, outputId), blob);
    entry.modified = Now();
    return true;
}

// All or nothing: every text is checked before the first field is written. A text may not be empty
// or belong to another profile, but the entry may keep its own.
bool ProfileCatalog::Describe(ProfileEntry& entry, const LocaleDescriptions& descriptions)
{
    const auto isUnfit = [&](const auto& described) {
        const ProfileEntry* holder = FindByDescription(described.second);
        return described.second.empty() || (holder && holder->id != entry.id);
    };
    if (descriptions.empty() || std::ranges::any_of(descriptions, isUnfit))
        return false;

    // Needs at least one description, which the check above ensures. Before version 4 this single
    // text is all that is kept, and the other locales are dropped.
    entry.description = FindDescription(descriptions, "en_US")->second;
    if (entry.IsVersion4())
        entry.icc4Descriptions = descriptions;
    entry.modified = Now();
    return true;
}

ProfileEntry* ProfileCatalog::Add(ProfileEntry entry, const wxString& fileName, std::string_view bytes,
                                  const LocaleDescriptions& descriptions)
{
    if (!Describe(entry, descriptions))
        return nullptr;

    // An id is never given out twice, so what still names a deleted profile finds nothing.
    entry.id.Printf("P%04d", ++m_lastNumber);
    entry.fileName = FreeFileName(fileName);
    entry.calibration = entry.calibrations.empty() ? wxString() : entry.calibrations.front();
    m_store->PutBlob(ProfileFileKey(entry.id), bytes);
    return &m_entries.emplace_back(std::move(entry));
}

wxString ProfileCatalog::FreeFileName(const wxString& wanted) const
{
    const wxString stem = PlainStem(wanted);
    wxString name = stem + Extension;
    // If "Press.icc" is taken, "Press 2.icc" is tried next, then "Press 3.icc", until no entry has
    // the name.
    for (int number = 2; std::ranges::count(m_entries, name, &ProfileEntry::fileName) > 0; ++number)
        name.Printf("%s %d%s", stem, number, Extension);
    return name;
}

/// A new output profile shares the calibrations of the default one.
wxArrayString ProfileCatalog::CalibrationsForImport() const
{
    for (const ProfileEntry& entry : m_entries)
    {
        if (entry.type == enumProfileType::Output && entry.isDefault)
            return entry.calibrations;
    }

    // Without a default output profile, each set gives its first calibration. An empty set gives
    // an empty text, so that positions still match the sets.
    wxArrayString firsts;
    for (const auto& set : m_options.calibrationSets)
        firsts.push_back(set.calibrations.empty() ? wxString() : set.calibrations.front());
    return firsts;
}

std::optional<std::string> ReadProfileFile(const Store& store, const ProfileEntry& entry)
{
    // The store keeps the imported bytes, so a profile that has its own name again exports as it came.
    auto bytes = store.GetBlob(ProfileFileKey(entry.id));
    auto file = bytes ? IccFile::Open(*bytes) : std::nullopt;
    if (!file)
        return std::nullopt;
    if (file->Descriptions() == entry.Descriptions())
        return bytes;

    // SaveAs() uses up the opened file and reports failure as an empty result, which is passed on
    // as no file at all.
    std::string renamed = std::move(*file).SaveAs(entry.Descriptions());
    return renamed.empty() ? std::nullopt : std::optional(std::move(renamed));
}
