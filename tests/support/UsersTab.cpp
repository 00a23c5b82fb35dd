/*
 * Runs the Users tab in a test on a panel that acts as its host. Opening connects to a server,
 * builds the panel and the tab inside it, starts the tab and then asks for a page. A page switch
 * travels as a queued frame event, so it takes effect only while the wait that follows pumps
 * events. The panel owns the tab, so deleting the panel is what closes it.
 */
#include "support/UsersTab.h"

#include "main/FeatureHost.h"
#include "main/FrameEvents.h"
#include "main/ViruviZuzeviView.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace test
{

namespace
{

/// The panel that holds the tab outside the window stands in for the window as the tab's host, and passes
/// each request on to the shell's window.
class HostPanel : public wxPanel, public FeatureHost
{
public:
    explicit HostPanel(wxWindow* parent) : wxPanel(parent) {}

    wxWindow& DialogParent() override { return Host().DialogParent(); }
    Session& FeatureSession() const override { return Host().FeatureSession(); }
    bool IsStopped() const override { return Host().IsStopped(); }
    void SendFeatureClosedEvent() const override { Host().SendFeatureClosedEvent(); }
    void ShowPrintPageMsgBox(const wxString& text, int milliseconds, wxWindow* parent) override
    {
        Host().ShowPrintPageMsgBox(text, milliseconds, parent);
    }
    int GetDeviceIndex(ZAZE_DataSource* source) override { return Host().GetDeviceIndex(source); }
    void SwitchToPage(int subTab) override { Host().SwitchToPage(subTab); }
    void LaunchConfigure() override { Host().LaunchConfigure(); }
    bool DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh) override
    {
        return Host().DefineJobDefaults(parent, selectColorTab, refresh);
    }

private:
    // Looks the window up at every call, because a restart may replace it; a kept pointer could
    // outlive its window.
    static ViruviZuzeviView& Host()
    {
        ViruviZuzeviView* window = ViruviZuzeviView::Current();
        if (!window)
            throw std::logic_error("the shell has no window");
        return *window;
    }
};

} // namespace

void UsersTab::OpenUsers(int subTab, int level, const wxString& server)
{
    // Comes first because the tab is built on CurrentSession().
    Connect(server, level);
    const TabRows rows{
        {SubTab::UsersGroups, MainTab::Users, "Users and Groups", "Users and Groups", UsersManager::Id},
        {SubTab::CompareRights, MainTab::Users, "Compare Rights", "Compare Rights", UsersManager::ComparisonId},
        {SubTab::PrintingGroups, MainTab::Users, "Printing Groups", "Printing Groups", UsersManager::Id}};

    // Frame, panel, tab, page book, page: the page's fourth ancestor is the frame.
    delete m_holder;
    // The assignment yields the type of m_holder, so `holder` is a plain wxWindow* here.
    auto* holder = m_holder = new HostPanel(&Frame());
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
    // Cleared so that neither the destructor nor the next OpenUsers deletes the panel twice.
    // OpenUsers must run again before the tab is used.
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
    // Read before Initialize, so that the wait is for the page that was showing beforehand.
    const int subTab = m_tab->GetCurrentPageSelection()->GetId();
    m_tab->Initialize({});
    WaitUntilFilled(subTab);
}

void UsersTab::WaitUntilFilled(int subTab)
{
    // A failed assertion leaves only this function; the caller carries on. The page is looked up
    // anew each round, since it may not exist yet.
    ASSERT_TRUE(WaitUntil([&] {
        const AbstractFeatureView* page = m_tab->GetFeatureView(subTab);
        return page && page->IsShown() && page->IsInitialized() && page->IsFilled();
    }));
    // The first wait settles what filling left behind, the second what Layout sets off.
    WaitForIdle();
    m_tab->Layout();
    WaitForIdle();
}

} // namespace test
