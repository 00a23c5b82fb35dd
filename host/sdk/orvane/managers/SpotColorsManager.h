#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>
#include <orvane/managers/Profile.h>

#include <wx/arrstr.h>
#include <wx/colour.h>

#include <cstdint>
#include <map>
#include <vector>

/// One colour of a spot-colour group, as the server keeps it for one output profile.
struct stSwatch
{
    wxString name;
    int64_t strength = 0;     ///< every dialog that fills a record sets 100
    int64_t L = 0;            ///< the 16-bit Lab encoding: L times 652.8
    int64_t a = 0;            ///< a times 256, plus 32768
    int64_t b = 0;            ///< b times 256, plus 32768
    unsigned char cmyk[4]{};  ///< cyan, magenta, yellow and black, 0 to 255
    unsigned char extra[4]{}; ///< the output profile's fifth to eighth colorants
    int64_t serverIndex = -1; ///< -1 until the manager hands the record out
};

/// A column of a swatch list.
struct SCColumnInfo
{
    wxString name; ///< empty for the colour patch
    int width = 0; ///< in pixels; 0 when none was stored yet, and the list fits the column to its texts
    int format = 0;

    bool operator==(const SCColumnInfo&) const = default;
};

/// One entry of a job-property table.
struct KeyValue
{
    wxString value;          ///< as the server and the job-properties XML write it
    wxString localizedValue; ///< as the operator reads it
};
using JobPropertyTable = std::map<wxString, KeyValue>;

/// One process colour of the two-colour print mapping.
struct ColorMapData
{
    wxString processColor; ///< "CYAN", "MAGENTA", "YELLOW" or "BLACK"
    wxString printAsColor; ///< a process colour's key, or the full name of a spot colour
    wxString colorGroupId; ///< the spot colour's group; empty for a process colour

    bool operator==(const ColorMapData&) const = default;
};

/// How a job-properties print gets on, reported from the server's thread to the callback given to the print
/// call, until the job has ended or WithdrawCallBacks() of the callback's context. A caller that needs no
/// progress gives none.
struct MeasPagePrintEvent
{
    enum Status : int32_t
    {
        WaitingToProcess = 0,
        Processing = 1,
        WaitingToPrint = 2,
        Spooled = 3,
        Printing = 4,
        Printed = 5,
        PageStarted = 6,
        PageDone = 7,
        FailedAndCanceled = 8, ///< the server gave up on the job
        Suspended = 9,         ///< the job stopped in the queue; the caller cancels it
        Canceled = 10,         ///< cancelled at the server
        Problem = 11           ///< `text` says what holds the printer up; empty when it no longer does
    };

    int32_t status = WaitingToProcess;
    wxString text;
};
using MeasPagePrintCallback = void (*)(void* context, MeasPagePrintEvent event);

/// What the events callback is given: a change of the server's output profiles made elsewhere.
struct SpotColorsNotice
{
    enum Code : int32_t
    {
        OutputAdded = 3,
        OutputDeleted = 7,
        OutputRenamed = 11,
        OutputDefaultChanged = 18
    };

    int32_t code = 0;
    wxString profileId{};
};

