/*
 * Cuts the process off from the user's session, turns toolkit and GLib complaints into test
 * failures, and runs the tests. The environment is changed before anything reads it, and a
 * listener gives each test an empty home folder, a reset desktop and a reset instrument. An alarm,
 * set anew by NoteProgress(), aborts a process that stands still.
 */
#include "support/Environment.h"

#include "support/Desktop.h"
#include "support/Display.h"

#include "server/ClientPort.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/instrument/SimulatedInstrument.h>
#include <orvane/ui/Desktop.h>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <glib.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr unsigned HangSeconds = 120;

// Runs as a signal handler, so it keeps to write() and abort(), which are allowed there.
void OnHang(int)
{
    constexpr std::string_view message = "The test hangs: it has made no progress for two minutes.\n";
    std::ignore = write(STDERR_FILENO, message.data(), message.size());
    std::abort();
}

// Records a failure and returns, so the test goes on after the assertion.
void OnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                 const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "Toolkit assertion in " << (function + ": " + condition + " " + message).utf8_string();
}

/// Whether the message comes from the toolkit's own libraries, whose warnings tell of a fault in how the
/// program uses them. Others, such as a print backend that finds no system bus here, tell of the test's
/// machine.
bool IsFromTheToolkit(const GLogField* fields, gsize count)
{
    static constexpr std::string_view Domains[] = {"Gtk",          "Gdk",      "GdkPixbuf", "GLib",
                                                   "GLib-GObject", "GLib-GIO", "Pango",     "Atk"};
    for (gsize index = 0; index < count; ++index)
    {
        // A negative length marks a value as a null-terminated string, and only then may it be
        // read as one.
        if (std::string_view(fields[index].key) == "GLIB_DOMAIN" && fields[index].length < 0)
            return std::ranges::find(Domains, static_cast<const char*>(fields[index].value)) !=
                   std::end(Domains);
    }
    return false;
}

GLogWriterOutput OnGlibMessage(GLogLevelFlags level, const GLogField* fields, gsize count, void*)
{
    // Criticals count from every domain, warnings only from those listed above. Either way the
    // message is still written by the default writer.
    if ((level & G_LOG_LEVEL_CRITICAL) || ((level & G_LOG_LEVEL_WARNING) && IsFromTheToolkit(fields, count)))
    {
        g_autofree char* text = g_log_writer_format_fields(level, fields, count, FALSE);
        ADD_FAILURE() << text;
    }
    return g_log_writer_default(level, fields, count, nullptr);
}

/// Keeps the tests away from the user's files, desktop and language.
void IsolateProcess()
{
    const fs::path home = test::Home();
    // The cache lies outside the home folder, so it outlives the emptying of that folder before
    // each test.
    const std::pair<const char*, std::string> variables[] = {
        {"HOME", home},
        {"XDG_CACHE_HOME", PrivateTemporaryDir() / "cache"},
        {"XDG_CONFIG_HOME", home / ".config"},
        {"XDG_DATA_HOME", home / ".local/share"},
        {"LC_ALL", "C.UTF-8"},
        {"LOCPATH", Installation::DataDir() / "test-locales:/usr/lib/locale"},
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        {"GDK_BACKEND", "x11"},
        {"GDK_CORE_DEVICE_EVENTS", "1"},
        {"GIO_USE_VFS", "local"},
        {"GSETTINGS_BACKEND", "memory"},
        {"GTK_IM_MODULE", "gtk-im-context-simple"},
        {"NO_AT_BRIDGE", "1"}};
    for (const auto& [name, value] : variables)
        setenv(name, value.c_str(), 1);
    // With no display named, nothing can reach the user's screen before StartDisplay() sets its
    // own.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "XAUTHORITY"})
        unsetenv(name);
    // Reads the LC_ALL set above, so it must come after the loop.
    std::setlocale(LC_ALL, "");
    Installation::FindUserFolders();
    ClientPort::NameInTheEnvironment();
    TakeThemeFromEnvironment();
}

class FreshStart : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        test::NoteProgress();
        // On the first test there is nothing to remove, which remove_all() accepts.
        fs::remove_all(test::Home());
        fs::create_directory(test::Home());
        test::ResetDesktop();
        SimulatedInstrument::Get().Reset();
    }
};

} // namespace

int test::RunAll()
{
    IsolateProcess();
    std::signal(SIGALRM, OnHang);
    wxSetAssertHandler(OnAssertion);
    g_log_set_writer_func(OnGlibMessage, nullptr, nullptr);
    // The list of listeners takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);

    const int status = RUN_ALL_TESTS();
    StopToolkit();
    return status;
}

fs::path test::Home()
{
    // Made at the first call and kept until the process ends. Tests get a subfolder, so that it
    // can be removed and made again while its parent stays.
    static const TemporaryFolder folder;
    return folder.Path() / "home";
}

fs::path test::SourceFile(const fs::path& relative)
{
    // The data folder holds links into the source tree.
    return canonical(Installation::DataDir() / "samples").parent_path().parent_path() / relative;
}

void test::NoteProgress()
{
    // A new alarm replaces the pending one, so the 120 seconds start again.
    alarm(HangSeconds);
}
