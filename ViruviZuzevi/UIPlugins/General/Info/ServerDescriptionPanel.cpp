/*
 * Places the two panels side by side and passes each the part of the data that it shows. The
 * session must not be null, as the constructor dereferences it, and must outlive the panel, as the
 * button's handler uses it later.
 */
#include "UIPlugins/General/Info/ServerDescriptionPanel.h"

#include "UIPlugins/General/Info/HalvoInfoPanel.h"
#include "UIPlugins/General/Info/OptionsPackagePanel.h"
#include "UIPlugins/General/Info/ServerInfoRules.h"
#include "util/LaunchURL.h"


namespace
{

constexpr int InformationShare = 6;
constexpr int PackagesShare = 4;

} // namespace

ServerDescriptionPanel::ServerDescriptionPanel(wxWindow* parent, Session* session)
    : ColumnsCard(parent, GetTheme("HeaderView")), m_pSession(session),
      m_pHalvoInfoPanel(new HalvoInfoPanel(this)),
      m_pOptionsPackagePanel(new OptionsPackagePanel(this, *session))
{
    AddColumn(m_pHalvoInfoPanel, InformationShare);
    AddColumn(m_pOptionsPackagePanel, PackagesShare);

    // Command events climb from the button through its panel to this window. Without permission
    // there is no button, and the binding stays idle.
    Bind(wxEVT_BUTTON, &ServerDescriptionPanel::OnManage, this, OptionsPackagePanel::ManageButtonId);
}

void ServerDescriptionPanel::UpdateData(const SRVINFO_General& record)
{
    m_pHalvoInfoPanel->UpdateData(record);
}

void ServerDescriptionPanel::UpdateHalvoInfo(const ServerDescriptionData& description)
{
    m_pHalvoInfoPanel->UpdateHalvoInfoPanel(description.ipAddress, description.system);
    m_pHalvoInfoPanel->UpdateHalvoSystemMemory(description.totalMemory);
}

void ServerDescriptionPanel::UpdateOptionPackage(const ServerDescriptionData& description)
{
    m_pOptionsPackagePanel->UpdateOptionPackagePanel(description);
}

void ServerDescriptionPanel::OnManage(wxCommandEvent&)
{
    // Text without a leading number gives 0, which PackagesPageUrl treats like any version below
    // 13; "13.2" gives 13 and selects the newer language codes.
    const long version = wxAtol(m_pSession->GetServerFeatureList()->GetHalvoValue("HalvoSystemVersion"));
    LaunchURL(PackagesPageUrl(m_pSession->GetApfDataSource()->getIPstr(), version));
}
