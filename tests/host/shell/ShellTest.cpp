/*
 * Drives the main window inside the test's own process, through menu items, clicks and keys, and
 * then looks at the server, the tree, the page shown and the messages. The fixture finds a menu
 * item by its menu and label and sends its event. Effects are awaited, by idle or by a condition,
 * before they are checked. A dialog or message is announced before the step that opens it, because
 * a modal box holds the test inside that step.
 */
#include "support/Fixtures.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <dlfcn.h>

using testing::HasSubstr;

namespace
{

class ShellWindow : public test::AppTest
{
protected:
    // Throws for an unknown menu or label, so a caller has a real item and a misspelt label cannot
    // pass as a disabled one.
    wxMenuItem& Item(const wxString& menu, const wxString& label)
    {
        wxMenuBar& bar = *Window().GetMenuBar();
        wxMenuItem* item = bar.FindItem(bar.FindMenuItem(menu, label));
        if (!item)
            throw std::runtime_error("No menu item " + label.utf8_string());
        return *item;
    }

    void Pick(const wxString& menu, const wxString& label)
    {
        const wxMenuItem& item = Item(menu, label);
        // The event below goes straight to the menu and would reach its handler even from a greyed
        // item, so the state is checked here.
        EXPECT_TRUE(item.IsEnabled()) << label;
        item.GetMenu()->SendEvent(item.GetId());
        WaitForIdle();
    }
};

TEST_F(ShellWindow, ServerListAndUserLevelConnect)
{
    SideList& servers = Shell().ServerList();
    // Half the list's height falls on the middle row. The ASSERT below stops the test if another
    // server stands there, as the rest depends on it.
    test::real::Click(servers, {60, servers.GetClientSize().y / 2});
    WaitForIdle();
    ASSERT_EQ(Server().Name(), SampleServer::Monochrome);
    EXPECT_TRUE(Item("Commands", "Configure...").IsEnabled());

    test::Choose(test::Find<wxChoice>(&Window()), "Guest");
    WaitForIdle();
    EXPECT_EQ(Server().UserLevel(), UserLevel::Guest);
    EXPECT_EQ(Shell().Tree().Rows().size(), 2U);
    EXPECT_FALSE(Item("Commands", "Configure...").IsEnabled());
    EXPECT_FALSE(Item("Commands", "PS Test Page").IsEnabled());
}

TEST_F(ShellWindow, TheTreeKeepsTheKeyboardAndLeavesTheMenusTheirShortcuts)
{
    Connect();
    test::real::Focus(Shell().Tree());
    // The pages stand in the tree's order, one key press apart. A page that took the focus would
    // also take the next press, and the following check would fail.
    for (const char* page : {"Server Configuration", "Tools", "Color Management", "Control Bar"})
    {
        test::real::PressKey(WXK_DOWN);
        WaitForIdle();
        EXPECT_EQ(Shell().Center().CurrentPage(), Shell().Center().FindPage(page)) << page;
    }

    int refreshes = 0;
    // F5 is pressed while the tree has the focus, so the count rises only if the key gets past the
    // tree. The answer 0 stands for success; a negative one is a failure, as in the test of the
    // failing command.
    Host().Serve("DC_RefreshFeatureView", [&](ZAZE_ReqObj&) {
        ++refreshes;
        return 0L;
    });
    test::real::PressKey(WXK_F5);
    EXPECT_TRUE(test::WaitUntil([&] { return refreshes == 1; }));
}

TEST_F(ShellWindow, SimulatorRefusesAChangeAndDropsTheConnection)
{
    Connect();
    // Arms a refusal for the one change that follows; the empty job list shows that nothing was
    // printed.
    Pick("Simulator", "Refuse the Next Change");
    test::ExpectMessage("\"PS Test Page\" could not be carried out");
    Pick("Commands", "PS Test Page");
    EXPECT_TRUE(Server().Jobs().empty());

    Pick("Simulator", "Drop the Connection");
    EXPECT_THAT(test::TextOf(&Window()), HasSubstr("The connection to Aurora was lost."));
    EXPECT_TRUE(Shell().Tree().Rows().empty());
    test::Screenshot(&Window(), "shell-offline");

    test::Click(&Window(), "Connect");
    WaitForIdle();
    // Printed straight at the server, so the list of printed pages has a known first entry.
    ASSERT_TRUE(Server().Print("TestPage"));
    test::ExpectDialog([](wxDialog& jobs) {
        EXPECT_EQ(test::Find<wxListBox>(&jobs).GetString(0), "TestPage");
        test::Screenshot(&jobs, "shell-printed-pages");
        jobs.EndModal(wxID_OK);
    });
    Pick("Simulator", "Printed Pages...");
}

TEST_F(ShellWindow, ACommandThatFailsSaysSoWithTheReasonThePluginGives)
{
    Connect();
    Host().Serve("DC_DefineJobDefaults", [](ZAZE_ReqObj& request) {
        // The reason travels as an output parameter beside the failing result, and becomes the
        // second paragraph of the message.
        request.SetOutputParam("Reason", wxString("The editor is open on another computer."));
        return -4000L;
    });
    test::ExpectMessage("could not be carried out");
    Pick("Commands", "Job Defaults...");
    // This failure gives no reason, so its message has to end after the first sentence.
    Pick("Simulator", "Refuse the Next Change");
    test::ExpectMessage("could not be carried out");
    Pick("Commands", "PS Test Page");

    // Guards the two indexed reads below. The messages are kept in the order in which they
    // appeared.
    ASSERT_EQ(test::Messages().size(), 2U);
    EXPECT_EQ(test::Messages()[0].text, "The command \"Job Defaults\" could not be carried out.\n\n"
                                        "The editor is open on another computer.");
    EXPECT_EQ(test::Messages()[1].text, "The command \"PS Test Page\" could not be carried out.");
}

TEST_F(ShellWindow, ADamagedServerIsListedAndSaysWhyWhileTheOthersServe)
{
    const auto file = test::Home() / "servers/cobalt.halvo";
    ASSERT_TRUE(WriteWholeFile(file, "damaged"));
    // The file was changed beneath a running application; the restart makes it read the damaged
    // one.
    Restart();

    SideList& servers = Shell().ServerList();
    ASSERT_EQ(servers.Rows().size(), 3U);
    // The damaged server is listed last, under its file's name without the ending: cobalt.halvo
    // gives "cobalt".
    EXPECT_EQ(servers.Rows().back().title, "cobalt");
    test::Screenshot(&Window(), "servers-damaged");
    test::ExpectDialog<wxMessageDialogBase>([&](wxMessageDialogBase& box) {
        EXPECT_THAT(box.GetMessage().utf8_string(), HasSubstr(file.string() + " cannot be used"));
        test::Screenshot(&box, "servers-damaged-message");
        box.EndModal(wxID_OK);
    });
    servers.Pick(servers.Rows().back().id);
    WaitForIdle();
    EXPECT_FALSE(Shell().Center().IsConnected());

    Connect(SampleServer::Monochrome);
    EXPECT_TRUE(Shell().Center().IsConnected());
    EXPECT_EQ(ReadWholeFile(file), "damaged");
}

} // namespace

TEST_F(ShellWindow, SiblingsLoadWhenFirstNeededAndHearTheServerTheyMissed)
{
    const auto isLoaded = [](const std::filesystem::path& file) {
        // RTLD_NOLOAD gives a handle only to a library that is already mapped, so asking does not
        // load it. A handle counts as one more use, which dlclose gives back.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (library)
            dlclose(library);
        return library != nullptr;
    };
    const std::filesystem::path catalog = Installation::SiblingDir() / "paper-catalog.so";
    // A file that is missing would also count as not loaded, and the checks below would then say
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(catalog));

    Connect(SampleServer::Monochrome);
    Connect(SampleServer::Color);
    for (const auto& file : std::filesystem::directory_iterator(Installation::SiblingDir()))
        EXPECT_FALSE(isLoaded(file.path())) << file.path();

    // The library is loaded after both connections were made, yet its dialog must name the second
    // server.
    test::ExpectDialog([](wxDialog& dialog) {
        EXPECT_THAT(dialog.GetTitle(), HasSubstr(SampleServer::Color));
        test::Click(&dialog, "Close");
    });
    EXPECT_EQ(RunCommand("PaperCatalog"), 0);
    WaitForIdle();
    EXPECT_TRUE(isLoaded(catalog));
}
