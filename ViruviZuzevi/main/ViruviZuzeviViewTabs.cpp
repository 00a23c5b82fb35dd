// The window's main views, and the way between them.

#include "main/ViruviZuzeviView.h"

#include "main/DCUIFeatureInfo.h"
#include "main/HostRequests.h"
#include "main/PageBook.h"
#include "main/Pages.h"
#include "main/TabPolicy.h"

#include <memory>

void ViruviZuzeviView::CreateDefaultView()
{
    m_mapTabId2SubTabs.clear();
    m_mainTabs = TabPolicy(*m_session, m_featureList).GetTabs(m_mapTabId2SubTabs);
    for (const stDCFeatureViewInfo& row : m_mainTabs)
        CreateTab(row, m_mapTabId2SubTabs.at(row.mainTabId));
    // The book has selected its first page without an event.
    InitializeMainView();
}

AbstractMainView* ViruviZuzeviView::CreateTab(const stDCFeatureViewInfo& row, const TabRows& subTabs)
{
    AbstractMainView* view = MakeMainView(row.mainTabId, subTabs, m_session, m_book);
    if (view)
        m_book->AddPage(view, row.displayName);
    return view;
}

void ViruviZuzeviView::DeletePages()
{
    if (m_calibratorView)
        m_calibratorView->Destroy();
    // One by one, so that nothing finds a dead page in the book; from the last, so that none is selected.
    if (m_book->GetPageCount() > 0)
        m_book->ChangeSelection(0);
    while (m_book->GetPageCount() > 0)
        m_book->DeletePage(m_book->GetPageCount() - 1);
}

AbstractMainView* ViruviZuzeviView::CurrentMainView() const
{
    return m_stopped ? nullptr : PageAt<AbstractMainView>(*m_book, m_book->GetSelection());
}

AbstractMainView* ViruviZuzeviView::GetFeatureViewParent(int subTabId) const
{
    const long tab = DCUIFeatureInfo::Instance().GetParentTabIdForSubTab(subTabId);
    return PageAt<AbstractMainView>(*m_book, FindPageIndex(*m_book, tab));
}

AbstractFeatureView* ViruviZuzeviView::GetFeatureView(int subTabId) const
{
    const AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view ? view->GetFeatureView(subTabId) : nullptr;
}

bool ViruviZuzeviView::IsFeatureViewShown(int subTabId) const
{
    const AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view && view->IsShown() && view->IsFeatureViewShown(subTabId);
}

void ViruviZuzeviView::InitializeMainView()
{
    if (AbstractMainView* view = CurrentMainView())
        view->Initialize(m_navigation);
}

bool ViruviZuzeviView::PopulateFeatureView(int subTabId, long initManager)
{
    AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view && view->IsShown() && view->PopulateFeatureView(subTabId, initManager);
}

void ViruviZuzeviView::PrefChanged()
{
    if (AbstractMainView* view = CurrentMainView())
        view->PrefChanged();
}

bool ViruviZuzeviView::OnLeaving()
{
    AbstractMainView* view = CurrentMainView();
    return !view || view->OnLeaving();
}

bool ViruviZuzeviView::ForwardAPFEvent(wxCommandEvent& event)
{
    const std::unique_ptr<wxClientData> data(event.GetClientObject());
    event.SetClientObject(nullptr);

    const long subTabId = DCUIFeatureInfo::Instance().GetSubTabIdForManager(event.GetInt());
    SetEventData(subTabId, data.get());
    AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view && view->ForwardAPFEvent(event);
}

long ViruviZuzeviView::SetEventData(long subTabId, wxClientData* data)
{
    constexpr long NoManager = -1;
    const long managerId = DCUIFeatureInfo::Instance().GetManagerIdForSubTab(subTabId);
    FeatureManagerAbstract* manager = managerId > 0 ? m_session->GetFeatureManager(managerId) : nullptr;
    return manager ? manager->SetEventData(data) : NoManager;
}

void ViruviZuzeviView::OnWindowChanging(wxBookCtrlEvent& event)
{
    const AbstractMainView* view = CurrentMainView();
    if (OnLeaving())
        return;
    event.Veto();
    SelectTreeNode(*GetDataSource(), view->GetCurrentPageSelection()->GetId());
}

void ViruviZuzeviView::OnWindowChanged(wxBookCtrlEvent&)
{
    m_book->Refresh();
    InitializeMainView();
    m_book->Layout();
}

void ViruviZuzeviView::OnDCSwitchToChild(wxCommandEvent& event)
{
    const int subTabId = event.GetInt();
    AbstractMainView* view = GetFeatureViewParent(subTabId);
    if (!view || m_stopped)
        return;

    m_navigation = {.hostSelection = true,
                    .firstSubTab = m_mapTabId2SubTabs.at(view->GetId()).front().subTabId == subTabId};
    m_book->SetSelection(m_book->FindPage(view));
    m_navigation = {};
    if (view == CurrentMainView())
        QueueFrameEvent(view->GetEventHandler(), wxEVT_DCSWITCHTOCHILD, subTabId);
}
