#include "main/TabPolicy.h"

#include "main/DCUIFeatureInfo.h"
#include "main/ServerFeatureKeys.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/managers/BackupnRestoreHandler.h>
#include <orvane/managers/GeneralInfoManager.h>
#include <orvane/managers/ToolsnUtilitiesManager.h>

namespace
{

long long MaskIf(bool condition, FeatureBit bit)
{
    return condition ? MaskOf(bit) : 0;
}

enumViewState OperatorPolicy(long id)
{
    switch (id)
    {
    case SubTab::VdpResources:
    case SubTab::Fonts:
        return ViewState::Show;
    case MainTab::Users:
    case SubTab::UsersGroups:
    case SubTab::CompareRights:
    case SubTab::PrintingGroups:
    case SubTab::Updates:
    case SubTab::Patches:
    case SubTab::History:
        return ViewState::Hide;
    default:
        return id >= SubTab::GeneralInfo && id <= SubTab::History ? ViewState::ReadOnly : ViewState::Show;
    }
}

long long PrintablePages(const ToolsnUtilitiesManager& tools)
{
    return MaskIf(tools.IsPrintPSTestPageEnabled(), FeatureBit::PrintPSTestPage) |
           MaskIf(tools.IsPrintPCLTestPageEnabled(), FeatureBit::PrintPCLTestPage) |
           MaskIf(tools.IsPrintPSFontListEnabled(), FeatureBit::PrintPSFontList) |
           MaskIf(tools.IsPrintPCLFontListEnabled(), FeatureBit::PrintPCLFontList) |
           MaskIf(tools.IsPrintPanelMapsEnabled(), FeatureBit::PrintPanelMaps) |
           MaskIf(tools.IsPrintColorChartsEnabled(), FeatureBit::PrintColorCharts) |
           MaskIf(tools.IsPrintConfigPageEnabled(), FeatureBit::PrintConfigPage) |
           MaskIf(tools.IsPrintJobLogEnabled(), FeatureBit::PrintJobLog) |
           MaskIf(tools.IsPrintEmailLogEnabled(), FeatureBit::PrintEmailLog) |
           MaskIf(tools.IsPrintFTPLogEnabled(), FeatureBit::PrintFTPLog);
}

} // namespace

long long MaskOf(FeatureBit bit)
{
    return 1LL << static_cast<int>(bit);
}

long long MaskOfSubTab(long subTab)
{
    return 1LL << (subTab - SubTab::GeneralInfo);
}

TabPolicy::TabPolicy(const Session& session, const ServerFeatureList* features)
    : m_session(session), m_features(features)
{
}

enumViewState TabPolicy::CheckServerPolicy(long id) const
{
    return m_features && ServerOffers(id) ? ViewState::Show : ViewState::Hide;
}

bool TabPolicy::ServerOffers(long id) const
{
    const ServerFeatureList& server = *m_features;
    const auto has = [&](const char* key) { return server.IsEnabled(key); };
    const bool colour = !has(SERVER_FEATURE_KEY_BLACKANDWHITE);
    const bool drisk = has(SERVER_FEATURE_KEY_HALVODRISK);

    switch (id)
    {
    case MainTab::HalvoUpdates:
    case SubTab::Updates:
    case SubTab::Patches:
    case SubTab::History:
        return ServerOffersUpdates();
    case SubTab::Tools:
    case SubTab::VdpResources:
    case SubTab::Fonts:
        return !drisk;
    case SubTab::KandrelTools:
        return server.IsKandrelToolsSupported();
    case SubTab::ColorManagement:
    case SubTab::Profiles:
        return colour && !drisk;
    case SubTab::ControlBar:
        return colour && has(SERVER_FEATURE_KEY_COLOR_CONTROLBAR);
    case SubTab::Trapping:
        return colour && !server.IsPressRGBServer() && has(SERVER_FEATURE_KEY_COLOR_TRAPPING);
    case SubTab::Progressives:
        return colour && has(SERVER_FEATURE_KEY_COLOR_PROGRESSIVES);
    case SubTab::Halftone:
        return colour && !server.IsPressRGBServer() &&
               (has(SERVER_FEATURE_KEY_COLOR_HALFTONES_1) || has(SERVER_FEATURE_KEY_COLOR_HALFTONES_2));
    case SubTab::PaperCatalog:
        return server.IsPaperCatalogSupported();
    case SubTab::SpotColors:
        return server.IsTintraSupported();
    case SubTab::Pigmo:
        return server.IsPigmoSupported();
    case SubTab::SpecialityColors:
        return colour && !drisk && !has(SERVER_FEATURE_KEY_HALVO_PELLAM) &&
               server.IsSpecialityColorsSupported() && server.IsMarrovelSpecialityColorSupportedEx();
    case SubTab::SizeCatalog:
        return m_session.GetApfDataSource()->HasCapability(Capability::SizeCatalog) ||
               has(SERVER_FEATURE_KEY_USER_DEFINED_PAGESIZE);
    case SubTab::JobPresets:
        return has(SERVER_FEATURE_KEY_JOB_PRESET);
    case SubTab::VirtualPrinters:
        return server.IsVirtualPrinterSupported();
    case SubTab::ImageEnhance:
        return server.IsImageEnhanceSupported();
    case SubTab::UsersGroups:
    case SubTab::CompareRights:
        return server.IsUserAuthSupported();
    case SubTab::PrintingGroups:
        return !server.IsUserAuthSupported() && server.IsPrintingGroupsSupported() && !drisk;
    default:
        return true;
    }
}

