/*
 * Drives the Server Configuration page: listing sections, saving them as text or PDF, and printing
 * them. The helpers queue the expected dialogs first and then press the button, because a modal
 * dialog runs inside the click that opens it. Rows are flattened to short strings so that type,
 * indentation and content can be compared together. The last test leaves the server out and
 * measures the drawn list pixel by pixel.
 */
#include "UIPlugins/General/SetupSummary/PrintSetupSummaryDialog.h"
#include "UIPlugins/General/SetupSummary/SetupSummaryPairControl.h"
#include "UIPlugins/General/SetupSummary/SetupSummaryView.h"
#include "controls/DCToolButton.h"
#include "controls/TimerMessageBox.h"
#include "server/GeneralState.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"
#include "support/Process.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Files.h>
#include <orvane/managers/SetupSummaryManager.h>
#include <orvane/ui/wxVListBoxExtended.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace
{

using Item = SetupSummaryPairControlItem;
constexpr auto SentMessage = "Server Configuration was sent to the printer";

class ServerConfiguration : public test::AppTest
{
protected:
    SetupSummaryView& Page() { return test::Find<SetupSummaryView>(&Window()); }
    SetupSummaryPairControl& Pairs() { return test::Find<SetupSummaryPairControl>(&Page()); }
    wxVListBoxExtended& Sections() { return test::Find<wxVListBoxExtended>(&Page()); }

    void Open(const wxString& server = SampleServer::Color)
    {
        Connect(server);
        OpenPage("Server Configuration");
    }

    // Opens the page with two known sections after the server's own. A has a plain pair, a named
    // group and a group without a name, and B has a string where the list of rows would be. The
    // edit comes before Open so that the first reading finds it.
    void OpenSmallSummary()
    {
        Server(SampleServer::Color).Edit(GeneralDocument::Summary, [](Json::Value& summary) {
            summary["Sections"] = *ParseJson(R"([["A", [["USB Größe", "all"], ["G", [["K", "ALL"]]],
                                                        ["", [["", "v"]]]]], ["B", "unseen"]])");
        });
        Open();
    }

    void Choose(int section)
    {
        // The rectangle of a row can be relied on only after the list has been drawn. The click
        // lands ten pixels inside its corner.
        test::WaitUntilDrawn(&Sections());
        test::ClickAt(Sections(), Sections().GetItemRect(section).GetPosition() + wxPoint(10, 10));
    }

    /// Each row as "type level key|value".
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int index = 0; const Item* row = Pairs().GetItemAt(index); ++index)
        {
            // A heading has no second column, so the value is read for ordinary rows alone.
            const wxString value =
                row->GetType() == Item::Ordinary ? '|' + row->GetColumnValue(1) : wxString();
            rows.push_back(wxString::Format("%d %d %s%s", row->GetType(), row->GetColumnLevel(0),
                                            row->GetColumnValue(0), value)
                               .utf8_string());
        }
        return rows;
    }

    // Clicks a button of the page, then waits until the expected dialogs have been dealt with and
    // the window is idle. A failed wait leaves this helper but does not end the calling test.
    void Press(const wxString& button)
    {
        test::Click(test::Find<DCToolButton>(&Page(), button));
        ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
        WaitForIdle();
    }

    // Answers the file dialog with this path and format. If a message is given it must follow and
    // gets the answer; without one, no message is expected.
    void SaveAs(const fs::path& path, int format, const wxString& message = {}, int answer = wxID_OK)
    {
        test::ExpectFileDialog({path}, format);
        if (!message.empty())
            test::ExpectMessage(message, answer);
        Press("Save As...");
    }

    // Opens the job properties from the print dialog, sets one of them and leaves by the given
    // button. The control is found by its window name, which is the property's key. The handler is
    // queued before the click that opens the dialog.
    static void ChangeProperty(wxDialog& print, const wxString& key, const wxString& value,
                               const wxString& button)
    {
        test::ExpectDialog([=](wxDialog& properties) {
            test::Choose(*wxWindow::FindWindowByName(key, &properties), value);
            test::Click(&properties, button);
        });
        test::Click(&print, "Define...");
    }
};

