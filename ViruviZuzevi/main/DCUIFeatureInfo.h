#pragma once

#include "main/TabIds.h"

#include <orvane/framework/FeatureViewInfo.h>

/// The table of all main tabs and sub-tabs, in the order in which they are offered.
class DCUIFeatureInfo
{
public:
    /// The answer of a look-up that finds no row.
    static constexpr long None = -1;

    static const DCUIFeatureInfo& Instance();
    /// Translates the names with the catalogue that is in force now.
    DCUIFeatureInfo();

    TabRows GetAllTabs() const;
    std::vector<long> GetAllTabIds() const;
    TabRows GetAllSubTabsForTab(long tab) const;
    std::vector<long> GetAllSubTabIdsForTab(long tab) const;

    long GetParentTabIdForSubTab(long subTab) const;
    long GetManagerIdForSubTab(long subTab) const;
    /// The first sub-tab that the manager serves.
    long GetSubTabIdForManager(long manager) const;
    /// Display names; empty for an id without a row.
    wxString GetTabName(long tab) const;
    wxString GetSubTabName(long subTab) const;

private:
    const stDCFeatureViewInfo& Find(long stDCFeatureViewInfo::*column, long value) const;

    TabRows m_rows;
    const stDCFeatureViewInfo m_noRow{None, None, {}, {}, None};
};
