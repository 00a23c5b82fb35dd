#include "support/UsersTab.h"

#include "main/FrameEvents.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace test
{

void UsersTab::OpenUsers(int subTab, int level, const wxString& server)
{
    Connect(server, level);
    const TabRows rows{
        {SubTab::UsersGroups, MainTab::Users, "Users and Groups", "Users and Groups", UsersManager::Id},
        {SubTab::CompareRights, MainTab::Users, "Compare Rights", "Compare Rights", UsersManager::ComparisonId},
        {SubTab::PrintingGroups, MainTab::Users, "Printing Groups", "Printing Groups", UsersManager::Id}};

    // Frame, panel, tab, page book, page: the page's fourth ancestor is the frame.
    delete m_holder;
    auto* holder = m_holder = new wxPanel(&Frame());
    m_tab = new UsersMainView(rows, &CurrentSession(), holder, MainTab::Users);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_tab, wxSizerFlags(1).Expand());
    holder->SetSizer(column);
    ShowAlone(holder, {960, 600});
    m_tab->Initialize({});
    ShowPage(subTab);
}

UsersTab::~UsersTab()
{
    delete m_holder;
}

void UsersTab::Restart()
{
    delete m_holder;
    m_holder = nullptr;
    AppTest::Restart();
}

void UsersTab::ShowPage(int subTab)
{
    QueueFrameEvent(m_tab, wxEVT_DCSWITCHTOCHILD, subTab);
    WaitUntilFilled(subTab);
}

void UsersTab::Refill()
{
    const int subTab = m_tab->GetCurrentPageSelection()->GetId();
    m_tab->Initialize({});
    WaitUntilFilled(subTab);
}

void UsersTab::WaitUntilFilled(int subTab)
{
    ASSERT_TRUE(WaitUntil([&] {
        const AbstractFeatureView* page = m_tab->GetFeatureView(subTab);
        return page && page->IsShown() && page->IsInitialized() && page->IsFilled();
    }));
    WaitForIdle();
    m_tab->Layout();
    WaitForIdle();
}

} // namespace test