TEST_F(ServerConfiguration, ListsOneSectionOrAllOfThem)
{
    OpenSmallSummary();
    EXPECT_THAT(test::TextOf(&Page()), HasSubstr("Aurora\n(Halvo C900 Color Press)|IP:192.0.2.10"));
    // The server's own section, A, B and the complete summary, so A is index 1 and the summary is
    // index 3.
    EXPECT_EQ(Sections().GetItemCount(), 4U);
    EXPECT_EQ(Rows().at(1), "1 1 Server Name|Aurora");

    Choose(1);
    // The list shows "all" as "Print All" but leaves "ALL" alone, as the comparison minds the
    // case. The group without a name gives no heading, yet its row is still indented like one in a
    // group.
    EXPECT_THAT(Rows(), ElementsAre("1 0 USB Größe|Print All", "4 0 G", "1 1 K|ALL", "1 1 |v"));

    Choose(3);
    const auto rows = Rows();
    EXPECT_EQ(rows.front(), "2 -1 Server");
    // In the complete summary the sections get headings at level -1 and their rows move one level
    // in, so the first pair goes from 0 to 1. B has no rows to show and is left with its heading.
    EXPECT_THAT(std::vector(rows.end() - 6, rows.end()),
                ElementsAre("2 -1 A", "1 1 USB Größe|Print All", "4 1 G", "1 2 K|ALL", "1 2 |v", "2 -1 B"));
    EXPECT_EQ(Pairs().GetItemAt(0)->GetBackgroundColor(), GetTheme().band);
}

TEST_F(ServerConfiguration, InTheSmallestWindowTheSectionsGiveWayToTheKeysAndValues)
{
    Open();
    const int roomy = Sections().GetSize().x;
    test::Resize(Window(), Window().GetMinClientSize());
    WaitForIdle();
    test::Screenshot(&Window(), "server-configuration-small");

    EXPECT_LT(Sections().GetSize().x, roomy);
    EXPECT_GT(Pairs().GetSize().x, Sections().GetSize().x);
    EXPECT_GT(Sections().GetSize().x, Sections().GetTextExtent("Complete Summary").x)
        << "The names still fit.";
}

TEST_F(ServerConfiguration, EachVisitReadsTheServerAgain)
{
    Open();
    Choose(2);
    test::Screenshot(&Window(), "server-configuration-section");
    Choose(static_cast<int>(Sections().GetItemCount()) - 1);
    test::Screenshot(&Window(), "server-configuration");

    // Leaving the page and coming back is what makes it read the server again; the changes are
    // made while another page is open.
    OpenPage("General Info");
    Server().Edit(GeneralDocument::Setup, [](Json::Value& setup) { setup["Location"] = "Annex"; });
    Server().SetCapability("PrinterOffline", true);
    OpenPage("Server Configuration");
    EXPECT_THAT(Rows(), testing::Contains("1 1 Location|Annex"));
    EXPECT_FALSE(test::Find<DCToolButton>(&Page(), "Print").IsEnabled());

    OpenPage("General Info");
    // An offline printer disables the button, whereas local printing removes it.
    Server().SetCapability(Capability::LocalPrinting, true);
    OpenPage("Server Configuration");
    // The line end keeps longer texts that begin with the same word from matching.
    EXPECT_THAT(test::TextOf(&Page()), Not(HasSubstr("Print\n")));
}

TEST_F(ServerConfiguration, SavesEverySectionAsTextAndAsPdf)
{
    OpenSmallSummary();
    // The chosen format decides the extension: a name ending in .pdf is saved as summary.txt.
    SaveAs(test::Home() / "summary.pdf", SetupSummaryManager::Text);
    // The file keeps the server's own "all", unlike the list on the page. Tabs show the depth, and
    // B appears though it has no rows.
    EXPECT_THAT(ReadWholeFile(test::Home() / "summary.txt").value(),
                AllOf(StartsWith("\nServer\n\tIdentity\n\t\tServer Name: Aurora\n"),
                      EndsWith("\nA\n\tUSB Größe: all\n\tG\n\t\tK: ALL\n\t\t: v\n\nB\n")));

    SaveAs(test::Home() / "summary", SetupSummaryManager::Pdf);
    // Reads the text back out of the PDF, so the pdftotext program must be installed.
    const auto pdf =
        test::RunProcess({"pdftotext", "-layout", "-enc", "UTF-8", test::Home() / "summary.pdf", "-"});
    EXPECT_EQ(pdf.errors, "");
    EXPECT_THAT(pdf.output,
                AllOf(testing::ContainsRegex("Server Name +Aurora"), testing::ContainsRegex("USB Größe +all"),
                      testing::ContainsRegex("K +ALL")));
}

