// What the host asks the window, and what the window tells it.

#include "main/ViruviZuzeviView.h"

#include "main/GeneralTabRoles.h"
#include "main/HostRequests.h"

#include <orvane/managers/GeneralInfoManager.h>
#include <orvane/managers/VirtualPrinterManager.h>

void ViruviZuzeviView::GetServerInfoGeneral(SRVINFO_General& record) const
{
    const auto* page = dynamic_cast<ServerInfoHolder*>(GetFeatureView(SubTab::GeneralInfo));
    if (m_connected && page)
        page->GetServerInfoGeneral(record);
}

void ViruviZuzeviView::GetUrlString(wxString& url) const
{
    if (const auto* general = m_session->Get<GeneralInfoManager>())
        general->GetHowToUrlString(url);
}

VirtualPrinterManager* ViruviZuzeviView::InitializedPrinterManager() const
{
    auto* printers = m_session->Get<VirtualPrinterManager>();
    if (printers && printers->GetState() == FeatureManagerAbstract::NotInitialized)
        printers->Initialize(nullptr, nullptr);
    return printers;
}

void ViruviZuzeviView::GetJobDefaults(const JobDefaultLists& lists) const
{
    const VirtualPrinterManager* printers = InitializedPrinterManager();
    std::optional<VirtualPrinterData> defaults = printers ? printers->GetDefaultSettingsCopy() : std::nullopt;
    if (!defaults)
        return;

    defaults->RemoveDefaultQueueSettings();
    defaults->GetProperties(lists.keys, lists.values);
    defaults->GetLockedAttrs(lists.lockedKeys);
    defaults->GetImposeData(lists.impositionKeys, lists.impositionValues);
}

void ViruviZuzeviView::DC_FillSpecialTonersInfo(std::vector<Vyr_CTonerLevel>& toners) const
{
    if (!m_featureList)
        return;
    for (Vyr_CTonerLevel& level : toners)
    {
        SpecialityToner toner;
        if (!m_featureList->GetSpecialityColor(level.m_attribute.Strip(wxString::both), toner))
            continue;
        level.m_nameLcl = toner.name;
        level.m_colour = toner.colour;
    }
}

void ViruviZuzeviView::SendFeatureClosedEvent() const
{
    ZAZE_ReqObj event = NewHostEvent(*GetDataSource());
    event.SetInputParam("DataSource", GetDataSource());
    event.QueueEvent("DC_EVT_FeatureDialogClosed");
}

void ViruviZuzeviView::OnShowMacroView() const
{
    ZAZE_ReqObj event = NewHostEvent(*GetDataSource());
    event.SetInputParam("From", "JC");
    event.QueueEvent("ShowMacroView");
}

void ViruviZuzeviView::DeleteLogFile(const wxString& remotePath) const
{
    ZAZE_ReqObj request = NewRequest(*GetDataSource());
    request.SetInputParam("APFDataSource", GetDataSource());
    request.SetInputParam("RemotePath", remotePath);
    request.SendRequest("FT_DeleteFile", "1");
}
