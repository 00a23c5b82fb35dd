#include "main/DCUIFeatureInfo.h"

#include <orvane/framework/FeatureManager.h>

#include <loki/Singleton.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{

struct Row
{
    long mainTab;
    long subTab;
    const char* name;
    long manager;
};

constexpr Row Table[] = {
    {MainTab::General, 0, wxTRANSLATE("General"), 0},
    {MainTab::General, SubTab::GeneralInfo, wxTRANSLATE("General Info"), ManagerId::GeneralInfo},
    {MainTab::General, SubTab::ServerConfiguration, wxTRANSLATE("Server Configuration"),
     ManagerId::SetupSummary},
    {MainTab::General, SubTab::Tools, wxTRANSLATE("Tools"), ManagerId::Tools},
    {MainTab::General, SubTab::KandrelTools, wxTRANSLATE("Tools"), ManagerId::KandrelTools},

    {MainTab::ColorSetup, 0, wxTRANSLATE("Color Setup"), 0},
    {MainTab::ColorSetup, SubTab::ColorManagement, wxTRANSLATE("Color Management"),
     ManagerId::ColorManagement},
    {MainTab::ColorSetup, SubTab::ControlBar, wxTRANSLATE("Control Bar"), ManagerId::ControlBar},
    {MainTab::ColorSetup, SubTab::Trapping, wxTRANSLATE("Trapping"), ManagerId::Trapping},
    {MainTab::ColorSetup, SubTab::Halftone, wxTRANSLATE("Halftone Simulation"), ManagerId::Halftone},

    {MainTab::Resources, 0, wxTRANSLATE("Resources"), 0},
    {MainTab::Resources, SubTab::PaperCatalog, wxTRANSLATE("Paper Catalog"), ManagerId::PaperCatalog},
    {MainTab::Resources, SubTab::SizeCatalog, wxTRANSLATE("Size Catalog"), ManagerId::SizeCatalog},
    {MainTab::Resources, SubTab::VdpResources, wxTRANSLATE("VDP Resources"), ManagerId::VdpResources},
    {MainTab::Resources, SubTab::Profiles, wxTRANSLATE("Profiles"), ManagerId::Profiles},
    {MainTab::Resources, SubTab::SpotColors, wxTRANSLATE("Spot Colors"), ManagerId::SpotColors},
    {MainTab::Resources, SubTab::Pigmo, wxTRANSLATE("Pigmo"), ManagerId::Pigmo},
    {MainTab::Resources, SubTab::SpecialityColors, wxTRANSLATE("Specialty Colors"),
     ManagerId::SpecialityColors},
    {MainTab::Resources, SubTab::Fonts, wxTRANSLATE("Fonts"), ManagerId::Fonts},

    {MainTab::Workflows, 0, wxTRANSLATE("Workflows"), 0},
    {MainTab::Workflows, SubTab::JobPresets, wxTRANSLATE("Job Presets"), ManagerId::ServerPresets},
    {MainTab::Workflows, SubTab::VirtualPrinters, wxTRANSLATE("Virtual Printers"),
     ManagerId::VirtualPrinters},
    {MainTab::Workflows, SubTab::ImageEnhance, wxTRANSLATE("Image Enhance"), ManagerId::ImageEnhance},

    {MainTab::Logs, 0, wxTRANSLATE("Logs"), 0},
    {MainTab::Logs, SubTab::JobLog, wxTRANSLATE("Job Log"), ManagerId::JobLog},

    {MainTab::HalvoUpdates, 0, wxTRANSLATE("Halvo Updates"), 0},
    {MainTab::HalvoUpdates, SubTab::Updates, wxTRANSLATE("Updates"), ManagerId::Updates},
    {MainTab::HalvoUpdates, SubTab::Patches, wxTRANSLATE("Patches"), ManagerId::Updates},
    {MainTab::HalvoUpdates, SubTab::History, wxTRANSLATE("History"), ManagerId::Updates},
};

std::vector<long> Column(const TabRows& rows, long stDCFeatureViewInfo::*column)
{
    std::vector<long> values;
    std::ranges::transform(rows, std::back_inserter(values), column);
    return values;
}

} // namespace

const DCUIFeatureInfo& DCUIFeatureInfo::Instance()
{
    return Loki::SingletonHolder<DCUIFeatureInfo>::Instance();
}

DCUIFeatureInfo::DCUIFeatureInfo()
{
    for (const Row& row : Table)
        m_rows.push_back({row.subTab, row.mainTab, wxGetTranslation(row.name), row.name, row.manager});
}

TabRows DCUIFeatureInfo::GetAllTabs() const
{
    TabRows rows = m_rows;
    std::erase_if(rows, [](const auto& row) { return row.subTabId != 0; });
    return rows;
}

std::vector<long> DCUIFeatureInfo::GetAllTabIds() const
{
    return Column(GetAllTabs(), &stDCFeatureViewInfo::mainTabId);
}

TabRows DCUIFeatureInfo::GetAllSubTabsForTab(long tab) const
{
    TabRows rows = m_rows;
    std::erase_if(rows, [tab](const auto& row) { return row.subTabId == 0 || row.mainTabId != tab; });
    return rows;
}

std::vector<long> DCUIFeatureInfo::GetAllSubTabIdsForTab(long tab) const
{
    return Column(GetAllSubTabsForTab(tab), &stDCFeatureViewInfo::subTabId);
}

long DCUIFeatureInfo::GetParentTabIdForSubTab(long subTab) const
{
    return Find(&stDCFeatureViewInfo::subTabId, subTab).mainTabId;
}

long DCUIFeatureInfo::GetManagerIdForSubTab(long subTab) const
{
    return Find(&stDCFeatureViewInfo::subTabId, subTab).managerId;
}

long DCUIFeatureInfo::GetSubTabIdForManager(long manager) const
{
    return Find(&stDCFeatureViewInfo::managerId, manager).subTabId;
}

wxString DCUIFeatureInfo::GetTabName(long tab) const
{
    return Find(&stDCFeatureViewInfo::mainTabId, tab).displayName;
}

wxString DCUIFeatureInfo::GetSubTabName(long subTab) const
{
    return Find(&stDCFeatureViewInfo::subTabId, subTab).displayName;
}

const stDCFeatureViewInfo& DCUIFeatureInfo::Find(long stDCFeatureViewInfo::*column, long value) const
{
    const auto row = std::ranges::find(m_rows, value, column);
    return row == m_rows.end() ? m_noRow : *row;
}
