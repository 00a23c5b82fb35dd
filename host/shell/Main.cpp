#include "shell/GuardedApp.h"
#include "shell/MainFrame.h"
#include "shell/MessageBox.h"
#include "shell/SideList.h"

#include "server/ClientPort.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/ServerWait.h>
#include <orvane/ui/Desktop.h>

#include <wx/app.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/richtext/richtextctrl.h>

#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

/// The toolkit starts the modules of the libraries that the program is linked with as it starts itself, and
/// never those of a library mapped later. Its HTML part (the tag handlers of every server page that is shown)
/// and its rich-text part (the text handlers of the job log's details) are used only by the plug-in, which is
/// mapped later; naming a class of each here keeps the linker from leaving them out of the program's own links.
extern const wxClassInfo* const StartedWithTheToolkit[];
const wxClassInfo* const StartedWithTheToolkit[] = {wxCLASSINFO(wxHtmlWindow), wxCLASSINFO(wxRichTextCtrl)};

namespace
{

constexpr auto Usage = R"(usage: orvane [option]...
Opens the device center, connected to a simulated Halvo print server.

  --server NAME      the server to connect to: Aurora (the default), Basalt or Cobalt
  --page NAME        the page to show, such as "General Info" or "Profiles"
  --state-dir DIR    where the servers keep their state (default: $XDG_DATA_HOME/orvane/servers)
  --exit-when-shown  end as soon as the page is filled, with status 0 if it could be
  --help             show this text
)";

constexpr int UsageError = 2;
constexpr int PollMs = 2;

struct Options
{
    wxString server = SampleServer::Color;
    wxString page;
    std::filesystem::path stateDir = Installation::UserDataDir() / "servers";
    bool exitWhenShown = false;
    bool help = false;
};

/// Throws std::invalid_argument.
Options ParseOptions(std::span<char*> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string option = *next++;
        const auto value = [&] {
            // "--server --page X" has forgotten the server's name; it is not a server named "--page".
            if (next == arguments.end() || **next == '\0' || std::string_view(*next).starts_with("--"))
                throw std::invalid_argument("The option " + option + " needs a value.");
            return *next++;
        };

        if (option == "--server")
            options.server = wxString::FromUTF8(value());
        else if (option == "--page")
            options.page = wxString::FromUTF8(value());
        else if (option == "--state-dir")
            options.stateDir = std::filesystem::absolute(value());
        else if (option == "--exit-when-shown")
            options.exitWhenShown = true;
        else if (option == "--help")
            options.help = true;
        else
            throw std::invalid_argument("There is no option " + option + "; --help lists them.");
    }
    return options;
}

/// The fonts of the main window's texts and of the first page's, the ways in which they are shown.
struct FirstWindowFonts
{
    std::vector<wxFont> labels;
    std::vector<wxFont> drawn; ///< by our own drawing: the side lists, a page's bars
};

FirstWindowFonts FontsOfTheFirstWindow()
{
    const Theme& theme = GetTheme("Default");
    // The side lists are in the toolkit's font, which is the theme's too.
    const SideList::LineFonts lines = SideList::FontsFor(theme.textFont);
    return {.labels = {theme.textFont, theme.headingFont, theme.titleFont, theme.smallFont},
            .drawn = {lines.title, lines.group, lines.detail, theme.barFont}};
}

void Complain(const wxString& text)
{
    std::cerr << "orvane: " << text.utf8_string() << '\n';
}

class OrvaneApp : public GuardedApp
{
public:
    explicit OrvaneApp(Options options) : m_options(std::move(options)) {}

    bool OnInit() override
    {
        StartReadingFonts();
        // A change that waits for another operator who holds the server's file leaves the windows answering.
        ServerWait::SetWayOfThisThread(ServerWait::WaitWithWindowsAnswering);
        SetAppName("orvane");
        SetAppDisplayName("Orvane");
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxInitAllImageHandlers();
        m_locale = MakeLocale();
        try
        {
            Open();
            return true;
        }
        catch (const std::runtime_error& error)
        {
            Complain(wxString::FromUTF8(error.what()));
            TellOperator(wxString::FromUTF8(error.what()));
            return false;
        }
    }

    int OnRun() override
    {
        wxApp::OnRun();
        return m_status;
    }

private:
    /// Started from the desktop's menu, the program has no console that anyone reads. A run that is to end by
    /// itself waits for nobody.
    void TellOperator(const wxString& reason) const
    {
        if (m_options.exitWhenShown)
            return;
        UseLightTheme();
        ShowShellError(nullptr, _("Orvane could not start."), reason);
    }

