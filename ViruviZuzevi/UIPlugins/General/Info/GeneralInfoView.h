#pragma once

#include "main/AbstractFeatureView.h"
#include "main/GeneralTabRoles.h"
#include "main/HostEventBridge.h"

#include <optional>

class ConsumablesPanel;
class GeneralInfoManager;
class GeneralInfoPreviewPane;
class ScrolledArea;
class ServerDescriptionPanel;
class wxBoxSizer;
class wxStaticText;
struct GeneralInfo;

/// Has the page take pictures and support lines from its manager again. Its id is 0.
wxDECLARE_EVENT(wxEVT_SERVERINFOUPDATE, wxCommandEvent);
// The reports of the two monitors.
wxDECLARE_EVENT(wxEVT_DC_SERVERINFO_GENERAL_EVENT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DC_SERVERINFO_CONSUMABLE_EVENT, wxCommandEvent);

/// The General Info page. Its manager describes the server once; disk figures and consumables follow the
/// host's monitors from then on, also while the page is not shown.
class GeneralInfoView : public AbstractFeatureView, public ServerInfoHolder
{
public:
    GeneralInfoView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    void CreateDefaultView() override;
    long Populate() override;

    void GetServerInfoGeneral(SRVINFO_General& record) const override { record = m_serverInfoGeneral; }

    /// How the page lays its parts into the width it has, from the widest to the narrowest.
    enum class Layout
    {
        SideBySide, ///< the cards beside the pane of the printer
        PaneBelow,  ///< the pane below the cards, whose columns are still side by side
        Stacked     ///< every column below the one before it
    };

protected:
    /// What the build asks of the manager (the server's name and attributes) is the server's own, and what
    /// the manager reads is handed over under its lock.
    bool ManagerMayReadWhileBuilt() const override { return true; }

private:
    wxSizer* CreateHeader();
    /// Lays the parts of the page beside or below each other, as its width allows, and lays it out.
    void LayoutPage();
    /// Says whether the layout has changed.
    bool FitLayoutToWidth();
    wxString PreviewTitle() const;
    /// Null without a manager, or before it has read anything.
    const GeneralInfo* GetGeneralInfo() const;
    void SubscribeToMonitors(ZAZE_DataSource& source);
    void SubscribeToUpdateChecks(ZAZE_DataSource& source);
    bool FollowsUpdates() const;
    /// Has the updates manager refresh, so that the counts of the updates tab follow.
    void InitializeHalvoUpdater();

    void OnServerInfoGeneralEvent(wxCommandEvent& event);
    void OnServerInfoConsumableEvent(wxCommandEvent& event);
    void OnRefreshPage(wxCommandEvent& event);
    void OnHalvoUpdateBadge(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    GeneralInfoManager* m_pGeneralInfoManager = nullptr;
    SRVINFO_General m_serverInfoGeneral;
    bool m_bDescriptionFilled = false;

    ScrolledArea* m_page = nullptr;
    wxBoxSizer* m_row = nullptr;  ///< the cards' column and the pane of the printer
    wxBoxSizer* m_left = nullptr; ///< the cards
    Layout m_layout = Layout::SideBySide;
    wxStaticText* m_pVersionText = nullptr;
    ServerDescriptionPanel* m_pServerDescriptionPanel = nullptr;
    wxStaticText* m_pConsumablesTitle = nullptr;
    ConsumablesPanel* m_pConsumablesPanel = nullptr;
    GeneralInfoPreviewPane* m_pPreviewPane = nullptr;

    std::optional<ZAZEToUIInfo> m_generalSubscription;
    std::optional<ZAZEToUIInfo> m_consumableSubscription;
    std::optional<ZAZEToUIInfo> m_updatesSubscription;
};
