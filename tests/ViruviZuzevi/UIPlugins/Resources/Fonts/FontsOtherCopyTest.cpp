/*
 * Checks how the fonts page behaves when a second process works on the same server file. The two
 * jobs declared below run in that other process, started by name through RunOtherProcess, and
 * write a confirmation only if their change took place. The fixture opens the page, adds a font
 * and selects rows, and the tests then change or hold the file from outside. They check the list,
 * the selection, the messages and the fonts on the server.
 */
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "server/managers/backup/BackupRun.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "support/Fixtures.h"
#include "support/FontSamples.h"
#include "support/HeldStore.h"
#include "support/OtherCopy.h"

#include <orvane/backup/BackupBundle.h>

#include <fstream>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{

// A font that the backup must lack, so a restore takes it away. It is therefore added only after
// the backup is made.
const wxString Added = "Otherworld-Roman";

/// The fonts' backup, beside the server's file, where both copies find it.
std::filesystem::path BundleOf(const std::filesystem::path& serverFile)
{
    return serverFile.parent_path() / "fonts.hvb";
}

// The same order serves both ways: with backup true the fonts are written to the bundle, with
// false they are restored from it.
BackupOrder FontsOrder(bool backup, const std::filesystem::path& serverFile)
{
    return {.backup = backup,
            .mask = BackupBundle::Fonts,
            .file = BundleOf(serverFile),
            .userLevel = UserLevel::Administrator};
}

// The name must match the one given to RunOtherProcess. The word is written only if DeleteFont
// returns 0, so a refused delete leaves the output empty and the test's comparison fails.
const test::OtherProcessWork deleteFont("delete-font", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Get<SimulatedFonts>().DeleteFont(PS_FONT, "Quill Mono") == 0)
        confirmed << "deleted\n";
});

const test::OtherProcessWork restoreFonts("restore-fonts", [](test::OtherCopy& copy, std::ostream& confirmed) {
    // The callback that stands for waiting returns true at once, so no time is spent in it.
    BackupRun::Run(copy.Server(), FontsOrder(false, copy.Server().File()), {},
                   [](std::chrono::milliseconds) { return true; });
    // Confirms the restore by its effect: the added font's name must be gone from the stored
    // document.
    if (copy.Server().Data().Get(SimulatedFonts::Document).toStyledString().find(Added.utf8_string()) == std::string::npos)
        confirmed << "restored\n";
});

class FontsOfTheOtherCopy : public test::AppTest
{
protected:
    void Open()
    {
        Connect();
        m_view = &OpenPage<FontsView>("Fonts");
    }

    ProfilesListCtrl& List() { return m_view->GetPage(0)->List(); }

    std::vector<wxString> Names()
    {
        std::vector<wxString> names;
        for (long row = 0; row < List().GetItemCount(); ++row)
            names.push_back(List().GetItemText(row, 1));
        return names;
    }

    std::vector<wxString> SelectedNames()
    {
        std::vector<wxString> names;
        for (long row = List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = List().GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            names.push_back(List().GetItemText(row, 1));
        return names;
    }

    // Sets each row to selected or not, so an earlier selection does not remain. The event is then
    // sent once by hand, to let the page act on the finished selection.
    void Select(std::initializer_list<wxString> names)
    {
        for (long row = 0; row < List().GetItemCount(); ++row)
            List().SetItemState(row, std::ranges::count(names, List().GetItemText(row, 1)) ? wxLIST_STATE_SELECTED : 0,
                                wxLIST_STATE_SELECTED);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, FontsView::ListId);
        m_view->ProcessWindowEvent(selected);
        WaitForIdle();
    }

    /// The page's own upload of a font that the backup does not hold.
    void AddFont()
    {
        const std::filesystem::path file = test::Home() / "otherworld.pfb";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is dropped on the page.
        std::ofstream(file, std::ios::binary) << test::WholeBinaryFont(Added.utf8_string());
        wxArrayString files;
        files.push_back(file.string());
        test::ExpectPassingDialog();
        ASSERT_TRUE(m_view->OnDropFiles(0, 0, files));
        WaitForIdle();
        ASSERT_THAT(Names(), Contains(Added));
    }

    FontsView* m_view = nullptr;
};

TEST_F(FontsOfTheOtherCopy, AFontThatItDeletesLeavesThePageWhichKeepsItsSelection)
{
    Open();
    Select({"Marl Serif"});
    ASSERT_THAT(Names(), Contains(wxString("Quill Mono")));

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "delete-font"), "deleted\n");
    // The page hears of the change later, so the test waits for the name to go and does not reload
    // the list itself.
    ASSERT_TRUE(test::WaitUntil([&] { return !std::ranges::count(Names(), "Quill Mono"); }));
    // Rows move up when one is removed, so the selection is checked by name, not by row number.
    EXPECT_THAT(SelectedNames(), ElementsAre("Marl Serif"));
    EXPECT_TRUE(test::Messages().empty());
}

