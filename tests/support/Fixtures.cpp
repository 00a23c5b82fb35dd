/*
 * Sets up and takes down what a test stands on: a host session with its server pool, the toolkit
 * with a frame made on first use, or the entire shell. The pool and the shell's device center are
 * built on the same folder, so after a restart they open the files the earlier run left. The
 * application helpers reach servers through the shell's Center(), and those that connect or pick a
 * page end in WaitForIdle(), so the test goes on from a settled state.
 */
#include "support/Fixtures.h"

#include "shell/MainFrame.h"
#include "support/Display.h"
#include "util/DCData.h"

#include <orvane/ui/Desktop.h>

namespace test
{

namespace
{

std::filesystem::path StateDir()
{
    return Home() / "servers";
}

HalvoServer& ServerNamed(ServerPool& servers, const wxString& name)
{
    HalvoServer* server = servers.Find(name);
    // Callers need a reference, so an unknown name throws instead of recording a failed
    // expectation.
    if (!server)
        throw std::runtime_error("There is no server " + name.utf8_string());
    return *server;
}

} // namespace

ServerTest::ServerTest()
{
    Restart();
}

HalvoServer& ServerTest::Connect(const wxString& name, int level)
{
    HalvoServer& server = ServerNamed(*m_servers, name);
    server.LogIn(level);
    // The session is bound before the state changes, so whatever reacts to Connected finds it
    // already on this server.
    m_servers->SwitchSession(&server.DataSource());
    server.SetState(DataSourceState::Connected);
    return server;
}

void ServerTest::Restart()
{
    // The pool is built on the host, so it goes first and comes back last. Both are gone before
    // their successors open the same files.
    m_servers.reset();
    m_host.reset();
    m_host = std::make_unique<ZAZE_Session>();
    m_servers = std::make_unique<ServerPool>(StateDir(), *m_host);
}

GuiTest::GuiTest()
{
    StartToolkit();
    BeginWatchingDialogs();
}

GuiTest::~GuiTest()
{
    // Destroy() only queues a frame for deletion; Pump() lets that happen while dialogs are still
    // watched.
    if (m_frame)
        m_frame->Destroy();
    Pump();
    EndWatchingDialogs();
}

wxFrame& GuiTest::Frame()
{
    if (!m_frame)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Test", {60, 60}, {640, 450});
        m_frame->Show();
        WaitUntilDrawn(m_frame);
    }
    return *m_frame;
}

void GuiTest::ShowAlone(wxWindow* control, wxSize size)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(control, wxSizerFlags(1).Expand());
    Frame().SetSizer(sizer);
    // Above the shell's window, where an application test has one, so that a picture shows the control.
    Frame().Raise();
    Resize(Frame(), size);
}

AppTest::AppTest()
{
    Start();
}

AppTest::~AppTest()
{
    // Runs before the base destructor, so a dialog raised while closing is still watched.
    Quit();
}

void AppTest::Start()
{
    // The toolkit deletes the frame after it closes. The weak reference then turns null, which is
    // what Quit() waits for.
    m_shell = new MainFrame(std::make_unique<DeviceCenter>(StateDir()));
    wxTheApp->SetTopWindow(m_shell);
    m_shell->Move(20, 20);
    m_shell->Show();
    WaitUntilDrawn(m_shell);
}

void AppTest::Quit()
{
    if (m_shell)
        m_shell->Close(true);
    EXPECT_TRUE(WaitUntil([&] { return !m_shell; }));
    DCData::Instance().SetDataSource(nullptr); // the plug-in outlives this host
}

void AppTest::Restart()
{
    Quit();
    Start();
}

HalvoServer& AppTest::Connect(const wxString& name, int level)
{
    EXPECT_TRUE(m_shell->Connect(Server(name), level));
    WaitForIdle();
    return Server(name);
}

wxWindow* AppTest::OpenPage(const wxString& name)
{
    const long page = m_shell->Center().FindPage(name);
    EXPECT_NE(page, 0) << "The tree has no page " << name.utf8_string();
    m_shell->Tree().Pick(page);
    WaitForIdle();
    return m_shell->Center().ShownPage();
}

void AppTest::WaitForIdle()
{
    // Idle work, such as a layout, may start more.
    for (int round = 0; round < 2; ++round)
    {
        Pump();
        // A shell that has gone counts as idle, so a command that closes it does not wait in vain.
        EXPECT_TRUE(WaitUntil([&] { return !m_shell || m_shell->Center().IsIdle(); }));
    }
}

void AppTest::DropConnection()
{
    // Taken once, before the cut: afterwards Server() could fall back to another server.
    HalvoServer& server = Server();
    server.DropConnection();
    EXPECT_TRUE(WaitUntil([&] { return server.State() != DataSourceState::Connected; }));
}

ZAZE_ReqObj AppTest::NewRequest()
{
    return m_shell->Center().NewRequest();
}

long AppTest::RunCommand(const wxString& feature)
{
    auto request = NewRequest();
    request.SetInputParam("Feature", feature);
    return request.SendRequest("DC_FeatureCommand", "1");
}

HalvoServer& AppTest::Server()
{
    HalvoServer* server = m_shell->Center().Server();
    return server ? *server : Server(SampleServer::Color);
}

HalvoServer& AppTest::Server(const wxString& name)
{
    return ServerNamed(m_shell->Center().Servers(), name);
}

Session& AppTest::CurrentSession()
{
    return *m_shell->Center().Servers().GetCurrentSession();
}

ZAZE_Session& AppTest::Host()
{
    return m_shell->Center().Host();
}

MainFrame& AppTest::Shell()
{
    return *m_shell;
}

wxFrame& AppTest::Window()
{
    return *m_shell;
}

ScopedLocale::ScopedLocale(wxLanguage language) : m_locale(MakeLocale(language))
{
    EXPECT_TRUE(m_locale->IsOk()) << "Add the locale to tests/CMakeLists.txt.";
}

// Destroying the wxLocale puts the previous locale back.
ScopedLocale::~ScopedLocale() = default;

} // namespace test
