#pragma once

#include "server/ServerPool.h"
#include "shell/MainFrame.h"
#include "support/Desktop.h"
#include "support/Dialogs.h"
#include "support/Environment.h"
#include "support/Input.h"
#include "support/Windows.h"

#include <gmock/gmock.h>
#include <wx/weakref.h>

namespace test
{

/// The host and fresh sample servers, without a display: for managers.
class ServerTest : public testing::Test
{
protected:
    ServerTest();

    /// Connects a server, binds the session to it and gives it.
    HalvoServer& Connect(const wxString& name = SampleServer::Color, int level = UserLevel::Administrator);
    /// Ends the host and starts it again on the same files. No server is connected then.
    void Restart();

    ZAZE_Session& Host() { return *m_host; }
    ServerPool& Servers() { return *m_servers; }
    Session& CurrentSession() { return *m_servers->GetCurrentSession(); }

private:
    std::unique_ptr<ZAZE_Session> m_host;
    std::unique_ptr<ServerPool> m_servers;
};

/// The toolkit on a private display: for controls. A dialog that the test did not expect fails it.
class GuiTest : public testing::Test
{
protected:
    GuiTest();
    ~GuiTest() override;

    /// An empty window that is on screen and goes with the test.
    wxFrame& Frame();
    /// Makes `control`, a child of Frame(), fill it, and waits until it is drawn.
    void ShowAlone(wxWindow* control, wxSize size = {640, 420});

private:
    wxFrame* m_frame = nullptr;
};

/// The whole application: the shell's window, the plug-in and fresh sample servers.
class AppTest : public GuiTest
{
protected:
    AppTest();
    ~AppTest() override;

    /// Connects as the operator would, and waits for General Info. Set capabilities before this.
    HalvoServer& Connect(const wxString& name = SampleServer::Color, int level = UserLevel::Administrator);
    /// Quits and starts again on the same files. No server is connected then.
    void Restart();

    /// Picks a sub-tab in the navigation tree and waits until nothing is left to do. Gives the page.
    wxWindow* OpenPage(const wxString& name);
    template <class Page>
    Page& OpenPage(const wxString& name)
    {
        auto* page = dynamic_cast<Page*>(OpenPage(name));
        if (!page)
            throw std::runtime_error("The page did not open: " + name.utf8_string());
        return *page;
    }

    /// Handles events until the servers, the host's thread and the event queue are all idle.
    void WaitForIdle();
    /// Cuts the connection, and waits until the plug-in has been told that the server is going.
    /// Outside a modal dialog it also waits until the server has gone.
    void DropConnection();
    /// A request to fill in and send, with "APFDataSource" set to the current server.
    ZAZE_ReqObj NewRequest();
    /// Sends "DC_FeatureCommand" and gives its result.
    long RunCommand(const wxString& feature);

    /// The server that was connected last, or one by name.
    HalvoServer& Server();
    HalvoServer& Server(const wxString& name);
    Session& CurrentSession();
    ZAZE_Session& Host();
    MainFrame& Shell();
    wxFrame& Window();

private:
    void Start();
    void Quit();

    wxWeakRef<MainFrame> m_shell;
};

/// Switches the toolkit's and the C library's locale, such as to German with its decimal comma, for a scope.
class ScopedLocale
{
public:
    explicit ScopedLocale(wxLanguage language);
    ~ScopedLocale();

private:
    std::unique_ptr<wxLocale> m_locale;
};

} // namespace test
