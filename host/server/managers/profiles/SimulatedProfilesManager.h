#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/profiles/DataSet.h"
#include "server/managers/profiles/PendingDataSets.h"
#include "server/managers/profiles/ProfileLists.h"

#include <orvane/managers/ProfilesManager.h>

class Paper;

/// The capabilities, beside the switches below, that the profiles of a simulated server depend on.
namespace ProfileCapability
{
constexpr auto Types = "ProfileTypes";              ///< the kinds' stProfile::strType, in display order
constexpr auto ExtraColorants = "ExtraColorants";   ///< the inks beyond the process colours
constexpr auto CalibratorInUse = "CalibratorInUse"; ///< somebody else has the calibration tool open
constexpr auto TrayRecords = "TrayRecords";         ///< trays are described by records, not by keys
constexpr auto ScanDelay = "ScanDelay"; ///< in milliseconds; a scan never ends when it is negative
constexpr auto ScanTimeOut = "ScanTimeOut";
} // namespace ProfileCapability

/// The rules are ProfileCatalog's. This class runs each as one transaction, and has its lists follow those
/// that were committed. A change that can be refused goes by the name of the method that asks for it.
class SimulatedProfilesManager : public SimulatedManager<ProfilesManager>
{
public:
    using Work = std::function<bool(ProfileCatalog&)>;

    explicit SimulatedProfilesManager(HalvoServer& server);

    /// A change by another client or by the server itself, which is reported to ours. For any thread.
    bool ChangeElsewhere(const Work& work);
    /// Reports a notice as it is, from the server's thread.
    void Announce(const ProfileChangeNotice& notice);

    // SimulatedProfilesManager.cpp
    void Refresh() override;
    bool AcceptChange(ProfileChangeNotice& notice) override;
    bool IsTarvo3Server() const override { return m_server.Has("Tarvo3"); }
    bool IsPressRGBServer() const override { return m_server.Features().IsPressRGBServer(); }
    bool IsPressQueueSupport() const override { return m_server.Has("PressQueue"); }
    bool IsPressColorModeSupported() const override { return m_server.Has(Capability::PressColorMode); }
    bool IsOutputMultiAssociated() const override { return m_server.Has("MediaAssociation"); }
    bool IsCalibrationEnabled() const override { return m_server.Has("ProfileCalibration"); }
    bool IsNewCalibrator() const override { return m_server.Features().IsNewCalibrator(); }
    bool IsNonHalvoCalibration() const override { return m_server.Has("NonHalvoCalibration"); }
    bool IsKvrsCalibrationSupported() const override { return m_server.Has("KvrsCalibration"); }
    bool IsTestPrintSupported() const override { return m_server.Has("TestPrint"); }
    bool IsVevoVozoSupported() const override { return m_server.Has("VevoVozo"); }
    bool IsScannerControlSupported() const override { return m_server.Has("ScannerControl"); }
    bool IsPaperSimulationEditSupported() const override { return m_server.Has("GA2_PAPERSIMEDIT"); }
    bool IsPaperSimulationPrintEnabled() const override { return m_server.Has("PaperSimulationPrint"); }
    bool IsProfileTypeSupported(enumProfileType type) const override;
    bool IsColorantSupported(const wxString& extraColorants) const override;
    long GetString(const wxString& key, wxString& text) const override;
    wxString GetLoclColorantEx(const wxString& text) const override;
    const std::vector<enumProfileType>* GetProfileTypes() const override;
    const ProfileList* GetProfiles(enumProfileType type) const override;
    stProfile* GetProfileFromIndex(enumProfileType type, long row) const override;
    long GetProfileIndexFromID(enumProfileType type, const wxString& id) const override;
    long GetProfileIndexFromName(enumProfileType type, const wxString& description) const override;
    wxString GetProfileNameFromID(enumProfileType type, const wxString& id) const override;
    wxString GetProfileIdFromName(enumProfileType type, const wxString& description) const override;
    enumProfileType GetProfileTypeFromStrType(const wxString& strType) const override;
    bool IsProfileDescUnique(const wxString& description, stProfile** holder = nullptr) const override;
    wxString GetDefaultProfile(enumProfileType type, const wxString& colorants) const override;
    bool CanProfileDelete(const stProfile* profile) const override;
    bool CanProfileExport(const stProfile* profile) const override;