TEST_F(FontsOfTheOtherCopy, ItsRestoreTakesAwayTheFontsThatTheBackupLacksAndTheirDeleteSaysWhy)
{
    Connect();
    // The backup comes before AddFont, so the bundle does not hold the added font.
    BackupRun::Run(Server(), FontsOrder(true, Server().File()), {}, [](std::chrono::milliseconds) { return true; });
    ASSERT_TRUE(std::filesystem::exists(BundleOf(Server().File())));
    Open();
    AddFont();
    Select({"Marl Serif"});

    // Restored by the other copy, the font leaves the page by itself.
    ASSERT_EQ(test::RunOtherProcess(Server().File(), "restore-fonts"), "restored\n");
    ASSERT_TRUE(test::WaitUntil([&] { return !std::ranges::count(Names(), Added); }));
    EXPECT_THAT(SelectedNames(), ElementsAre("Marl Serif"));
    test::Screenshot(&Window(), "fonts-after-the-other-copys-restore");

    // Chosen for deletion just before the other copy restores, it is not deleted, and the operator is told why;
    // the font that the list then shows first is left alone.
    AddFont();
    Select({Added});
    const std::vector<wxString> before = Names();
    // The callback runs while the question is still open, so the font disappears between being
    // chosen and the answer Yes. It also waits until the page has dropped the row, which puts
    // another font in its place.
    test::ExpectMessage("Do you want to delete the selected font(s)?", wxID_YES, [&] {
        ASSERT_EQ(test::RunOtherProcess(Server().File(), "restore-fonts"), "restored\n");
        ASSERT_TRUE(test::WaitUntil([&] { return !std::ranges::count(Names(), Added); }));
    });
    test::ExpectMessage("no longer on the server");
    wxCommandEvent remove(wxEVT_MENU, FontsView::DeleteId);
    m_view->ProcessWindowEvent(remove);
    WaitForIdle();
    ASSERT_EQ(test::Messages().size(), 2U);
    EXPECT_THAT(test::Messages().back().text.utf8_string(), HasSubstr(Added.utf8_string()));
    // What should remain is the list from before the question without the added font; one name
    // less would mean that a neighbour was deleted.
    std::vector<wxString> expected = before;
    std::erase(expected, Added);
    EXPECT_EQ(Names(), expected);
    std::vector<wxString> held;
    for (const stFontType& font : Server().Get<SimulatedFonts>().GetFonts(PS_FONT))
        held.push_back(font.name);
    // The server is asked as well as the page, because a wrong delete might not show in the list
    // yet.
    EXPECT_EQ(held, expected);
}

} // namespace

TEST_F(FontsOfTheOtherCopy, ADeleteWaitsForItsChangeWithTheWindowAnswering)
{
    Open();
    AddFont();
    Select({Added});
    // Held only after the upload, which has to write to the same file itself.
    test::HeldStore held(Server().File());
    const test::LetGoOnceAsked watch(held, Server().GetFaults(), "DeleteFont");
    test::ExpectMessage("Do you want to delete the selected font(s)?", wxID_YES);
    wxCommandEvent remove(wxEVT_MENU, FontsView::DeleteId);
    m_view->ProcessWindowEvent(remove);
    WaitForIdle();
    // The file must be let go while the delete is waiting, which shows that the window still
    // handled events in that time.
    EXPECT_TRUE(watch.LetGoWhileWaiting());
    EXPECT_THAT(Names(), Not(Contains(Added)));
    EXPECT_EQ(test::Messages().size(), 1U);
}

TEST_F(FontsOfTheOtherCopy, ADeleteWhileAnotherProcessHoldsTheWholeFileIsRefusedAsBusyAndThePageGoesOn)
{
    Open();
    AddFont();
    Select({Added});
    test::HeldStore held(Server().File(), test::Hold::Whole);
    // Shortens the wait for the held file to 200 milliseconds, so the refusal comes quickly.
    Server().SetBusyWait(std::chrono::milliseconds(200));
    // The busy message may come more than once, so its number is left open here and the check
    // below asks for at least one.
    const test::AnyNumberOfMessages busy("The server is busy with another operator.");
    test::ExpectMessage("Do you want to delete the selected font(s)?", wxID_YES);
    wxCommandEvent remove(wxEVT_MENU, FontsView::DeleteId);
    m_view->ProcessWindowEvent(remove);
    WaitForIdle();
    EXPECT_TRUE(std::ranges::any_of(test::Messages(), [](const test::Message& message) {
        return message.text.Contains("The server is busy with another operator.");
    }));
    EXPECT_TRUE(Server().IsConnected());
    EXPECT_THAT(Names(), Contains(Added)) << "the page keeps what it showed";
    // The file is let go before the server's fonts are read. The font must still be there, since
    // the refused delete changed nothing.
    held.LetGo();
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_THAT(Server().Get<SimulatedFonts>().GetFonts(PS_FONT),
                Contains(testing::Field(&stFontType::name, Added)));
}