/// The server's spot-colour groups and their colours, for each output profile. Two are handed out: 4034 for
/// the spot colours and 4036 for the speciality colours; they share one lock on the feature.
///
/// Group records and their vector belong to the manager and keep their addresses while it lives; a deleted
/// group's record stays valid but leaves the vector. Swatch records that it hands out belong to the caller,
/// and records that the caller hands in stay the caller's. A `long` result is 0 for success, and a change
/// that fails has changed nothing. Groups are passed by their id (stProfile::id) unless the argument is a
/// record or a row; rows count the manager's own order. Calls are for the interface thread.
class SpotColorsManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::SpotColors;
    static constexpr long SpecialityId = ManagerId::SpecialityColors;
    using ProfileList = std::vector<stProfile*>;
    using SwatchList = std::vector<stSwatch*>;

    // Who holds the feature. GetState() is Ready only for the holder.

    /// Whoever else holds the feature; false when nobody does.
    virtual bool GetCurrentUserDesc(wxString& holder) const = 0;
    /// A name for this server, fit for a file name and a settings key.
    virtual wxString GetSessionName() const = 0;
    /// Whether the operator may change anything.
    virtual bool IsReadOnlyUser() const = 0;

    // What the server can do

    virtual bool IsClearTonerSupported() const = 0;
    virtual bool IsSpecialityColorsSupported() const = 0;
    /// Output profile and paper come from job properties.
    virtual bool IsTintraJPSupported() const = 0;
    virtual bool IsPressRGBSupport() const = 0;
    virtual bool IsPressQueueSupport() const = 0;
    virtual bool IsTwoColorMapAvailable() const = 0;
    virtual bool IsPrintSpotColorSupported() const = 0;
    virtual bool IsSubsColorFeatureAvailable() const = 0;
    /// The caption of the print command and its dialog.
    virtual wxString GetPrintDisplayValue() const = 0;
    virtual bool IsPrinterExceedingCalibLimit(const wxString& outputProfileId) const = 0;

    // Texts as the operator reads them

    /// A colour mode such as "CMYK" or "CMYKOG".
    virtual wxString GetLoclColorMode(const wxString& mode) const = 0;
    /// A colorant name such as "Orange".
    virtual wxString GetLoclColorant(const wxString& colorant) const = 0;
    /// A paper-size or tray key. Not 0, with `text` untouched, when there is none.
    virtual long GetString(const wxString& key, wxString& text) const = 0;

    // Groups and output profiles. Types: Output, SpotColorGroup, SpecialityGroup.

    virtual void GetProfiles(enumProfileType type, wxArrayString& names, wxArrayString& ids) const = 0;
    /// The manager's own vector, in its order; null for a kind it has none of.
    virtual void GetProfiles(enumProfileType type, ProfileList*& list) = 0;
    /// False, with `id` empty, when there is no default.
    virtual bool GetDefaultProfile(enumProfileType type, wxString& id) const = 0;
    /// Null when there is no such output profile.
    virtual stProfile* GetOutputProfileFromID(const wxString& id) const = 0;
    /// A group's id by its display name, and back; empty when there is none.
    virtual wxString GetProfileIdFromName(const wxString& name) const = 0;
    virtual wxString GetProfileNameFromID(const wxString& id) const = 0;
    /// Puts the clear-toner group first.
    virtual void ReArrangeProfilesForClearToner(ProfileList& list) const = 0;

    virtual bool IsSubstituteColorGroup(const stProfile* group) const = 0;
    virtual bool IsClearTonerGroup(const stProfile* group) const = 0;
    virtual bool IsCustomRedDryInkGroup(const stProfile* group) const = 0;
    virtual bool IsSuperImposeColorGroup(const stProfile* group) const = 0;
    virtual bool CanDeleteColorGroup(const stProfile* group) const = 0;

    /// 0 when no group has that display name.
    virtual long IsProfileNameUnique(const wxString& name) const = 0;
    /// `name`, or it followed by " 1", " 2"... as far as another group has it.
    virtual void GetUniqueProfileName(const wxString& name, wxString& proposal) const = 0;
    /// `base` and `number` as "Untitled 0", passing over numbers that groups have.
    virtual void CreateNewProfileName(const wxString& base, long& number, wxString& name) const = 0;

    // Changing groups. A new group goes before `row`; a row at or beyond the end appends.

    [[nodiscard]] virtual long CreateColorProfile(const wxString& outputProfileId, long row,
                                                  const wxString& name) = 0;
    [[nodiscard]] virtual long CreateSubstituteColorProfile(const wxString& outputProfileId, long row,
                                                            const wxString& name) = 0;
    /// A factory group, and a name that another group has, are refused.
    [[nodiscard]] virtual long RenameProfile(long row, const wxString& name) = 0;
    [[nodiscard]] virtual long DeleteProfile(long row) = 0;
    /// Copies the group in `source` with all its colours to a new group before `destination`. When both
    /// `prefix` and `suffix` are given, each colour's name gets them.
    [[nodiscard]] virtual long CopyProfile(const wxString& outputProfileId, long source, long destination,
                                           const wxString& prefix, const wxString& suffix) = 0;
    /// Puts the group in `source` before the one in `destination`, which may be the row count.
    [[nodiscard]] virtual long SetSTPriorityList(long destination, long source) = 0;
    /// A factory group gets its factory colours back.
    [[nodiscard]] virtual long RevertColorTable(const wxString& outputProfileId, const wxString& groupId) = 0;

    // Named-colour files

    /// Writes an output profile (type Output) or a group (type SpotColorGroup) as an ICC file `fileName`
    /// into `folder`, replacing one of that name.
    [[nodiscard]] virtual long ExportProfile(enumProfileType type, const wxString& id, const wxString& folder,
                                             const wxString& fileName) = 0;
    /// The same for a group that may not be exported by the operator; `path` gets the file's path.
    [[nodiscard]] virtual long ExportNonUploadableProfile(const wxString& outputProfileId,
                                                          const wxString& groupId, long row,
                                                          const wxString& folder, wxString& path) = 0;
    /// Adds a named-colour profile as a new group `name` before `row` (-1: at the end). An ICC file of
    /// another class, or none at all, is refused. `text` gets the new group's id.
    [[nodiscard]] virtual long ImportProfile(enumProfileType type, const wxString& name,
                                             const wxString& fileName, const wxString& path, long row,
                                             wxString& text) = 0;

    // Colours of a group, for an output profile

    /// New records in the server's order; they are the caller's.
    virtual long GetAllColorSwatches(const wxString& outputProfileId, const wxString& groupId,
                                     SwatchList& swatches) = 0;
    /// Frees the records and empties the list.
    virtual void ReleaseAllColorSwatches(SwatchList& swatches) = 0;
    /// The colour of that name as the server holds it, into `swatch`, which keeps its place in the list
    /// (`serverIndex`). Non-zero, with `swatch` as it was, when the group has no colour of that name.
    virtual long GetColorSwatch(const wxString& outputProfileId, const wxString& groupId,
                                const wxString& name, stSwatch& swatch) = 0;
    /// A speciality group's colours, by the output profile's display name.
    virtual long GetSpecialColorSwatches(const wxString& outputProfileName, const wxString& groupId,
                                         SwatchList& swatches) = 0;
    /// Puts "Clear" first.
    virtual void ReArrangeClearTonerSwatches(SwatchList& swatches) const = 0;
    /// Puts the group's built-in colour first.
    virtual void ReArrangeSepcialTonerSwatches(const wxString& groupId, SwatchList& swatches) const = 0;

    /// Adds a copy of `swatch` before `position` (-1: at the end). A name that the group has is refused, as
    /// is any colour in a factory group unless it lets colours be added.
    [[nodiscard]] virtual long AddColor(const wxString& outputProfileId, const wxString& groupId,
                                        long position, const stSwatch* swatch, bool speciality) = 0;
    /// AddColor() of several colours at once, each before `position` in turn, so that they end up in the
    /// reverse of their order. A colour that AddColor() would refuse is left out; `added` tells which went
    /// in.
    [[nodiscard]] virtual long AddColors(const wxString& outputProfileId, const wxString& groupId,
                                         long position, const std::vector<const stSwatch*>& swatches,
                                         bool speciality, std::vector<bool>& added) = 0;
    /// Stores the Lab and colorants of the colour of that name: those of its values that differ from `read`,
    /// the colour as the operator was given it, over what the server holds now, so that another operator's
    /// change of its other values stays. ChangedByAnotherOperator, with nothing stored, when the other
    /// changed one of the same values to something else; DeletedByAnotherOperator when the group has no
    /// colour of that name, as the other deleted or renamed it.
    [[nodiscard]] virtual long EditSwatch(const wxString& outputProfileId, const wxString& groupId,
                                          const stSwatch* swatch, const stSwatch* read) = 0;
    /// A built-in colour is refused.
    [[nodiscard]] virtual long DeleteSwatch(const wxString& outputProfileId, const wxString& groupId,
                                            const stSwatch* swatch, bool speciality) = 0;
    /// DeleteSwatch() of several colours in one change. A colour that DeleteSwatch() would refuse stays;
    /// `deleted` tells which went. Non-zero, with nothing deleted, when the change as a whole is refused.
    [[nodiscard]] virtual long DeleteSwatches(const wxString& outputProfileId, const wxString& groupId,
                                              const std::vector<const stSwatch*>& swatches, bool speciality,
                                              std::vector<bool>& deleted) = 0;
    virtual bool CanDeleteColorSwatch(const stProfile* group, const stSwatch* swatch) const = 0;
    /// `names` are the new names of `swatches`, in the same order. A name taken twice is refused, and a
    /// colour to be renamed that the group no longer has, as another operator deleted or renamed it, with
    /// DeletedByAnotherOperator.
    [[nodiscard]] virtual long RenameSwatches(const wxString& outputProfileId, const wxString& groupId,
                                              const SwatchList& swatches, const wxArrayString& names,
                                              bool speciality) = 0;
    /// `names` are all of the group's colour names in their new order.
    [[nodiscard]] virtual long ReorderSwatches(const wxString& outputProfileId, const wxString& groupId,
                                               const wxArrayString& names) = 0;
    /// Puts the factory values back on the server and into `swatch`. A colour that has none is refused.
    [[nodiscard]] virtual long RevertSwatch(const wxString& outputProfileId, const wxString& groupId,
                                            stSwatch* swatch) = 0;

    virtual bool IsDefaultSwatchForSpecialColor(const wxString& groupId,
                                                const wxString& swatchName) const = 0;
    /// False when the group has no screen colour of its own.
    virtual bool GetSpecialityTonerRGBColor(const wxString& groupId, wxColour& colour) const = 0;

    /// What pasted colour names may start and end with.
    virtual void GetPrefices(const wxString& outputProfileId, const wxString& groupId,
                             wxArrayString& prefixes) const = 0;
    virtual void GetSuffices(const wxString& outputProfileId, const wxString& groupId,
                             wxArrayString& suffixes) const = 0;

    // Column layouts, for each server under a prefix such as "SpotColors/"

    /// The stored layout, or the default one when none is stored.
    virtual void GetDisplayColumnInfo(const wxString& prefix, std::vector<SCColumnInfo>& columns) = 0;
    /// Stores a layout under the prefix last read.
    virtual void SetDisplayColumnInfo(const std::vector<SCColumnInfo>& columns) = 0;

    // Printing

    /// Keys, for the page `pageKey`.
    virtual void GetSpotColorsPaperSizes(const wxString& pageKey, wxArrayString& keys) const = 0;
    virtual void GetSpotColorsPaperTrays(const wxString& pageKey, wxArrayString& keys) const = 0;
    /// With `wholeGroup`, all colours; otherwise those named.
    [[nodiscard]] virtual long PrintSpotTable(const wxString& outputProfileId, const wxString& groupId,
                                              long wholeGroup, long reserved,
                                              const std::vector<wxString>& swatchNames,
                                              const wxString& paperSource, const wxString& paperSize,
                                              const wxString& pageKey) = 0;
    [[nodiscard]] virtual long PrintSpotTableEx(const wxString& outputProfileId, const wxString& groupId,
                                                long wholeGroup, long reserved,
                                                const std::vector<wxString>& swatchNames,
                                                JobPropertyTable& jobProperties, const wxString& pageKey,
                                                MeasPagePrintCallback callback, void* context) = 0;
    [[nodiscard]] virtual long PrintSwatchVariations(const wxString& outputProfileId, const wxString& groupId,
                                                     const stSwatch* swatch, const wxString& pageKey,
                                                     const wxString& paperSource, const wxString& paperSize,
                                                     long gradation, long printStyle) = 0;
    [[nodiscard]] virtual long
    PrintSwatchVariationsEx(const wxString& outputProfileId, const wxString& groupId, const stSwatch* swatch,
                            JobPropertyTable& jobProperties, const wxString& pageKey, long gradation,
                            long printStyle, MeasPagePrintCallback callback, void* context) = 0;
    /// Cancels the job-properties print that is under way; non-zero when there is none or it cannot be.
    [[nodiscard]] virtual long PrintJobCancel() = 0;

    /// The 21 neighbours of a colour: in `patches` one value 0 to 255 for each colorant of the output
    /// profile, patch after patch, the eighth patch being the colour itself; in `second` the distance of each
    /// patch from it in delta E. `gradation` 1 (fine) to 7 (coarse); `printStyle` 0 varies brightness, 1
    /// saturation.
    virtual long GetSubsetPatchVariation(const wxString& outputProfileId, const wxString& groupId,
                                         const stSwatch* swatch, long gradation, long printStyle,
                                         std::vector<int>& patches, std::vector<int>& second) = 0;

    // Job properties

    /// The server's defaults for `keys`.
    virtual void GetDefaultJobProperties(const wxArrayString& keys, JobPropertyTable& table) const = 0;
    /// Fills each entry's localizedValue.
    virtual void GetLocalizedJPAttributes(JobPropertyTable& table) const = 0;
    /// The output profile's display name that these job properties choose; empty when none.
    virtual wxString GetSelectedOutputProfile(const wxArrayString& keys,
                                              const wxArrayString& values) const = 0;

    // Two-colour printing: two entries, for the first and the second process colour

    virtual void GetTwoColorMapping(std::vector<ColorMapData>& mapping) const = 0;
    /// Takes the mapping to save.
    virtual void UpdateTwoColorMapping(const std::vector<ColorMapData>& mapping) = 0;
    /// Whether what was handed over differs from what is stored.
    virtual bool IsTwoColorMappingModified() const = 0;
    [[nodiscard]] virtual long SaveTwoColorMapping() = 0;

    // Ending

    /// Drops what was read for the current output profile.
    virtual void CloseSpotTables() = 0;
    /// Gives up the feature's lock.
    virtual void CloseSession() = 0;
};