    // ProfilesManagerFiles.cpp
    long ImportProfile(enumProfileType type, const wxString& description, const wxString& fileName,
                       const wxString& path, stProfile** imported) override;
    long ImportICCv4Profile(enumProfileType type, const wxString& fileName,
                            const std::vector<wxString>& locales, const std::vector<wxString>& descriptions,
                            const wxString& path, stProfile** imported) override;
    long CopyProfile(enumProfileType type, const wxString& name, const wxString& description,
                     const wxString& sourceId, wxString& newId) override;
    long CopyICC4Profile(enumProfileType type, const wxString& description, const wxString& sourceId,
                         const LocaleDescriptions& descriptions, wxString& newId) override;
    long AddDesc(enumProfileType type, const wxString& id, const wxString& description) override;
    long AddICC4Desc(enumProfileType type, const wxString& id, const LocaleDescriptions& descriptions,
                     const LocaleDescriptions& read) override;
    long RenameProfile(enumProfileType type, long row, const wxString& description) override;
    long RenameProfile2(enumProfileType type, long row, const std::vector<wxString>& locales,
                        const std::vector<wxString>& descriptions, const LocaleDescriptions& read) override;
    long DeleteProfile(enumProfileType type, long row) override;
    long SetDefaultProfile(enumProfileType type, const stProfile* profile) override;
    wxString GetProfileNameWithExt(const stProfile* profile) const override;
    long ExportProfile(const stProfile* profile, const wxString& folder) override;
    long GetProfileBuffer(const stProfile* profile, const std::string** buffer) override;
    void ReleaseProfileBuffer(const std::string** buffer) override;
    long LaunchPralt() override;

    // ProfilesManagerAssociations.cpp
    std::vector<stAssociation> GetAssociations(enumProfileType type) const override;
    bool IsSetAssocToNoneAllowed(enumProfileType type, const wxString& label) const override;
    bool IsSetAssocToNoneAllowedForProfId(enumProfileType type, const wxString& id) const override;
    long UpdateLabelInDriver(enumProfileType type, const wxString& id, const wxString& label) override;
    wxArrayString GetAllMultiAssociation() const override;
    void GetMultiAssociationForProfile(const wxString& id, wxArrayString& names,
                                       wxString& text) const override;
    bool IsMediaSettingsExist(const wxString& id, const wxArrayString& names, wxString& text) const override;
    long UpdateMultiAssociation(const wxString& id, const wxArrayString& names) override;

    // ProfilesManagerCalibrations.cpp
    std::vector<wxArrayString> GetAllCalibrations() const override;
    std::vector<wxArrayString> GetCalibrationLabel() const override;
    wxArrayString GetCalibration(const wxString& idOrCalibration) const override;
    long SetCalibration(const wxString& id, const wxArrayString& names) override;
    bool IsOtherProfilesUseCalibration(const stProfile* profile) const override;
    long DeleteCalibration(const wxString& calibration) override;
    bool OpenCalibratorSession() override;
    void CloseCalibratorSession() override;
    wxArrayString GetAllPressColorModes() const override;
    long SetPressColorMode(const wxString& id, const wxString& mode) override;

    // ProfilesManagerDeviceLinks.cpp
    bool IsRGBSourceColorSpaceForDeviceLink(const wxString& linkId) const override;
    DeviceLinkReferences GetDeviceLinkSourceOutput(const wxString& linkId) const override;
    wxArrayString GetIndexDeviceLinkAssociated(enumProfileType type, const wxString& id) const override;
    wxArrayString GetDeviceLinkAssociatedWithDesc(enumProfileType type,
                                                  const wxString& description) const override;
    long UpdateDeviceLinkProfile(const wxString& linkId, const wxString& sourceName,
                                 const wxString& outputName) override;
    long UpdateDeviceLinkProfile(enumProfileType type, const wxString& linkId,
                                 const wxString& profileId) override;

    // ProfilesManagerDataSets.cpp
    long LoadOutputProfile(const wxString& id, s_color_dataset** dataSet) override;
    long LoadSimulatonProfile(const wxString& id, const wxString& outputId,
                              s_color_dataset** dataSet) override;
    void FreeDataSet(s_color_dataset* dataSet) override;
    long SaveOutputProfile(const wxString& id, const s_color_dataset* dataSet) override;
    long SaveSimulatonProfile(const wxString& id, const wxString& outputId,
                              const s_color_dataset* dataSet) override;
    long SaveOutputDataSet(const wxString& id, const s_color_dataset* dataSet) override;
    long UnSaveProfile(const wxString& id, const wxString& strType) override;
    long UnSaveOutputProfile(const wxString& id) override;
    long UnSaveSimulatonProfile(const wxString& id, const wxString& outputId) override;
    long ImportTarget(const wxString& id, const wxString& path) override;
    long RemoveVevoVozoEditPoints(const wxString& id, s_color_dataset* dataSet) override;
    long ModifyDataSetAttribute(s_color_dataset* dataSet, const wxString& text) override;
    wxString GetDataSetComments(const char* comments) const override;
    long ChangeDataSetComments(char** comments, const char* text) override;