bool TabPolicy::ServerOffersUpdates() const
{
    if (!AppsUtils::GetInstance()->IsHalvoUpdaterEnabled() ||
        m_session.GetApfDataSource()->HasCapability(Capability::NoUpdates) ||
        m_features->IsEnabled(SERVER_FEATURE_KEY_HALVODRISK) ||
        m_features->IsEnabled(SERVER_FEATURE_KEY_HALVO_PELLAM))
        return false;
    const auto* general = m_session.Get<GeneralInfoManager>();
    return !general || general->IsHalvoSupportsRemotePatching();
}

enumViewState TabPolicy::CheckUserLevelPolicy(long id) const
{
    if (!m_features)
        return ViewState::Hide;

    switch (m_features->GetUserLevel())
    {
    case UserLevel::Administrator:
        return ViewState::Show;
    case UserLevel::Operator:
        return OperatorPolicy(id);
    case UserLevel::Guest:
        return id == MainTab::General || id == SubTab::GeneralInfo ? ViewState::ReadOnly : ViewState::Hide;
    default:
        return ViewState::Hide;
    }
}

enumViewState TabPolicy::CheckTabAvailability(stDCFeatureViewInfo& row, bool isSubTab) const
{
    const long id = isSubTab ? row.subTabId : row.mainTabId;
    row.viewState = CheckServerPolicy(id) == ViewState::Show ? CheckUserLevelPolicy(id) : ViewState::Hide;
    return row.viewState;
}

TabRows TabPolicy::GetSubTabs(long tab) const
{
    TabRows visible;
    for (stDCFeatureViewInfo& row : DCUIFeatureInfo::Instance().GetAllSubTabsForTab(tab))
    {
        if (CheckTabAvailability(row, true) != ViewState::Hide)
            visible.push_back(row);
    }
    return visible;
}

TabRows TabPolicy::GetTabs(SubTabRows& subTabs) const
{
    TabRows visible;
    for (stDCFeatureViewInfo& row : DCUIFeatureInfo::Instance().GetAllTabs())
    {
        if (CheckTabAvailability(row, false) == ViewState::Hide)
            continue;
        if (TabRows rows = GetSubTabs(row.mainTabId); !rows.empty())
        {
            subTabs.emplace(row.mainTabId, std::move(rows));
            visible.push_back(row);
        }
    }
    return visible;
}

void TabPolicy::GetFeatureFlags(long long& serverMask, long long& userMask) const
{
    serverMask = userMask = 0;
    if (!m_features)
        return;

    const DCUIFeatureInfo& tabs = DCUIFeatureInfo::Instance();
    for (const long tab : tabs.GetAllTabIds())
    {
        for (const long subTab : tabs.GetAllSubTabIdsForTab(tab))
        {
            serverMask |= CheckServerPolicy(subTab) != ViewState::Hide ? MaskOfSubTab(subTab) : 0;
            userMask |= CheckUserLevelPolicy(subTab) != ViewState::Hide ? MaskOfSubTab(subTab) : 0;
        }
    }

    const BackupnRestoreHandler* backup = m_session.GetBackupnRestoreHandler();
    const bool canBackUp = backup && backup->IsBackupRestoreSupported();
    const bool canCalibrate =
        m_features->IsCalibrateServerSupported() || m_features->IsCalibrateBWServerSupported();
    const long long shared = FeaturesOfEveryUser();
    serverMask |= shared | MaskIf(canCalibrate, FeatureBit::Calibrate) |
                  MaskIf(canBackUp, FeatureBit::BackupRestore) |
                  MaskIf(m_features->IsHelpHowToSupported(), FeatureBit::HowTo);
    userMask |=
        shared | MaskIf(m_features->IsCalibrateUserLevelSupported(), FeatureBit::Calibrate) |
        MaskIf(canBackUp && m_features->GetUserLevel() != UserLevel::Guest, FeatureBit::BackupRestore);
}

long long TabPolicy::FeaturesOfEveryUser() const
{
    const auto* general = m_session.Get<GeneralInfoManager>();
    const auto* tools = m_session.Get<ToolsnUtilitiesManager>();
    return MaskIf(m_features->IsTrayAlignmentSupported(), FeatureBit::TrayAlignment) |
           MaskIf(m_features->IsPCTrayAssociationSupported(), FeatureBit::TrayAssociation) |
           MaskIf(general && general->CanLaunchConfigure(), FeatureBit::Configure) |
           (tools ? PrintablePages(*tools) : 0);
}