TEST_F(ServerConfiguration, SaveThatCannotBeDoneSaysWhyAndHarmsNoFile)
{
    Open();
    const fs::path folder = test::Home() / "saves";
    // Folders with these names stand in the way, so a file of the same name cannot be put there.
    create_directories(folder / "taken.txt");
    create_directories(folder / "taken.pdf");
    SaveAs("/proc/summary.txt", SetupSummaryManager::Text, "Access is denied.");
    SaveAs(folder / "taken.txt", SetupSummaryManager::Text, "could not be saved");
    SaveAs(folder / "taken.pdf", SetupSummaryManager::Pdf, "could not be saved");
    // Still just the two folders, so the failed saves have left no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);

    // With the separator this path is 248 characters long. Adding "x.txt" makes 253, which is
    // refused, and ".txt" makes 252, the longest that is accepted.
    const std::string longest = (folder / std::string(252 - folder.string().size() - 5, 'x')).string();
    SaveAs(longest + "x.txt", SetupSummaryManager::Text, "The above file name is invalid.");
    SaveAs(longest + ".txt", SetupSummaryManager::Text);
    EXPECT_TRUE(fs::exists(longest + ".txt"));

    ASSERT_TRUE(WriteWholeFile(folder / "mine.txt", "mine"));
    // The question names mine.txt although "mine" was typed, so the check for an existing file
    // must come after the extension is added.
    SaveAs(folder / "mine", SetupSummaryManager::Text, "mine.txt already exists", wxID_NO);
    EXPECT_EQ(ReadWholeFile(folder / "mine.txt"), "mine");
}

TEST_F(ServerConfiguration, ASummaryThatTheServerCouldNotGiveIsNotSavedAsAnEmptyOne)
{
    Connect();
    const fs::path file = test::Home() / "summary.pdf";
    {
        // The store is held for this block alone, and the connection is made before it. The wait
        // is cut to 300 milliseconds so that the busy answer comes quickly.
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(std::chrono::milliseconds(300));
        // Opening the page may report the busy server more than once, so the number of messages is
        // left open.
        const test::AnyNumberOfMessages told("The server is busy with another operator.");
        OpenPage("Server Configuration");
        SaveAs(file, SetupSummaryManager::Pdf, "The server is busy with another operator.");
    }
    // Looked at after the store is released, so a file written late would also be caught.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ServerConfiguration, PrintsWithTheDefinedPropertiesAndWithoutThePassword)
{
    Open();
    test::ExpectDialog<PrintSetupSummaryDialog>([](wxDialog& print) {
        test::Screenshot(&print, "server-configuration-print");
        ChangeProperty(print, "ZqDuplex", "Long edge", "OK");
        ChangeProperty(print, "PageSize", "A3", "OK");
        // Cancelled, so the media type must be missing from the job below.
        ChangeProperty(print, "ZqMediaType", "Coated", "Cancel");
        test::Click(&print, "Print");
    });
    test::Click(test::Find<DCToolButton>(&Page(), "Print"));
    // The confirmation appears some time after the click, so the open top-level windows are polled
    // for it.
    ASSERT_TRUE(test::WaitUntil([] {
        return std::ranges::any_of(wxTopLevelWindows, [](wxWindow* window) {
            return dynamic_cast<TimerMessageBox*>(window) &&
                   test::TextOf(window).find(SentMessage) != std::string::npos;
        });
    }));

    const PrintJob job = Server().Jobs().at(0);
    EXPECT_EQ(job.page, "ConfigurationPage");
    // The job carries the server's value for the choice, "Top-Top", and not the label "Long edge"
    // that was picked.
    EXPECT_EQ(job.details, *ParseJson(R"({"JobProperties": {"ZqDuplex": "Top-Top", "PageSize": "A3"}})"));
    // Searches the whole stored file, so a password written in some other place than the job would
    // be found too.
    EXPECT_THAT(ReadWholeFile(Server().File()).value(),
                Not(HasSubstr(Server().DataSource().getLoginPassword().utf8_string())));
}

TEST_F(ServerConfiguration, WithoutAPrintRouteThePagePrintsAtOnce)
{
    Open(SampleServer::Monochrome);
    // This refusal counts for one change: the first press reports it and leaves no job, and the
    // second press prints.
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage("did not accept");
    Press("Print");
    EXPECT_TRUE(Server().Jobs().empty());

    Press("Print");
    EXPECT_EQ(Server().Jobs().at(0).page, "ConfigurationPage");
}

TEST_F(ServerConfiguration, DisconnectionEndsThePrintDialogAndPrintsNothing)
{
    // Without this capability the dialog still opens, but the job properties cannot be defined.
    Server(SampleServer::Color).SetCapability("ECS_SUPPORT", false);
    Open();
    test::ExpectDialog<PrintSetupSummaryDialog>([&](wxDialog& print) {
        EXPECT_FALSE(test::Find<wxButton>(&print, "Define...").IsEnabled());
        // No button is clicked after this, so the dialog has to close by itself or the wait in
        // Press fails.
        DropConnection();
    });
    Press("Print");
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), Not(testing::Contains("Print")));
}

