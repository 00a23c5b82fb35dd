#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>
#include <orvane/managers/PaperSourceInfo.h>
#include <orvane/managers/Profile.h>

#include <string>
#include <vector>

struct s_color_dataset;

/// A label of the print driver.
struct stAssociation
{
    wxString label;     ///< a key for GetString()
    wxString profileId; ///< its holder; empty when it is free
};

/// The profiles that a device link is meant to join, by display name. A name may be empty or "UNASSIGNED".
struct DeviceLinkReferences
{
    wxString source;
    wxString output;
    bool sourceFound = false; ///< the server has a profile of that name
    bool outputFound = false;
};

/// What the events callback is given: one change that was made elsewhere. The client's own are not reported.
struct ProfileChangeNotice
{
    enum Code : int32_t
    {
        RGBSourceAdded = 1,
        CMYKSourceAdded = 2,
        OutputAdded = 3,
        DeviceLinkAdded = 4,
        RGBSourceDeleted = 5,
        CMYKSourceDeleted = 6,
        OutputDeleted = 7,
        DeviceLinkDeleted = 8,
        RGBSourceRenamed = 9,
        CMYKSourceRenamed = 10,
        OutputRenamed = 11,
        DeviceLinkRenamed = 12,
        RGBSourceDefaultChanged = 13,
        CMYKSourceDefaultChanged = 14,
        GraySourceDefaultChanged = 16,
        OutputDefaultChanged = 18,
        CalibrationChanged = 23,
        OutputCalibrationChanged = 33,
        OutputPressColorModeChanged = 34,
        RGBSourceLabelChanged = 35,
        CMYKSourceLabelChanged = 36,
        OutputLabelChanged = 37, ///< with both rows -1: the media types have changed
        DeviceLinkSourceChanged = 38,
        DeviceLinkOutputChanged = 39
    };

    int32_t code = 0;
    int64_t value1 = -1; ///< the profile's row
    int64_t value2 = -1; ///< a second row that the change touches, or -1
    wxString text1{};    ///< the profile's id; for CalibrationChanged, the calibration
    wxString text2{};
};