    void Open()
    {
        // The theme is chosen while the servers open, and before the first window.
        auto center = std::make_unique<DeviceCenter>(m_options.stateDir, [this] {
            UseLightTheme();
            const FirstWindowFonts fonts = FontsOfTheFirstWindow();
            m_glyphs = StartPreparingGlyphs(fonts.labels, fonts.drawn);
            ReadIconTheme();
        });
        const ServerPool& pool = center->Servers();
        HalvoServer* server = pool.Find(m_options.server);
        const RefusedServer* refused = server ? nullptr : pool.FindRefused(m_options.server);
        const HeldServer* held = server || refused ? nullptr : pool.FindHeld(m_options.server);
        if (!server && !refused && !held)
            throw std::runtime_error("There is no server named \"" + m_options.server.utf8_string() + "\".");
        // Then there is no page to show.
        if (refused && m_options.exitWhenShown)
            throw std::runtime_error(refused->reason.utf8_string());
        for (const RefusedServer& other : pool.Refused())
            Complain(other.reason);

        m_frame = new MainFrame(std::move(center));
        // Another operator holds its file: the window lists it, and connects once it is let go.
        if (held)
            m_frame->ConnectOnceServed(*held, [this](HalvoServer& opened) { ConnectTo(&opened); });
        m_frame->Show();
        // GTK never lays out what is added between the showing of a window and its first paint.
        m_frame->ServerList().Bind(wxEVT_PAINT, [this, server, refused, held = held != nullptr](wxPaintEvent& event) {
            event.Skip();
            if (std::exchange(m_painted, true))
                return;
            if (server)
                CallAfter(&OrvaneApp::ConnectTo, server);
            else if (!held)
                CallAfter([this, refused] {
                    if (m_frame)
                        m_frame->TellRefused(*refused);
                });
        });
    }

    void ConnectTo(HalvoServer* server)
    {
        if (!m_frame)
            return;
        m_frame->Connect(*server, UserLevel::Administrator);
        WhenIdle([this] { ShowPage(); });
    }

    void ShowPage()
    {
        DeviceCenter& center = m_frame->Center();
        // The window says why and offers to connect again; only a run that was to show a page ends on it.
        if (!center.IsConnected())
        {
            if (m_options.exitWhenShown)
                Fail(wxString::Format("The connection to %s was lost.", center.Server()->Name()));
            return;
        }

        const long page = m_options.page.empty() ? center.CurrentPage() : center.FindPage(m_options.page);
        if (!page)
            return Fail(
                wxString::Format("%s has no page named \"%s\".", center.Server()->Name(), m_options.page));

        m_frame->Tree().Pick(page);
        if (m_options.exitWhenShown)
            WhenIdle([this] { ExitIfFilled(); });
    }

    void ExitIfFilled()
    {
        const wxWindow* page = m_frame->Center().ShownPage();
        if (!page || !page->IsThisEnabled())
            return Fail("The page could not be filled.");
        m_frame->Close(true);
    }

    void Fail(const wxString& reason)
    {
        Complain(reason);
        m_status = EXIT_FAILURE;
        m_frame->Close(true);
    }

    /// Takes `step` once the device center has nothing left to do. That is looked at each time the toolkit has
    /// handled all that was queued, which is when work that answers with an event has ended, and every few
    /// milliseconds for work that ends with none.
    void WhenIdle(std::function<void()> step)
    {
        m_nextStep = std::move(step);
        if (!m_poll)
        {
            m_poll = std::make_unique<wxTimer>();
            m_poll->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { LookWhetherIdle(); });
            Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
                event.Skip();
                LookWhetherIdle();
            });
        }
        m_poll->StartOnce(PollMs);
    }

    void LookWhetherIdle()
    {
        if (!m_nextStep || !m_frame || m_frame->IsBeingDeleted())
            return;
        if (m_frame->Center().IsIdle())
        {
            m_poll->Stop();
            CallAfter(std::exchange(m_nextStep, {}));
        }
        else if (!m_poll->IsRunning())
        {
            m_poll->StartOnce(PollMs);
        }
    }

    const Options m_options;
    std::unique_ptr<wxLocale> m_locale;
    std::jthread m_glyphs;
    wxWeakRef<MainFrame> m_frame;
    std::function<void()> m_nextStep; ///< what waits for the device center to be idle
    std::unique_ptr<wxTimer> m_poll;
    bool m_painted = false;
    int m_status = EXIT_SUCCESS;
};

} // namespace

int main(int argc, char** argv)
{
    // Before any thread: the servers open side by side, and each looks into the user's folders.
    Installation::FindUserFolders();
    Options options;
    try
    {
        options = ParseOptions({argv + 1, argv + argc});
    }
    catch (const std::invalid_argument& error)
    {
        Complain(wxString::FromUTF8(error.what()));
        return UsageError;
    }
    if (options.help)
    {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    // Nor does anything change the environment once another thread may read it.
    ClientPort::NameInTheEnvironment();
    TakeThemeFromEnvironment();

    if (!OpenDisplay())
    {
        const char* display = std::getenv("DISPLAY");
        Complain(display && *display ? wxString::Format("cannot open the display %s.", display)
                                     : wxString("cannot open the display: DISPLAY is not set."));
        return EXIT_FAILURE;
    }

    // What a program that was killed left behind goes on a thread of its own, as the window opens: the scan
    // of the shared temporary folder is no wait of the operator's, and the end of the program stops it
    // rather than waits for it, leaving the rest to the next start. The folder is named here, as the toolkit
    // may change the environment while it starts.
    std::error_code noTemporaryFolder;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(noTemporaryFolder);
    std::jthread sweep;
    if (!noTemporaryFolder)
        sweep = std::jthread(
            [temporary](const std::stop_token& stop) { RemoveAbandonedTemporaryFolders(temporary, stop); });
    wxApp::SetInstance(new OrvaneApp(std::move(options)));
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