TEST_F(ServerConfiguration, ServerThatGoesUnderTheJobPropertiesClosesTheApplication)
{
    Open();
    test::ExpectDialog<PrintSetupSummaryDialog>([&](wxDialog& print) {
        // Two modal dialogs are open, one on top of the other, when the connection goes. OK is
        // then clicked in a dialog whose server is no longer there.
        test::ExpectDialog([&](wxDialog& properties) {
            DropConnection();
            test::Click(&properties, "OK");
        });
        test::Click(&print, "Define...");
    });
    // Taken before the click, because the window is destroyed along the way. The weak reference
    // turns null by itself when that happens.
    const wxWeakRef<wxWindow> window(&Window());
    test::Click(test::Find<DCToolButton>(&Page(), "Print"));
    EXPECT_TRUE(test::WaitUntil([&] { return !window; }));
}

using SummaryList = test::GuiTest;

TEST_F(SummaryList, KeysAreIndentedBeforeTheirColonsAndLongValuesEndInTheRow)
{
    // The frame owns the list as its child window, so it is not deleted here.
    auto* list = new SetupSummaryPairControl(&Frame());
    list->AddColumnType(PairControl::TextColumn, 5);
    list->AddColumnType(PairControl::TextColumn, 6);
    // Rows are exactly 30 pixels high, which lets the pixel search find row n at n * 30.
    list->SetMinRowHeight(30);
    // White lines keep the grid from being counted as text.
    list->SetLineColor(*wxWHITE, *wxWHITE);
    const auto add = [&](int type, int level, const wxString& value) {
        auto item = std::make_unique<Item>(type);
        item->AddColumnValue("HHH", wxNullFont, Item::AlignLeft, level);
        if (type == Item::Ordinary)
            item->AddColumnValue(value, wxNullFont, Item::AlignLeft, 0);
        list->AddItem(std::move(item));
    };
    add(Item::SingleCell, 0, {});
    add(Item::SubHeading, 0, {});
    add(Item::Ordinary, 2, {});
    add(Item::Ordinary, 1, wxString('W', 300));
    ShowAlone(list, {800, 200});

    const wxImage image = test::Capture(list);
    // Returns the first and last pixel column with dark pixels in a row. Columns are gathered from
    // left to right, so the ends of the list are the extremes; a row without text fails at at(0).
    const auto ink = [&](int row) {
        std::vector<int> columns;
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            for (int y = row * 30; y < (row + 1) * 30; ++y)
            {
                if (image.GetGreen(x, y) < 160)
                    columns.push_back(x);
            }
        }
        return std::pair(columns.at(0), columns.back());
    };
    const int keyColumn = list->GetColWidth(0, list->GetClientRect());
    // The columns share the width 5 to 6: 800 / 11 is 72 whole pixels, and five of those make 360.
    EXPECT_EQ(list->GetColWidth(0, {0, 0, 800, 30}), 360);
    EXPECT_NEAR(ink(0).first, 20, 3);
    // The key ends 5 pixels before the column's edge, less 40 for two levels of indentation. A
    // level is worth 20 pixels, as the rows at levels 1 and 2 confirm below.
    EXPECT_NEAR(ink(1).second, keyColumn - 5 - 40, 3) << "A sub-heading has no colon.";
    EXPECT_EQ(ink(2).first, ink(1).first + 40);
    EXPECT_NEAR(ink(2).second, keyColumn + 5, 4) << "the colon";
    EXPECT_EQ(ink(3).first, ink(1).first + 20);
    // 300 letters are far wider than the window, so the text must be cut close to the right edge
    // but not run into it.
    EXPECT_THAT(ink(3).second, AllOf(testing::Gt(image.GetWidth() - 40), testing::Lt(image.GetWidth() - 3)));
}

} // namespace