    // ProfilesManagerPrinting.cpp
    wxArrayString GetPaperSizes() const override;
    void GetPaperTrays(wxArrayString& keys, std::vector<PaperSourceInfo>& records) const override;
    void GetPaperSizeInputTray(wxArrayString& sizes, wxArrayString& trays) const override;
    long PrintComparisonPage(const wxString& id, const wxString& strType, const wxString& paperSource,
                             const wxString& paperSize, const s_color_dataset* dataSet) override;
    long PrintCalibPSPage(const wxString& id, const wxString& strType,
                          const s_color_dataset* dataSet) override;
    long PrintPaperSimulationPage(const wxString& sourceId, const wxString& outputId,
                                  const wxString& paperSource, const wxString& paperSize,
                                  const s_color_dataset* dataSet) override;
    long PrintVevoVozoPage(const wxString& id, const wxString& paperSize,
                           const wxString& paperSource) override;

    // ProfilesManagerScanner.cpp
    long ScanVevoVozoPage(const wxString& id) override;
    long CheckScanStatus() override;
    int GetScanTimeOut() const override;

private:
    static constexpr long Failed = -1;
    static long Result(bool succeeded) { return succeeded ? 0 : Failed; }

    using EntryWork = std::function<bool(ProfileCatalog&, ProfileEntry&)>;
    using AddWork = std::function<const ProfileEntry*(ProfileCatalog&)>;

    bool Change(const std::string& name, const Work& work);
    /// The papers that test pages print on, read as the page and its dialogs ask.
    Paper PaperList() const;
    /// Change() of one profile; it fails when the server no longer has it.
    long ChangeEntry(const std::string& name, enumProfileType type, const wxString& id,
                     const EntryWork& work);
    /// Change() that adds a profile, whose record it gives.
    stProfile* ChangeAdding(const std::string& name, const AddWork& work);
    wxString IdAt(enumProfileType type, long row) const;

    long Import(const std::string& name, enumProfileType type, const wxString& fileName, const wxString& path,
                const LocaleDescriptions& descriptions, stProfile** imported);
    long Copy(const std::string& name, enumProfileType type, const wxString& sourceId,
              const wxString& fileName, const LocaleDescriptions& descriptions, wxString& newId);
    long SetDisplayName(const std::string& name, enumProfileType type, const wxString& id,
                        const wxString& text);
    /// The descriptions that `descriptions` changes of `read`, over those of the profile now.
    long SetDescriptions(const std::string& name, enumProfileType type, const wxString& id,
                         const LocaleDescriptions& descriptions, const LocaleDescriptions& read);

    /// Whether the data set of these ids is one that a profile of `type` has.
    bool HasDataSet(enumProfileType type, const wxString& id, const wxString& outputId) const;
    /// The pending set, else the saved one, else that of a profile that nobody has edited. For any thread.
    DataSet ReadDataSet(const wxString& id, const wxString& outputId = {}) const;
    long LoadDataSet(enumProfileType type, const wxString& id, const wxString& outputId,
                     s_color_dataset** dataSet);
    long SaveDataSet(const std::string& name, enumProfileType type, const wxString& id,
                     const wxString& outputId, const s_color_dataset* dataSet);
    long MakePending(const std::string& name, const wxString& id, const s_color_dataset* dataSet);

    /// Records a job with the profile and what its data set holds.
    long PrintPage(const std::string& page, const wxString& id, Json::Value details,
                   const s_color_dataset* dataSet);

    struct Scan
    {
        wxString profileId;
        std::chrono::steady_clock::time_point end;
        bool finished = false;
    };

    /// Tells the page what other clients changed; on the server's thread.
    void HearOthers();

    ProfileLists m_lists;
    ProfileCatalog m_heard; ///< as the last look at the store found it; on the server's thread
    /// The catalog as the store held it at a version, for the refreshes that follow.
    std::optional<std::pair<std::int64_t, ProfileCatalog>> m_catalogRead;
    std::vector<DamagedReads::Found> m_catalogDamage; ///< what reading it found damaged
    std::vector<enumProfileType> m_types;
    PendingDataSets m_pending{m_server};
    std::optional<int> m_calibratorHeldInSession;
    std::mutex m_scanMutex;
    std::optional<Scan> m_scan;
};
