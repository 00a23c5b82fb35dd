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

private:
    wxSizer* CreateHeader();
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

    GeneralInfoManager* m_pGeneralInfoManager = nullptr;
    SRVINFO_General m_serverInfoGeneral;
    bool m_bDescriptionFilled = false;

    ScrolledArea* m_page = nullptr;
    wxStaticText* m_pVersionText = nullptr;
    ServerDescriptionPanel* m_pServerDescriptionPanel = nullptr;
    wxStaticText* m_pConsumablesTitle = nullptr;
    ConsumablesPanel* m_pConsumablesPanel = nullptr;
    GeneralInfoPreviewPane* m_pPreviewPane = nullptr;

    std::optional<ZAZEToUIInfo> m_generalSubscription;
    std::optional<ZAZEToUIInfo> m_consumableSubscription;
    std::optional<ZAZEToUIInfo> m_updatesSubscription;
};
