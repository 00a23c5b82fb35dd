#pragma once

#include "server/Store.h"
#include "server/managers/profiles/ProfileEntry.h"

#include <vector>

/// What a server offers its profiles.
struct ProfileOptions
{
    struct Label
    {
        enumProfileType type;
        wxString key;
        wxString text;
        bool required; ///< the operator may not leave it without a profile
    };
    struct CalibrationSet
    {
        wxString key;
        wxString caption;
        wxArrayString calibrations;
    };

    std::vector<Label> labels;
    std::vector<CalibrationSet> calibrationSets;
    wxArrayString mediaTypes;
    wxArrayString pressColorModes;
};

/// The profiles of one store, and the rules that keep them consistent. It is read when it is made; its
/// changes are for the inside of a transaction, which must be given up when one of them answers false or
/// null.
class ProfileCatalog
{
public:
    explicit ProfileCatalog(const Store& store);
    /// The store's key of the catalog: its text changes with every change of the catalog.
    static const char* DocumentKey();
    /// Runs `work` on the store's catalog and writes the result. For the inside of a transaction.
    static std::optional<ProfileCatalog> Edit(Store& store, const std::function<bool(ProfileCatalog&)>& work);
    /// Whether `bytes` are a profile file as Import() takes one for `type`: a whole, usable profile of a class
    /// and colour space that fit the type, with nothing after it.
    static bool TakesFile(enumProfileType type, std::string_view bytes);

    /// All kinds, in the order in which they were added.
    const std::vector<ProfileEntry>& Entries() const { return m_entries; }
    const ProfileOptions& Options() const { return m_options; }

    // Null when there is none. A pointer holds until a profile is added or deleted.
    const ProfileEntry* Find(const wxString& id) const;
    ProfileEntry* Find(enumProfileType type, const wxString& id);
    ProfileEntry* FindByDescription(const wxString& description);

    /// Adds an ICC file. Without `descriptions` it keeps its own.
    ProfileEntry* Import(enumProfileType type, const wxString& fileName, std::string_view bytes,
                         LocaleDescriptions descriptions = {});
    ProfileEntry* Copy(const ProfileEntry& source, const wxString& name,
                       const LocaleDescriptions& descriptions);
    bool Rename(ProfileEntry& entry, const LocaleDescriptions& descriptions);
    bool Delete(const ProfileEntry& entry);
    /// `outputId` is empty but for a paper white.
    bool SaveDataSet(ProfileEntry& entry, const wxString& outputId, std::string_view blob);

    void SetDefault(ProfileEntry& entry);
    bool SetLabel(ProfileEntry& entry, const wxString& text);
    bool SetMediaTypes(ProfileEntry& entry, const wxArrayString& names);
    /// One name for each set that offers calibrations; empty ones are passed over.
    bool SetCalibrations(ProfileEntry& entry, const wxArrayString& names);
    bool DeleteCalibration(const wxString& name);
    bool SetPressColorMode(ProfileEntry& entry, const wxString& mode);
    /// An empty description leaves the side unassigned.
    bool Link(ProfileEntry& link, LinkSide side, const wxString& description);

private:
    void Save() const;
    bool Describe(ProfileEntry& entry, const LocaleDescriptions& descriptions);
    ProfileEntry* Add(ProfileEntry entry, const wxString& fileName, std::string_view bytes,
                      const LocaleDescriptions& descriptions);
    wxString FreeFileName(const wxString& wanted) const;
    wxArrayString CalibrationsForImport() const;
    void FillAwaitingLinks(const ProfileEntry& arrived);

    Store* m_store = nullptr; ///< set inside Edit()
    std::vector<ProfileEntry> m_entries;
    ProfileOptions m_options;
    int m_lastNumber = 0;
};

/// Where the store keeps a profile's ICC file, as it was imported.
std::string ProfileFileKey(const wxString& id);
constexpr auto DataSetKeyPrefix = "profileData/";
/// Where it keeps a saved data set: the prefix, the id, a slash and, for a paper white, the output profile's
/// id.
std::string ProfileDataSetKey(const wxString& id, const wxString& outputId = {});
/// The ICC file with the profile's present descriptions; nothing when it is missing or damaged.
std::optional<std::string> ReadProfileFile(const Store& store, const ProfileEntry& entry);

inline bool Contains(const wxArrayString& names, const wxString& name)
{
    return names.Index(name) != wxNOT_FOUND;
}