/// A server's ICC profiles, with their labels, calibrations, device links and curves.
///
/// Lists and records belong to the interface thread: they change only inside a call made there. A record
/// keeps its address for as long as the manager lives, also once its profile is deleted. New profiles are
/// appended to their list, and a deletion closes the gap.
///
/// A `long` result is 0 for success unless it is a row. A change that fails has changed nothing.
class ProfilesManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Profiles;
    using ProfileList = std::vector<stProfile*>;

    // Following the server

    /// Brings all lists up to date. For whoever is about to show them, after SetEventsCallBack().
    virtual void Refresh() = 0;
    /// Brings the lists up to a change that the events callback reported, and sets the notice's rows to
    /// those of the lists as they are now (of a deletion: as they were). Call it on the interface thread
    /// before acting on a notice, so that what is shown never falls out of step with the lists.
    /// False when there is nothing to do: the lists have the change already, or the profile has gone since.
    virtual bool AcceptChange(ProfileChangeNotice& notice) = 0;

    // What the server can do

    virtual bool IsTarvo3Server() const = 0; ///< the older generation: it has no labels in the driver
    virtual bool IsPressRGBServer() const = 0;
    virtual bool IsPressQueueSupport() const = 0;
    virtual bool IsPressColorModeSupported() const = 0;
    virtual bool IsOutputMultiAssociated() const = 0; ///< output profiles have media types
    virtual bool IsCalibrationEnabled() const = 0;
    virtual bool IsNewCalibrator() const = 0;
    virtual bool IsNonHalvoCalibration() const = 0;
    virtual bool IsKvrsCalibrationSupported() const = 0;
    virtual bool IsTestPrintSupported() const = 0;
    virtual bool IsVevoVozoSupported() const = 0;
    virtual bool IsScannerControlSupported() const = 0;
    virtual bool IsPaperSimulationEditSupported() const = 0;
    virtual bool IsPaperSimulationPrintEnabled() const = 0;
    virtual bool IsProfileTypeSupported(enumProfileType type) const = 0;
    /// `extraColorants` are those after the fourth, joined with "_".
    virtual bool IsColorantSupported(const wxString& extraColorants) const = 0;

    /// The display text of a label, paper-size or tray key. Not 0, with `text` untouched, when it has none.
    virtual long GetString(const wxString& key, wxString& text) const = 0;
    /// A press colour mode, or colorant names joined with "_", as the operator reads it.
    virtual wxString GetLoclColorantEx(const wxString& text) const = 0;

    // Lists. Looking up a record by row, id or description takes constant time.

    /// In display order; null when the server has no profiles at all.
    virtual const std::vector<enumProfileType>* GetProfileTypes() const = 0;
    /// Null for a kind that the server lacks.
    virtual const ProfileList* GetProfiles(enumProfileType type) const = 0;
    /// Null when there is no such row.
    virtual stProfile* GetProfileFromIndex(enumProfileType type, long row) const = 0;
    /// The row, or -1.
    virtual long GetProfileIndexFromID(enumProfileType type, const wxString& id) const = 0;
    /// The row of the profile with that description in any locale, or -1.
    virtual long GetProfileIndexFromName(enumProfileType type, const wxString& description) const = 0;
    /// The display name; empty when there is no such profile.
    virtual wxString GetProfileNameFromID(enumProfileType type, const wxString& id) const = 0;
    virtual wxString GetProfileIdFromName(enumProfileType type, const wxString& description) const = 0;
    virtual enumProfileType GetProfileTypeFromStrType(const wxString& strType) const = 0;
    /// Whether no profile of any kind has that description in any locale. `holder` gets the one that has.
    virtual bool IsProfileDescUnique(const wxString& description, stProfile** holder = nullptr) const = 0;
    /// The id of the default among the kind's profiles with these stProfile::GetColorants(); empty for none.
    virtual wxString GetDefaultProfile(enumProfileType type, const wxString& colorants) const = 0;
    virtual bool CanProfileDelete(const stProfile* profile) const = 0;
    virtual bool CanProfileExport(const stProfile* profile) const = 0;

    /// Null when there is no such profile.
    stProfile* GetProfileFromID(enumProfileType type, const wxString& id) const
    {
        return GetProfileFromIndex(type, GetProfileIndexFromID(type, id));
    }

    // Adding, renaming and deleting. A description that another profile holds is refused.

    /// Refuses a file that is damaged or does not fit the kind. An empty description becomes the file's name.
    /// Device links that were waiting for a profile of this description get it.
    [[nodiscard]] virtual long ImportProfile(enumProfileType type, const wxString& description, const wxString& fileName,
                               const wxString& path, stProfile** imported) = 0;
    [[nodiscard]] virtual long ImportICCv4Profile(enumProfileType type, const wxString& fileName,
                                    const std::vector<wxString>& locales,
                                    const std::vector<wxString>& descriptions, const wxString& path,
                                    stProfile** imported) = 0;
    /// The copy has the source's saved data sets, calibration and press colour mode, but is not locked and
    /// has no label or media types. Its file is called after `name`.
    [[nodiscard]] virtual long CopyProfile(enumProfileType type, const wxString& name, const wxString& description,
                             const wxString& sourceId, wxString& newId) = 0;
    /// The copy's display name is `description`, whether or not `descriptions` has the interface's locale.
    [[nodiscard]] virtual long CopyICC4Profile(enumProfileType type, const wxString& description, const wxString& sourceId,
                                 const LocaleDescriptions& descriptions, wxString& newId) = 0;
    /// Sets the display name. For a locked profile this succeeds only when nothing changes.
    [[nodiscard]] virtual long AddDesc(enumProfileType type, const wxString& id, const wxString& description) = 0;
    /// Sets the descriptions of the locales, on the same terms: those that `descriptions` adds, changes or
    /// removes of `read`, the descriptions as the operator was given them, over those that the server holds
    /// now, so that another operator's change of another locale stays. ChangedByAnotherOperator, with nothing
    /// written, when the other changed one of the same locales to something else since.
    [[nodiscard]] virtual long AddICC4Desc(enumProfileType type, const wxString& id,
                                           const LocaleDescriptions& descriptions,
                                           const LocaleDescriptions& read) = 0;
    /// AddDesc() and AddICC4Desc() by row.
    [[nodiscard]] virtual long RenameProfile(enumProfileType type, long row, const wxString& description) = 0;
    [[nodiscard]] virtual long RenameProfile2(enumProfileType type, long row, const std::vector<wxString>& locales,
                                              const std::vector<wxString>& descriptions,
                                              const LocaleDescriptions& read) = 0;
    /// Frees the profile's label and media types, and leaves its device links unassigned on that side.
    /// A default leaves no default behind: hand it on first. A locked profile is refused.
    [[nodiscard]] virtual long DeleteProfile(enumProfileType type, long row) = 0;
    [[nodiscard]] virtual long SetDefaultProfile(enumProfileType type, const stProfile* profile) = 0;

    // Files

    /// The name of the profile's file, which no other profile of the server has.
    virtual wxString GetProfileNameWithExt(const stProfile* profile) const = 0;
    /// Writes the file, with the profile's present descriptions, into `folder`; one of that name is replaced.
    [[nodiscard]] virtual long ExportProfile(const stProfile* profile, const wxString& folder) = 0;
    /// The bytes that ExportProfile() writes, to be given back with ReleaseProfileBuffer(). Null on failure.
    [[nodiscard]] virtual long GetProfileBuffer(const stProfile* profile, const std::string** buffer) = 0;
    virtual void ReleaseProfileBuffer(const std::string** buffer) = 0;
    /// Starts the profiling suite for this server, if it is installed.
    [[nodiscard]] virtual long LaunchPralt() = 0;

    // Labels in the driver. Each has one holder at most, and a profile one label.

    virtual std::vector<stAssociation> GetAssociations(enumProfileType type) const = 0;
    /// Whether the operator may leave the label with this key without a profile.
    virtual bool IsSetAssocToNoneAllowed(enumProfileType type, const wxString& label) const = 0;
    /// The same for the label that a profile holds; true when it has none.
    virtual bool IsSetAssocToNoneAllowedForProfId(enumProfileType type, const wxString& id) const = 0;
    /// Takes the label, given by its display text, from its holder. An empty text clears the profile's label.
    [[nodiscard]] virtual long UpdateLabelInDriver(enumProfileType type, const wxString& id, const wxString& label) = 0;

    // Media types of output profiles. Each belongs to one profile at most.

    virtual wxArrayString GetAllMultiAssociation() const = 0;
    /// `text` gets the names on one line.
    virtual void GetMultiAssociationForProfile(const wxString& id, wxArrayString& names,
                                               wxString& text) const = 0;
    /// Whether another profile holds one of the media types; `text` then names those.
    virtual bool IsMediaSettingsExist(const wxString& id, const wxArrayString& names,
                                      wxString& text) const = 0;
    /// Gives the profile exactly these media types, and takes them from their holders.
    [[nodiscard]] virtual long UpdateMultiAssociation(const wxString& id, const wxArrayString& names) = 0;

    // Calibrations and press colour modes of output profiles

    /// For each calibration set, the calibrations that it offers.
    virtual std::vector<wxArrayString> GetAllCalibrations() const = 0;
    /// Two lists by set index: the sets' keys, then their captions.
    virtual std::vector<wxArrayString> GetCalibrationLabel() const = 0;
    /// The calibration of each set, for a profile's id or for the stProfile::calibration of one.
    /// Empty for profiles of other kinds.
    virtual wxArrayString GetCalibration(const wxString& idOrCalibration) const = 0;
    /// Takes one name for each set that offers calibrations.
    [[nodiscard]] virtual long SetCalibration(const wxString& id, const wxArrayString& names) = 0;
    virtual bool IsOtherProfilesUseCalibration(const stProfile* profile) const = 0;
    /// Refused while a profile uses it.
    [[nodiscard]] virtual long DeleteCalibration(const wxString& calibration) = 0;
    /// Reserves the calibration tool. False while somebody has it, this client included.
    [[nodiscard]] virtual bool OpenCalibratorSession() = 0;
    virtual void CloseCalibratorSession() = 0;

    virtual wxArrayString GetAllPressColorModes() const = 0;
    [[nodiscard]] virtual long SetPressColorMode(const wxString& id, const wxString& mode) = 0;

    // Device links

    virtual bool IsRGBSourceColorSpaceForDeviceLink(const wxString& linkId) const = 0;
    /// The link's profiles; on an unassigned side, the one that its file names or that was deleted.
    virtual DeviceLinkReferences GetDeviceLinkSourceOutput(const wxString& linkId) const = 0;
    /// The ids of the links that use a profile, or that used it when it was deleted and have no other since.
    virtual wxArrayString GetIndexDeviceLinkAssociated(enumProfileType type, const wxString& id) const = 0;
    /// The ids of the links that use the profile with this description.
    virtual wxArrayString GetDeviceLinkAssociatedWithDesc(enumProfileType type,
                                                          const wxString& description) const = 0;
    /// Sets both sides by display name; an empty name leaves that side unassigned.
    [[nodiscard]] virtual long UpdateDeviceLinkProfile(const wxString& linkId, const wxString& sourceName,
                                         const wxString& outputName) = 0;
    /// Sets the side that profiles of `type` belong on, by id.
    [[nodiscard]] virtual long UpdateDeviceLinkProfile(enumProfileType type, const wxString& linkId,
                                         const wxString& profileId) = 0;

    // Data sets. An output profile has one. A simulation profile has one for its curves (with an empty output
    // id) and one for each output profile, for the paper white. Beside the saved set there may be a pending
    // one, which loads return until it is saved or dropped.

    /// Gives a copy, to be handed to FreeDataSet(); null on failure.
    virtual long LoadOutputProfile(const wxString& id, s_color_dataset** dataSet) = 0;
    virtual long LoadSimulatonProfile(const wxString& id, const wxString& outputId,
                                      s_color_dataset** dataSet) = 0;
    virtual void FreeDataSet(s_color_dataset* dataSet) = 0;
    /// Saves `dataSet` and drops the pending one. A locked profile is refused.
    [[nodiscard]] virtual long SaveOutputProfile(const wxString& id, const s_color_dataset* dataSet) = 0;
    [[nodiscard]] virtual long SaveSimulatonProfile(const wxString& id, const wxString& outputId,
                                      const s_color_dataset* dataSet) = 0;
    /// Makes `dataSet` the pending one.
    [[nodiscard]] virtual long SaveOutputDataSet(const wxString& id, const s_color_dataset* dataSet) = 0;
    /// These drop what is pending. Loaded copies stay valid.
    [[nodiscard]] virtual long UnSaveProfile(const wxString& id, const wxString& strType) = 0;
    [[nodiscard]] virtual long UnSaveOutputProfile(const wxString& id) = 0;
    [[nodiscard]] virtual long UnSaveSimulatonProfile(const wxString& id, const wxString& outputId) = 0;
    /// Puts the density curves and maxima of a measurement file into the pending set.
    [[nodiscard]] virtual long ImportTarget(const wxString& id, const wxString& path) = 0;
    /// Leaves `dataSet` and the pending set with straight curves and without comments.
    [[nodiscard]] virtual long RemoveVevoVozoEditPoints(const wxString& id, s_color_dataset* dataSet) = 0;
    /// Replaces the first attribute, or adds it.
    [[nodiscard]] virtual long ModifyDataSetAttribute(s_color_dataset* dataSet, const wxString& text) = 0;
    /// A data set's `comments`, which may be null, as text.
    virtual wxString GetDataSetComments(const char* comments) const = 0;
    [[nodiscard]] virtual long ChangeDataSetComments(char** comments, const char* text) = 0;

    // Printing. Paper sizes and sources are passed as keys.

    virtual wxArrayString GetPaperSizes() const = 0;
    /// A server describes its trays either by `keys` or by `records`.
    virtual void GetPaperTrays(wxArrayString& keys, std::vector<PaperSourceInfo>& records) const = 0;
    /// Display texts, which PrintVevoVozoPage() also takes. No trays on a server that has records.
    virtual void GetPaperSizeInputTray(wxArrayString& sizes, wxArrayString& trays) const = 0;
    [[nodiscard]] virtual long PrintComparisonPage(const wxString& id, const wxString& strType, const wxString& paperSource,
                                     const wxString& paperSize, const s_color_dataset* dataSet) = 0;
    [[nodiscard]] virtual long PrintCalibPSPage(const wxString& id, const wxString& strType,
                                  const s_color_dataset* dataSet) = 0;
    [[nodiscard]] virtual long PrintPaperSimulationPage(const wxString& sourceId, const wxString& outputId,
                                          const wxString& paperSource, const wxString& paperSize,
                                          const s_color_dataset* dataSet) = 0;
    [[nodiscard]] virtual long PrintVevoVozoPage(const wxString& id, const wxString& paperSize,
                                   const wxString& paperSource) = 0;

    // The scanner

    /// Starts a scan, whose grey-balance points go into the profile's pending data set.
    [[nodiscard]] virtual long ScanVevoVozoPage(const wxString& id) = 0;
    /// 0 once the scan has finished and its points are in. For any thread.
    virtual long CheckScanStatus() = 0;
    /// In milliseconds.
    virtual int GetScanTimeOut() const = 0;
};
