/*
 * Answers questions about the server from its data source, its capabilities and its stored state.
 * The short getters ask m_server anew at each call, with Has for a yes or no, Number for a figure
 * and ReadText for a text. The general information and the special toners are instead kept in
 * members, so they have a loaded state that can lag behind the server. Those members are divided
 * between threads: some belong to the interface thread, one to the server's.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/GeneralInfoManager.h>

#include <optional>

class SimulatedGeneralInfo : public SimulatedManager<GeneralInfoManager>
{
public:
    explicit SimulatedGeneralInfo(HalvoServer& server);

    wxString GetServerName() const override { return m_server.Name(); }
    wxString GetDeviceName() const override { return m_server.DataSource().getDeviceName(); }
    long GetSystemVersion() const override { return m_server.Number("HalvoSystemVersion"); }
    long GetServerLocale(wxString& locale) const override { return ReadText("Locale", locale); }
    void GetGeneralInfo(GeneralInfo*& info) override;
    long GetAttributeValue(const wxString& key, wxString& value) const override;
    long GetLocalizedValue(const wxString& key, wxString& value, const wxString& defaultValue) const override;
    long GetHowToUrlString(wxString& url) const override { return ReadText("HowToUrl", url); }
    bool IsHalvoSupportsRemotePatching() const override { return m_server.Has("RemotePatching"); }
    bool RunDiagnostic() override;

    bool IsDCUseInkLevelsKeyEnabled() const override { return m_server.Has("VyrViruviZuzeviUseInkLevels"); }
    bool IsDryInkLevelsKeyEnabled() const override { return m_server.Has("VyrViruviZuzeviUseDryInkLevels"); }
    void GetInkLevelsLable(wxString& label) const override;
    void GetDryInkLevelsLable(wxString& label) const override;
    bool IsHalvoCustomRedDryInkEnabled() const override { return m_server.Has("CustomRedDryInk"); }
    long RefreshSpecialToners() override;
    void FillSpecialTonersInfo(std::vector<stTonerData>& toners) const override;

    long GetHalvoInitialSetupStatus(wxString& status) const override;
    bool CanShowHalvoInitialSetupWarning() const override;
    long SetShowHalvoInitialSetupWarningFlag(bool show) override;
    long LaunchNewConfigure() override;
    bool IsQuistanConfigureSupported() const override { return m_server.Has("Configure"); }
    bool IsMacConfigureEnabled() const override { return m_server.Has("NativeConfigure"); }
    // Shares the launch of LaunchNewConfigure, so a change there reaches both ways in.
    long LaunchQuistanConfigure() override { return LaunchNewConfigure(); }

private:
    void Load() override;
    long ReadText(const std::string& capability, wxString& text) const;
    Json::Value Setup() const;
    bool IsSetupComplete() const;
    void ReportSetupState();

    // It is not mutable, so the const methods, FillSpecialTonersInfo among them, cannot lock it.
    std::mutex m_mutex;
    // Empty is a state of its own here, distinct from a GeneralInfo whose fields are blank.
    std::optional<GeneralInfo> m_loaded;
    std::optional<GeneralInfo> m_handedOut;      ///< a copy, so that a later load leaves the caller's alone
    std::vector<stTonerData> m_specialityToners; ///< for the interface thread
    // It has no initialiser here, so its first value has to come from the constructor.
    bool m_setupWasComplete;                     ///< for the server's thread
};
