#include "main/DCManager.h"

#include "main/HostRequests.h"
#include "main/TabIds.h"
#include "main/ViruviZuzeviViewMgr.h"
#include "util/DCData.h"

#include <loki/Singleton.h>

namespace
{

constexpr int WorkSlot = 2;

/// Tells the host that the device center serves a data source.
struct Vyr_SharedMemBlock : ZAZE_SharedMemBlock
{
    int32_t slot = WorkSlot;
    bool inUse = true;
};

} // namespace

DCManager& DCManager::Instance()
{
    return Loki::SingletonHolder<DCManager>::Instance();
}

void DCManager::CreateViruviZuzeviUI(wxWindow* parent, const wxString& resourcePath)
{
    m_resourcePath = resourcePath;
    m_viewManager = new ViruviZuzeviViewMgr(m_pluginInfo->session, parent);
}

ViruviZuzeviViewMgr* DCManager::GetViruviZuzeviUI() const
{
    return dynamic_cast<ViruviZuzeviViewMgr*>(m_viewManager.get());
}

bool DCManager::AddDataSource(ZAZE_DataSource* source)
{
    Session* session = m_sessions && source ? m_sessions->AddSession(source) : nullptr;
    if (!session)
        return false;
    if (ViruviZuzeviViewMgr* viewManager = GetViruviZuzeviUI())
        viewManager->AddDataSource(session);
    source->setDSWorkPtr(WorkSlot, new Vyr_SharedMemBlock);
    return true;
}

void DCManager::RemoveDataSource(ZAZE_DataSource* source)
{
    if (ViruviZuzeviViewMgr* viewManager = GetViruviZuzeviUI())
        viewManager->RemoveDataSource();
    if (m_sessions)
        m_sessions->RemoveSession(source);
}

void DCManager::SwitchDataSource(ZAZE_DataSource* source)
{
    if (!m_sessions || !source)
        return;
    m_sessions->SwitchSession(source);
    DCData::Instance().SetDataSource(source);
    for (const int subTab : {SubTab::PaperCatalog, SubTab::VdpResources, SubTab::ImageEnhance})
        PluginSetDataSrc(subTab, source);
}

long DCManager::PluginSetDataSrc(int subTabId, ZAZE_DataSource* source)
{
    ZAZE_ReqObj request = NewRequest(*source);
    request.SetInputParam("APFDataSource", source);
    return request.SendRequest(SiblingRequestName(subTabId, "SetDataSrc"), SiblingRequestVersion);
}

Session* DCManager::GetSession(ZAZE_DataSource* source) const
{
    return m_sessions ? m_sessions->GetSession(source) : nullptr;
}

Session* DCManager::GetCurrentSession() const
{
    return m_sessions ? m_sessions->GetCurrentSession() : nullptr;
}

bool DCManager::SwitchToChild(long subTabId)
{
    ViruviZuzeviViewMgr* viewManager = GetViruviZuzeviUI();
    return viewManager && viewManager->SwitchToChild(subTabId);
}
