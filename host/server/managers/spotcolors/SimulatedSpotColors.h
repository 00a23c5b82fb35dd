#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/spotcolors/InkConversion.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"
#include "server/managers/spotcolors/SpotPrintQueue.h"

#include <orvane/managers/SpotColorsManager.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

class Paper;

/// The switches of a server, beside its feature keys, that its spot colours depend on.
namespace SpotCapability
{
constexpr auto JobProperties = "SpotJobProperties"; ///< output profile and paper come from job properties
constexpr auto ClearToner = "ClearToner";
constexpr auto Substitutes = "GA2_SUBSTITUTECOLOR";
constexpr auto TwoColorMapping = "TwoColorMapping";
constexpr auto NoPrinting = "SpotPrintUnsupported";
constexpr auto CalibrationOutOfLimit = "CalibrationOutOfLimit";
constexpr auto ReadOnlyUser = "SpotReadOnlyUser";
constexpr auto HeldBy = "SpotColorsHeldBy"; ///< the user who has the feature; empty when free
constexpr auto SystemVersion = "HalvoSystemVersion";
} // namespace SpotCapability

/// The pages that the spot-colour print calls leave on the server.
namespace SpotPage
{
constexpr auto SwatchBook = "SpotColorSwatches";
constexpr auto Variations = "SpotColorVariations";
} // namespace SpotPage

/// Spot-colour groups (4034) or speciality groups (4036) over the documents of SpotDocuments. Each change is
/// one transaction that goes by the name of the method that asks for it.
class SimulatedSpotColors : public SimulatedManager<SpotColorsManager>
{
public:
    SimulatedSpotColors(HalvoServer& server, bool speciality);
    ~SimulatedSpotColors() override;

    State GetState() const override;
    void WithdrawCallBacks(void* context) override
    {
        SimulatedManager::WithdrawCallBacks(context);
        m_printQueue.Withdraw(context);
    }

    // SimulatedSpotColors.cpp
    bool GetCurrentUserDesc(wxString& holder) const override;
    wxString GetSessionName() const override;
    bool IsReadOnlyUser() const override;
    bool IsClearTonerSupported() const override { return m_server.Has(SpotCapability::ClearToner); }
    bool IsSpecialityColorsSupported() const override { return m_server.Has("SpecialityColors"); }
    bool IsTintraJPSupported() const override { return m_server.Has(SpotCapability::JobProperties); }
    bool IsPressRGBSupport() const override { return m_server.Features().IsPressRGBServer(); }
    bool IsPressQueueSupport() const override { return m_server.Has("PressQueue"); }
    bool IsTwoColorMapAvailable() const override { return m_server.Has(SpotCapability::TwoColorMapping); }
    bool IsPrintSpotColorSupported() const override { return !m_server.Has(SpotCapability::NoPrinting); }
    bool IsSubsColorFeatureAvailable() const override { return m_server.Has(SpotCapability::Substitutes); }
    wxString GetPrintDisplayValue() const override;
    bool IsPrinterExceedingCalibLimit(const wxString& outputProfileId) const override;
    wxString GetLoclColorMode(const wxString& mode) const override;
    wxString GetLoclColorant(const wxString& colorant) const override;
    long GetString(const wxString& key, wxString& text) const override;

    void GetProfiles(enumProfileType type, wxArrayString& names, wxArrayString& ids) const override;
    void GetProfiles(enumProfileType type, ProfileList*& list) override;
    bool GetDefaultProfile(enumProfileType type, wxString& id) const override;
    stProfile* GetOutputProfileFromID(const wxString& id) const override;
    wxString GetProfileIdFromName(const wxString& name) const override;
    wxString GetProfileNameFromID(const wxString& id) const override;
    void ReArrangeProfilesForClearToner(ProfileList& list) const override;
    bool IsSubstituteColorGroup(const stProfile* group) const override;
    bool IsClearTonerGroup(const stProfile* group) const override;
    bool IsCustomRedDryInkGroup(const stProfile* group) const override;
    bool IsSuperImposeColorGroup(const stProfile* group) const override;
    bool CanDeleteColorGroup(const stProfile* group) const override;
    long IsProfileNameUnique(const wxString& name) const override;
    void GetUniqueProfileName(const wxString& name, wxString& proposal) const override;
    void CreateNewProfileName(const wxString& base, long& number, wxString& name) const override;

