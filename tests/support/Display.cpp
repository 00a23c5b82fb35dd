/*
 * Starts a virtual X server and a window manager as child processes, then the toolkit on that
 * display. StartToolkit() calls StartDisplay() first, because DISPLAY must be set when GTK
 * connects. The application object is never run by wxEntry(), so what that would do around the
 * main loop is done by hand in OnInit(), OnExit() and StopToolkit().
 */
#include "support/Display.h"

#include "support/Process.h"
#include "support/Windows.h"

#include "shell/GuardedApp.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/ServerWait.h>
#include <orvane/ui/Desktop.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/evtloop.h>
#include <wx/log.h>

#include <gtk/gtk.h>

namespace
{

/// Writes the toolkit's messages where they would go, and fails the test on a debug message: the toolkit logs
/// one where the program asked it for what it cannot do, such as the place of a window not yet on the screen.
class ComplainingLog : public wxLogStderr
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        if (level == wxLOG_Debug)
            ADD_FAILURE() << "Toolkit debug message: " << message.utf8_string();
        wxLogStderr::DoLogRecord(level, message, info);
    }
};

class TestApp : public GuardedApp
{
public:
    bool OnInit() override
    {
        SetAppName("orvane");
        SetAppDisplayName("Orvane");
        // Otherwise the application would ask its loop to end when a test closes the last frame.
        SetExitOnFrameDelete(false);
        // SetActiveTarget() returns the previous target, which then belongs to the caller.
        delete wxLog::SetActiveTarget(new ComplainingLog);
        wxInitAllImageHandlers();
        m_locale = MakeLocale();
        UseLightTheme();
        g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, "gtk-cursor-blink", FALSE,
                     nullptr);

        // OnRun() is never called, so the loop is created and made active here. OnExit() takes it
        // out of use before deleting it.
        m_mainLoop = new wxGUIEventLoop;
        wxEventLoopBase::SetActive(m_mainLoop);
        return true;
    }

    int OnExit() override
    {
        wxEventLoopBase::SetActive(nullptr);
        wxDELETE(m_mainLoop);
        m_locale.reset();
        return wxApp::OnExit();
    }

private:
    std::unique_ptr<wxLocale> m_locale;
};

const char* g_screen = "1600x1100x24";

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

} // namespace

void test::StartDisplay()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;

    // Both programs end when this process does.
    const auto announcement = PrivateTemporaryDir() / "display";
    // With "-displayfd 1", Xvfb picks a free display and writes its number to its standard output,
    // which goes into the announcement file.
    StartProcess({"Xvfb", "-displayfd", "1", "-screen", "0", g_screen, "-dpi", "96", "-noreset", "-r",
                  "-nolisten", "tcp", "-extension", "GLX"},
                 announcement, "/dev/null");
    std::string number;
    // The newline shows that the number is complete: of "12\n", a read that came too early might
    // see "1". The result here is ":12".
    Require(WaitUntil([&] { return (number = ReadWholeFile(announcement).value_or("")).ends_with('\n'); }),
            "Xvfb did not start.");
    setenv("DISPLAY", (':' + std::to_string(std::stoi(number))).c_str(), 1);

    const auto ready = PrivateTemporaryDir() / "window-manager";
    // openbox runs the startup command once it is up, so the file's appearance is the sign to go
    // on.
    StartProcess({"openbox", "--sm-disable", "--startup", "touch '" + ready.string() + "'"}, "/dev/null",
                 "/dev/null");
    Require(WaitUntil([&] { return exists(ready); }), "openbox did not start.");
}

void test::UseDoubleScale()
{
    g_screen = "1600x1000x24";
    setenv("GDK_SCALE", "2", 1);
    setenv("GDK_DPI_SCALE", "1", 1);
}

void test::StartToolkit()
{
    if (wxTheApp)
        return;

    StartDisplay();
    wxApp::SetInstance(new TestApp);
    // Static, since the toolkit may keep the pointers for as long as it runs.
    static char name[] = "orvane";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    Require(wxEntryStart(count, arguments) && wxTheApp->CallOnInit(), "The toolkit did not start.");
    // As the program's: a change that waits for another operator leaves the windows answering.
    ServerWait::SetWayOfThisThread(ServerWait::WaitWithWindowsAnswering);
}

void test::StopToolkit()
{
    if (!dynamic_cast<TestApp*>(wxApp::GetInstance()))
        return;
    // wxEntryCleanup() doesn't call OnExit(), and the loop and the locale must go before the
    // toolkit does.
    wxTheApp->OnExit();
    wxEntryCleanup();
}

wxImage test::CaptureScreen()
{
    GdkWindow* root = gdk_get_default_root_window();
    // wxBitmap takes over the reference to the pixels, so nothing is released here.
    GdkPixbuf* pixels =
        gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    return wxBitmap(pixels).ConvertToImage();
}
