#pragma once

// The window has no row for the Users tab, so these tests give the tab its rows themselves, put it four
// windows deep as the window would, and let it fill through the real cycle on a real session.

#include "UIPlugins/Users/UsersMainView.h"
#include "main/TabIds.h"
#include "server/managers/users/SimulatedUsers.h"
#include "support/Fixtures.h"

namespace test
{

class UsersTab : public AppTest
{
protected:
    /// The tab goes before the servers and their managers do, as it would in the window.
    ~UsersTab() override;

    /// Connects, builds the Users tab and shows `subTab` filled. Set capabilities before this.
    void OpenUsers(int subTab, int level = UserLevel::Administrator, const wxString& server = SampleServer::Color);
    /// Shows another of the tab's pages, filled.
    void ShowPage(int subTab);
    /// Closes the tab, then quits and starts again on the same files.
    void Restart();
    /// Fills the page that is shown again, as a visit does.
    void Refill();

    template <class Page>
    Page& PageOf(int subTab)
    {
        return dynamic_cast<Page&>(*m_tab->GetFeatureView(subTab));
    }
    UsersMainView& Tab() { return *m_tab; }
    SimulatedUsers& Users() { return Server().Get<SimulatedUsers>(); }

private:
    void WaitUntilFilled(int subTab);

    UsersMainView* m_tab = nullptr;
    wxWindow* m_holder = nullptr;
};

} // namespace test