    void GetDisplayColumnInfo(const wxString& prefix, std::vector<SCColumnInfo>& columns) override;
    void SetDisplayColumnInfo(const std::vector<SCColumnInfo>& columns) override;

    void GetDefaultJobProperties(const wxArrayString& keys, JobPropertyTable& table) const override;
    void GetLocalizedJPAttributes(JobPropertyTable& table) const override;
    wxString GetSelectedOutputProfile(const wxArrayString& keys, const wxArrayString& values) const override;

    void GetTwoColorMapping(std::vector<ColorMapData>& mapping) const override;
    void UpdateTwoColorMapping(const std::vector<ColorMapData>& mapping) override;
    bool IsTwoColorMappingModified() const override;
    long SaveTwoColorMapping() override;

    void CloseSpotTables() override;
    void CloseSession() override;

    // SpotGroupChanges.cpp
    long CreateColorProfile(const wxString& outputProfileId, long row, const wxString& name) override;
    long CreateSubstituteColorProfile(const wxString& outputProfileId, long row,
                                      const wxString& name) override;
    long RenameProfile(long row, const wxString& name) override;
    long DeleteProfile(long row) override;
    long CopyProfile(const wxString& outputProfileId, long source, long destination, const wxString& prefix,
                     const wxString& suffix) override;
    long SetSTPriorityList(long destination, long source) override;
    long RevertColorTable(const wxString& outputProfileId, const wxString& groupId) override;

    // SpotSwatches.cpp
    long GetAllColorSwatches(const wxString& outputProfileId, const wxString& groupId,
                             SwatchList& swatches) override;
    void ReleaseAllColorSwatches(SwatchList& swatches) override;
    long GetColorSwatch(const wxString& outputProfileId, const wxString& groupId, const wxString& name,
                        stSwatch& swatch) override;
    long GetSpecialColorSwatches(const wxString& outputProfileName, const wxString& groupId,
                                 SwatchList& swatches) override;
    void ReArrangeClearTonerSwatches(SwatchList& swatches) const override;
    void ReArrangeSepcialTonerSwatches(const wxString& groupId, SwatchList& swatches) const override;
    long AddColor(const wxString& outputProfileId, const wxString& groupId, long position,
                  const stSwatch* swatch, bool speciality) override;
    long AddColors(const wxString& outputProfileId, const wxString& groupId, long position,
                   const std::vector<const stSwatch*>& swatches, bool speciality,
                   std::vector<bool>& added) override;
    long EditSwatch(const wxString& outputProfileId, const wxString& groupId, const stSwatch* swatch,
                    const stSwatch* read) override;
    long DeleteSwatch(const wxString& outputProfileId, const wxString& groupId, const stSwatch* swatch,
                      bool speciality) override;
    long DeleteSwatches(const wxString& outputProfileId, const wxString& groupId,
                        const std::vector<const stSwatch*>& swatches, bool speciality,
                        std::vector<bool>& deleted) override;
    bool CanDeleteColorSwatch(const stProfile* group, const stSwatch* swatch) const override;
    long RenameSwatches(const wxString& outputProfileId, const wxString& groupId, const SwatchList& swatches,
                        const wxArrayString& names, bool speciality) override;
    long ReorderSwatches(const wxString& outputProfileId, const wxString& groupId,
                         const wxArrayString& names) override;
    long RevertSwatch(const wxString& outputProfileId, const wxString& groupId, stSwatch* swatch) override;
    bool IsDefaultSwatchForSpecialColor(const wxString& groupId, const wxString& swatchName) const override;
    bool GetSpecialityTonerRGBColor(const wxString& groupId, wxColour& colour) const override;
    void GetPrefices(const wxString& outputProfileId, const wxString& groupId,
                     wxArrayString& prefixes) const override;
    void GetSuffices(const wxString& outputProfileId, const wxString& groupId,
                     wxArrayString& suffixes) const override;

