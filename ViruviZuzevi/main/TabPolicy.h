#pragma once

#include <orvane/framework/FeatureViewInfo.h>
#include <orvane/framework/Session.h>

/// The bits of the feature masks. Below these, each sub-tab has the bit that MaskOfSubTab() gives.
enum class FeatureBit
{
    Calibrate = 27,
    TrayAlignment,
    BackupRestore,
    Configure,
    PrintPSTestPage,
    PrintPCLTestPage,
    PrintPSFontList,
    PrintPanelMaps,
    PrintColorCharts,
    PrintConfigPage,
    TrayAssociation,
    PrintJobLog,
    PrintEmailLog,
    PrintFTPLog,
    HowTo,
    PrintPCLFontList
};

long long MaskOf(FeatureBit bit);
long long MaskOfSubTab(long subTab);

/// Decides which tabs a server offers its user, and which of them are read-only.
class TabPolicy
{
public:
    /// Without a feature list, as after a disconnection, everything is hidden.
    TabPolicy(const Session& session, const ServerFeatureList* features);

    /// Show or Hide, for a main tab's or a sub-tab's id.
    enumViewState CheckServerPolicy(long id) const;
    enumViewState CheckUserLevelPolicy(long id) const;
    /// Both policies in turn. The answer is also stored in the row.
    enumViewState CheckTabAvailability(stDCFeatureViewInfo& row, bool isSubTab) const;

    /// The visible sub-tabs of a main tab.
    TabRows GetSubTabs(long tab) const;
    /// The main tabs that are visible and have a visible sub-tab; those go into `subTabs`.
    TabRows GetTabs(SubTabRows& subTabs) const;

    /// What the server can do, and what the user may do.
    void GetFeatureFlags(long long& serverMask, long long& userMask) const;

private:
    bool ServerOffers(long id) const;
    bool ServerOffersUpdates() const;
    long long FeaturesOfEveryUser() const;

    const Session& m_session;
    const ServerFeatureList* const m_features;
};
