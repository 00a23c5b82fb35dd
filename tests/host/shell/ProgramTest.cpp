/*
 * Runs the built program as a child process and judges it from outside: by its exit status, its
 * error output, the files it leaves and the pixels it draws. The fixture holds the program's path
 * and two helpers, one that runs it to its end and one that expects a failed run with a single
 * line of error. Tests that need another environment, or a program that stays open, go round the
 * helpers and start it through `env`. A test that starts it in the background also has to wait for
 * its end itself.
 */
#include "support/Display.h"
#include "support/Environment.h"
#include "support/OtherProgram.h"
#include "support/Process.h"
#include "support/Windows.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace
{

/// The real `orvane` program.
class Program : public testing::Test
{
protected:
    Program() { test::StartDisplay(); }

    test::ProcessResult Run(std::vector<std::string> arguments)
    {
        // Put in front, so that the caller's last argument stays the last: {"--page"} still ends
        // the command line and lacks its value.
        arguments.insert(arguments.begin(), {m_program, "--exit-when-shown"});
        return test::RunProcess(arguments);
    }

    // Counting newlines holds the message to one whole line: a second line fails, and so does a
    // message without its closing newline.
    void ExpectRefusal(const std::vector<std::string>& arguments, const std::string& words)
    {
        const auto result = Run(arguments);
        EXPECT_GT(result.status, 0) << words;
        EXPECT_THAT(result.errors, HasSubstr(words));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }

    // Not const: a test may point it at a copy of the program, and both helpers then run that
    // copy.
    fs::path m_program = Installation::ProgramDir() / "orvane";
};

TEST_F(Program, ShowsAPageFromAnyCurrentDirectory)
{
    // A child inherits the current directory, so anything the program sought relative to it would
    // now be sought in the root.
    fs::current_path("/");
    const auto result = Run({"--server", "Cobalt", "--page", "Server Configuration"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(exists(Installation::UserDataDir() / "servers/cobalt.halvo"));
}

TEST_F(Program, ItsFirstPageIsReallyDrawn)
{
    test::StartToolkit();
    // Started without --exit-when-shown, so it stays open while the screen is polled. TMPDIR keeps
    // the temporary folder that a killed program leaves inside the test's home.
    const pid_t program = test::StartProcess({"env", "TMPDIR=" + test::Home().string(), m_program},
                                             "/dev/null", test::Home() / "errors");

    EXPECT_TRUE(test::WaitUntil([] {
        const wxImage screen = test::CaptureScreen();
        const unsigned char* pixel = screen.GetData();
        int magenta = 0; // only the toner's bar has so much of it
        // Three bytes a pixel, in the order red, green, blue: 230, 20, 140 counts as magenta,
        // while 230, 20, 40 has too little blue.
        for (int left = screen.GetWidth() * screen.GetHeight(); left > 0; --left, pixel += 3)
            magenta += pixel[0] > 200 && pixel[1] < 60 && pixel[2] > 120;
        return magenta > 1000;
    }));
    kill(program, SIGKILL);
    // Reaps the child, so that it has surely ended and writes nothing more when its errors are
    // read.
    waitpid(program, nullptr, 0);
    EXPECT_EQ(ReadWholeFile(test::Home() / "errors"), "");
}

TEST_F(Program, BadArgumentsGetOneMessage)
{
    ExpectRefusal({"--colour"}, "no option --colour");
    ExpectRefusal({"--page"}, "needs a value");
    // The word after --server is itself an option, and must not be taken for a server's name.
    ExpectRefusal({"--server", "--page", "Profiles"}, "--server needs a value");
    ExpectRefusal({"--server", "Nowhere"}, "no server named \"Nowhere\"");
    ExpectRefusal({"--server", "Basalt", "--page", "Profiles"}, "no page named \"Profiles\"");
    ExpectRefusal({"--state-dir", "/proc/orvane"}, "/proc/orvane cannot be used");
}

TEST_F(Program, WithoutADisplayItSaysSoAndEnds)
{
    for (const std::vector<std::string>& display : {std::vector<std::string>{"-u", "DISPLAY"}, {"DISPLAY=:9999"}})
    {
        // The options of `env` come before its NAME=value assignments, and those before the
        // command. Without WAYLAND_DISPLAY, GTK cannot turn to a Wayland display instead.
        std::vector<std::string> arguments{"env", "-u", "WAYLAND_DISPLAY"};
        arguments.insert(arguments.end(), display.begin(), display.end());
        arguments.insert(arguments.end(), {m_program.string(), "--exit-when-shown"});
        const auto result = test::RunProcess(arguments);
        EXPECT_EQ(result.status, 1) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr("cannot open the display"));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST_F(Program, AHomeFolderThatCannotBeUsedIsToldInAWindowAsWellAndTheProgramEnds)
{
    test::StartToolkit();
    // One that cannot be made, and one that is no folder.
    for (const std::string home : {"/proc/orvane-home", "/dev/null"})
    {
        const fs::path errors = test::Home() / "errors";
        // What the first folder's run wrote must not count towards the one line expected of the
        // second.
        fs::remove(errors);
        // The XDG variables would take precedence over HOME; without them the data folder is
        // HOME/.local/share, the path expected below.
        const pid_t program = test::StartProcess({"env", "-u", "XDG_DATA_HOME", "-u", "XDG_CONFIG_HOME", "-u",
                                                  "XDG_CACHE_HOME", "HOME=" + home, m_program},
                                                 "/dev/null", errors);
        // The box belongs to another process, so it is reached by its frame on the screen and by
        // the keyboard, not as a wxDialog.
        const test::OtherProgram box;
        wxString folder;
        if (wxGetEnv("ORVANE_SCREENSHOTS", &folder))
            test::CaptureScreen().GetSubImage(box.Frame()).SaveFile(folder + "/program-cannot-start.png");
        box.PressReturn();

        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs and its id once it has ended,
        // so a program that hangs fails the test instead of blocking it.
        ASSERT_TRUE(test::WaitUntil([&] { return waitpid(program, &status, WNOHANG) == program; })) << home;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << home;
        const std::string said = ReadWholeFile(errors).value_or("");
        EXPECT_THAT(said, HasSubstr(home + "/.local/share/orvane/servers cannot be used"));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST_F(Program, ADamagedServerFileIsReportedAndLeftAlone)
{
    // The cases are made from this sound file. The last swaps a colon for a question mark, which
    // keeps the length, so nothing after it in the file moves.
    const std::string sample = *ReadWholeFile(Installation::DataDir() / "servers/aurora.halvo");
    const fs::path file = test::Home() / "aurora.halvo";
    // The last is a sound database, but one of its documents does not parse.
    for (const std::string& damaged :
         {std::string(), std::string("junk"), sample.substr(0, sample.size() / 2),
          boost::replace_all_copy(sample, "\"Percentage\":", "\"Percentage\"?")})
    {
        ASSERT_TRUE(WriteWholeFile(file, damaged));
        ExpectRefusal({"--state-dir", test::Home()}, file);
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole binary files.
        EXPECT_TRUE(ReadWholeFile(file) == damaged);

        // The other servers are still there.
        const auto other = Run({"--state-dir", test::Home(), "--server", "Basalt"});
        EXPECT_EQ(other.status, 0);
        EXPECT_THAT(other.errors, HasSubstr(file.string() + " cannot be used"));
        EXPECT_EQ(std::ranges::count(other.errors, '\n'), 1) << other.errors;
        EXPECT_TRUE(ReadWholeFile(file) == damaged);
    }
}

TEST_F(Program, TheNextStartRemovesTheTemporaryFolderOfAKilledProgram)
{
    const fs::path temporary = test::Home() / "tmp";
    create_directory(temporary);
    // Reads the folder anew at each call, so the same function serves the wait, the name and the
    // final check.
    const auto folders = [&] {
        std::vector<fs::path> found;
        for (const fs::path& entry : fs::directory_iterator(temporary))
        {
            if (entry.filename().string().starts_with("orvane-run-"))
                found.push_back(entry);
        }
        return found;
    };
    const pid_t killed = test::StartProcess({"env", "TMPDIR=" + temporary.string(), m_program}, "/dev/null",
                                            test::Home() / "errors");
    ASSERT_TRUE(test::WaitUntil([&] { return !folders().empty(); }));
    const fs::path left = folders().front();
    // SIGKILL cannot be caught, so the program gets no chance to clean up after itself.
    kill(killed, SIGKILL);
    waitpid(killed, nullptr, 0);
    // Without a folder left behind, the check for none at the end would prove nothing.
    ASSERT_TRUE(exists(left));

    const auto next =
        test::RunProcess({"env", "TMPDIR=" + temporary.string(), m_program, "--exit-when-shown"});
    EXPECT_EQ(next.status, 0) << next.errors;
    EXPECT_THAT(folders(), testing::IsEmpty());
}

TEST_F(Program, ItsStartMapsNoOpenSslAndTheToolkitStartsThePartsThatThePluginUses)
{
    // What the program itself links, before it runs. The toolkit starts the modules (HTML tag handlers, rich
    // text handlers) only of the libraries mapped before it starts; the plug-in is mapped later.
    const auto linked = test::RunProcess({"env", "LD_TRACE_LOADED_OBJECTS=1", m_program});
    // LD_TRACE_LOADED_OBJECTS makes the dynamic loader list the libraries and end before the
    // program's main. Set through `env`, it reaches the program alone.
    EXPECT_THAT(linked.output, HasSubstr("liborvane-sdk.so"));
    EXPECT_THAT(linked.output, Not(HasSubstr("libcrypto")));
    EXPECT_THAT(linked.output, HasSubstr("libwx_gtk3u_html"));
    EXPECT_THAT(linked.output, HasSubstr("libwx_gtk3u_richtext"));

    // What the whole start maps, to its filled first page and its end.
    const fs::path trace = test::Home() / "libraries";
    const auto result = test::RunProcess({"env", "LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + trace.string(), m_program,
                                          "--exit-when-shown", "--page", "General Info"});
    EXPECT_EQ(result.status, 0) << result.errors;
    std::string loaded;
    // The loader appends the process id to the name, as in "libraries.1234", and each process
    // writes a file of its own, so they are found by their beginning and joined.
    for (const fs::path& file : fs::directory_iterator(test::Home()))
    {
        if (file.filename().string().starts_with("libraries"))
            loaded += ReadWholeFile(file).value_or("");
    }
    // Shows that the plug-in was mapped and the trace was read; an empty trace would satisfy the
    // two checks below.
    EXPECT_THAT(loaded, HasSubstr("libViruviZuzevi.so"));
    EXPECT_THAT(loaded, Not(HasSubstr("libcrypto")));
    EXPECT_THAT(loaded, Not(HasSubstr("liborvane-crypto")));
}

TEST_F(Program, AMissingPluginIsReported)
{
    const fs::path copy = test::Home() / "installation";
    create_directories(copy / "bin");
    create_directories(copy / "lib");
    create_directory_symlink(Installation::DataDir().parent_path(), copy / "share");
    for (const fs::path& library : fs::directory_iterator(Installation::LibraryDir()))
    {
        if (library.filename() != "libViruviZuzevi.so")
            create_symlink(library, copy / "lib" / library.filename());
    }
    // Copied, not linked like the rest: for a program started through a link, /proc/self/exe names
    // the link's target, which lies in the real installation.
    copy_file(m_program, copy / "bin/orvane");
    m_program = copy / "bin/orvane";

    ExpectRefusal({}, "libViruviZuzevi.so");
}

} // namespace