    // SpotNamedColorFiles.cpp
    long ExportProfile(enumProfileType type, const wxString& id, const wxString& folder,
                       const wxString& fileName) override;
    long ExportNonUploadableProfile(const wxString& outputProfileId, const wxString& groupId, long row,
                                    const wxString& folder, wxString& path) override;
    long ImportProfile(enumProfileType type, const wxString& name, const wxString& fileName,
                       const wxString& path, long row, wxString& text) override;

    // SpotPrinting.cpp
    void GetSpotColorsPaperSizes(const wxString& pageKey, wxArrayString& keys) const override;
    void GetSpotColorsPaperTrays(const wxString& pageKey, wxArrayString& keys) const override;
    long PrintSpotTable(const wxString& outputProfileId, const wxString& groupId, long wholeGroup,
                        long reserved, const std::vector<wxString>& swatchNames, const wxString& paperSource,
                        const wxString& paperSize, const wxString& pageKey) override;
    long PrintSpotTableEx(const wxString& outputProfileId, const wxString& groupId, long wholeGroup,
                          long reserved, const std::vector<wxString>& swatchNames,
                          JobPropertyTable& jobProperties, const wxString& pageKey,
                          MeasPagePrintCallback callback, void* context) override;
    long PrintSwatchVariations(const wxString& outputProfileId, const wxString& groupId,
                               const stSwatch* swatch, const wxString& pageKey, const wxString& paperSource,
                               const wxString& paperSize, long gradation, long printStyle) override;
    long PrintSwatchVariationsEx(const wxString& outputProfileId, const wxString& groupId,
                                 const stSwatch* swatch, JobPropertyTable& jobProperties,
                                 const wxString& pageKey, long gradation, long printStyle,
                                 MeasPagePrintCallback callback, void* context) override;
    long PrintJobCancel() override;
    long GetSubsetPatchVariation(const wxString& outputProfileId, const wxString& groupId,
                                 const stSwatch* swatch, long gradation, long printStyle,
                                 std::vector<int>& patches, std::vector<int>& second) override;

    /// The conversion through an output profile; null when there is no usable one of that id. It stays valid
    /// while it is held. Called without the lock: the profile is read from the store without it.
    std::shared_ptr<const InkConversion> Conversion(const wxString& outputProfileId) const;

private:
    using Colours = SpotDocuments::Colours;
    using GroupEdit = std::function<bool(Store&, Json::Value& groups, Json::Value& group, Colours& colours)>;

    void Load() override;
    /// Records an accepted job by job properties and sends it through the print queue.
    long Queue(const std::string& page, Json::Value& details, MeasPagePrintCallback callback, void* context);
    /// Reads the groups from the store, without the lock: the read may wait for another operator's hold on the
    /// server's file, and no thread that needs the manager meanwhile waits behind it.
    void ReadGroups() const;
    /// The papers that swatch pages print on, read as the page and its dialogs ask.
    Paper PaperList() const;
    /// Takes the groups as the store held them at `version`, unless newer ones were taken meanwhile.
    void ReadGroupsOf(const Json::Value& groups, std::int64_t version) const;
    /// Reads the output profiles from the store, without the lock, as ReadGroups() does.
    void ReadOutputs() const;
    void WatchOutputs();

