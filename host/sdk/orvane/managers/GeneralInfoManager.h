#pragma once

#include <orvane/framework/FeatureManager.h>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>

#include <cstdint>
#include <vector>

/// What the pane beside the server information shows. An empty path stands for the default picture.
struct PreviewData
{
    wxString picturePath;
    wxString logoPath;
    wxString supportText;
    wxString supportEmail;
    wxArrayString options;
};

struct OptionPackage
{
    wxString name;
    wxString expiry; ///< "%Y%m%d"; empty for a package that does not expire
};

struct ServerDescriptionData
{
    wxString ipAddress;
    wxString system;
    uint64_t totalMemory = 0; ///< in kilobytes
    wxDateTime serverTime;
    std::vector<OptionPackage> packages;
};

struct GeneralInfo
{
    PreviewData preview;
    ServerDescriptionData description;
};

/// One level bar.
struct stTonerData
{
    wxString name;
    wxString displayName;
    wxString attribute; ///< identifies a colorant; empty for other consumables
    int32_t percentage = 0;
    wxColour colour; ///< null: to be chosen by the name
    bool status = true;
};

/// A server's identity, consumables and setup state. Operations that give a `long` give 0 for success.
/// Its events callback gets the setup state as an `int32_t`, which is 0 while the setup is incomplete.
class GeneralInfoManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::GeneralInfo;

    virtual wxString GetServerName() const = 0;
    virtual wxString GetDeviceName() const = 0;
    virtual long GetSystemVersion() const = 0;
    virtual long GetServerLocale(wxString& locale) const = 0;
    /// The record stays the manager's, and holds until the next call. Null before the first initialisation.
    virtual void GetGeneralInfo(GeneralInfo*& info) = 0;
    /// Leaves `value` alone when the server has no such attribute.
    virtual long GetAttributeValue(const wxString& key, wxString& value) const = 0;
    virtual long GetLocalizedValue(const wxString& key, wxString& value,
                                   const wxString& defaultValue) const = 0;
    /// Leaves `url` alone when the server has no how-to guides.
    virtual long GetHowToUrlString(wxString& url) const = 0;
    virtual bool IsHalvoSupportsRemotePatching() const = 0;
    /// Tests the video path to the printer; true when it passes.
    [[nodiscard]] virtual bool RunDiagnostic() = 0;

    // Consumables

    virtual bool IsDCUseInkLevelsKeyEnabled() const = 0;
    virtual bool IsDryInkLevelsKeyEnabled() const = 0;
    virtual void GetInkLevelsLable(wxString& label) const = 0;
    virtual void GetDryInkLevelsLable(wxString& label) const = 0;
    virtual bool IsHalvoCustomRedDryInkEnabled() const = 0;
    /// Reads again which speciality toners the printer can take.
    virtual long RefreshSpecialToners() = 0;
    /// Names and colours the speciality toners in the list, and appends those that are not loaded.
    virtual void FillSpecialTonersInfo(std::vector<stTonerData>& toners) const = 0;

    // Setup

    /// `status` is "ON" while the setup is incomplete.
    virtual long GetHalvoInitialSetupStatus(wxString& status) const = 0;
    /// False once the operator has asked not to be warned of an incomplete setup.
    virtual bool CanShowHalvoInitialSetupWarning() const = 0;
    [[nodiscard]] virtual long SetShowHalvoInitialSetupWarningFlag(bool show) = 0;

    /// Shows Configure for a server of system version 12 or later, and returns when it has closed.
    [[nodiscard]] virtual long LaunchNewConfigure() = 0;
    /// Whether an older server can be configured from here at all.
    virtual bool IsQuistanConfigureSupported() const = 0;
    /// Whether that is done with LaunchQuistanConfigure() rather than on the server's web page.
    virtual bool IsMacConfigureEnabled() const = 0;
    [[nodiscard]] virtual long LaunchQuistanConfigure() = 0;
};