    /// Null when there is no group of that id or at that row.
    stProfile* Group(const wxString& id) const;
    stProfile* GroupAt(long row) const;
    /// The colours as stored; empty for an unknown group. Called without the lock: the store is read without it,
    /// and what is handed back stays as it is while it is held, whatever the cache takes meanwhile.
    std::shared_ptr<const Colours> ColoursOf(const wxString& groupId) const;
    SpotDocuments::Inks InksFor(const SpotDocuments::Colour& colour, const wxString& outputProfileId) const;
    /// The colour's inks through that conversion, converted anew; none without one.
    static SpotDocuments::Inks InksThrough(const std::shared_ptr<const InkConversion>& conversion,
                                           const SpotDocuments::Colour& colour);
    /// InksFor() of each colour, with those that are not stored converted in one pass.
    std::vector<SpotDocuments::Inks> InksForAll(const SpotDocuments::Colours& colours,
                                                const wxString& outputProfileId) const;
    using GroupInks = std::shared_ptr<const std::vector<SpotDocuments::Inks>>;
    /// InksForAll() of a group's colours as ColoursOf() gave them, kept with them until the colours or the
    /// output profiles change. Called without the lock.
    GroupInks InksOfGroup(const wxString& groupId, const std::shared_ptr<const Colours>& colours,
                          const wxString& outputProfileId) const;
    /// The output profiles may have changed: what was converted through them goes.
    void ForgetConversions();
    stSwatch* SwatchOf(const SpotDocuments::Colour& colour, const wxString& outputProfileId,
                       long index) const;
    static stSwatch* SwatchOf(const SpotDocuments::Colour& colour, const SpotDocuments::Inks& inks, long index);
    /// Whether the colour of that name may go from the group; `stored` is the group's colour, if it has it.
    bool MayDelete(const stProfile& group, const wxString& name, const SpotDocuments::Colour* stored) const;

    /// Runs a change of the groups document, or of one group and its colours, as one transaction, and reads
    /// the result back. Changes of a read-only user are refused.
    bool ChangeGroups(const std::string& name, const std::function<bool(Store&, Json::Value& groups)>& work);
    bool ChangeGroup(const std::string& name, const wxString& groupId, const GroupEdit& work);
    struct CachedColours;
    /// The colours of a change that was kept. True.
    bool Keep(const wxString& groupId, CachedColours colours);
    /// The colours of a new group, read inside its change.
    using NewColours = std::function<Colours(const Store&)>;
    /// Adds a group before the one in `row` (the end for any other row) with `colours`; its id goes into
    /// `newId`.
    bool AddGroup(const std::string& name, long row, Json::Value group, const NewColours& colours,
                  wxString* newId = nullptr);
    std::string NewGroupId(Json::Value& document) const;
    /// A group as a named-colour profile, with the colorants of an output profile.
    std::optional<std::string> NamedColorBytes(const wxString& outputProfileId,
                                               const wxString& groupId) const;
    /// The display name of an output profile given by id or by name; empty when there is none.
    wxString GetProfileNameFromOutput(const wxString& idOrName) const;

    const bool m_speciality;
    const std::string m_groupsKey;

    mutable std::recursive_mutex m_mutex;
    mutable std::deque<stProfile> m_records; ///< every group record ever handed out; addresses stay
    mutable std::map<wxString, stProfile*> m_groupsById;
    mutable ProfileList m_groups;
    mutable std::map<wxString, Json::Value> m_groupDocs; ///< the stored object of each group
    mutable std::deque<stProfile> m_outputRecords;
    mutable ProfileList m_outputs;
    mutable wxString m_defaultOutput;
    mutable std::optional<std::string> m_outputsText; ///< the catalog as last read
    mutable std::int64_t m_outputsVersion = -1;      ///< the store's version when it was read
    mutable std::int64_t m_groupsVersion = -1;       ///< the store's version when the groups were read
    /// A group's colours as last read or written, with the stored text they were read from.
    struct CachedColours
    {
        std::shared_ptr<const Colours> colours;
        std::optional<std::string> text;
        bool verify = false;                      ///< to be compared with the store before the next use
        std::map<wxString, GroupInks> converted; ///< by output profile
        std::int64_t version = 0; ///< the store's version when `text` was known to be what it holds
        std::vector<DamagedReads::Found> damage; ///< what reading them found damaged
    };
    mutable std::map<wxString, CachedColours> m_colours;
    mutable std::map<wxString, std::shared_ptr<const InkConversion>> m_conversions;
    /// Counts the times that the conversions were forgotten: what was read or converted before is not kept.
    mutable std::uint64_t m_conversionsForgotten = 0;

    std::vector<ColorMapData> m_pendingMapping;
    bool m_hasPendingMapping = false;
    wxString m_columnPrefix = "SpotColors/";

    std::mutex m_watchMutex;
    std::map<wxString, wxString> m_knownOutputs; ///< id to name, as last reported
    wxString m_knownDefault;

    SpotPrintQueue m_printQueue{m_server};
};
