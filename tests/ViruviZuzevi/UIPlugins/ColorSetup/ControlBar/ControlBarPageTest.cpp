#include "UIPlugins/ColorSetup/ControlBar/Dialogs/BarPlacementGroup.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/HelpDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/LegacyControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/LegacyDistanceGroup.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/NormalControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"
#include "UIPlugins/ColorSetup/ControlBar/View/BarInfoPanel.h"
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "server/managers/controlbars/BarSet.h"
#include "server/managers/controlbars/SampleControlBars.h"
#include "server/managers/controlbars/SimulatedControlBars.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"
#include "support/OtherCopy.h"
#include "support/OtherProgram.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include <sys/stat.h>
#include <sys/wait.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

namespace
{

class BarInfoSection : public test::GuiTest
{
};

TEST_F(BarInfoSection, TheCreationSectionHasItsThreeTitlesWithEmptyValuesOnlyWhereItIsBuilt)
{
    auto* pane = new BarInfoPanel(&Frame(), wxID_ANY);
    ShowAlone(pane);
    EXPECT_THAT(test::TextOf(pane), Not(HasSubstr("Date Created:"))) << "the pane's own layout leaves it out";

    wxPanel* section = pane->CreateMiddlePanel();
    ASSERT_TRUE(section);
    EXPECT_EQ(pane->CreateMiddlePanel(), section);
    EXPECT_TRUE(pane->GetSizer()->GetItem(section)) << "below the rest of the pane";
    EXPECT_TRUE(pane->GetSizer()->GetItem(section)->GetFlag() & wxEXPAND);
    auto* grid = dynamic_cast<wxFlexGridSizer*>(section->GetSizer());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetCols(), 2);
    std::vector<wxString> texts;
    for (const wxSizerItem* item : grid->GetChildren())
        texts.push_back(dynamic_cast<wxStaticText*>(item->GetWindow())->GetLabelText());
    EXPECT_THAT(texts, ElementsAre("Date Created:", "", "Date Modified:", "", "Created by:", ""));
    for (size_t i = 0; i < grid->GetItemCount(); i += 2)
        EXPECT_TRUE(grid->GetItem(i)->GetFlag() & wxALIGN_RIGHT) << texts[i];
    EXPECT_TRUE(grid->GetItem(size_t{4})->GetFlag() & wxBOTTOM);
    EXPECT_FALSE(grid->GetItem(size_t{0})->GetFlag() & wxBOTTOM);
}

class ControlBarPage : public test::AppTest
{
protected:
    ControlBarView& Open(const wxString& server = SampleServer::Color, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        return OpenPage<ControlBarView>("Control Bar");
    }

    BarSet Stored(BarServerKind kind = BarServerKind::Normal) { return ReadBarSet(Server().Data(), kind); }

    wxVListBoxExtended& List(ControlBarView& page) { return test::Find<wxVListBoxExtended>(&page); }

    /// The texts of the list's rows.
    std::vector<std::string> Rows(ControlBarView& page)
    {
        std::vector<std::string> rows;
        wxVListBoxExtended& list = List(page);
        for (size_t row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItem(static_cast<int>(row))->GetColumnValue(1).utf8_string());
        return rows;
    }

    void SelectRows(ControlBarView& page, std::initializer_list<int> rows)
    {
        wxVListBoxExtended& list = List(page);
        list.DeselectAll();
        for (int row : rows)
            list.Select(row);
        wxCommandEvent event(wxEVT_LISTBOX, ControlBarView::ListId);
        event.SetEventObject(&list);
        list.ProcessWindowEvent(event);
    }

    void Command(ControlBarView& page, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        page.ProcessWindowEvent(event);
    }

    TemporaryFolder folder;
};

TEST_F(ControlBarPage, ListsTheBarsAndMarksTheDefault)
{
    ControlBarView& page = Open();
    EXPECT_THAT(Rows(page), ElementsAre("System Default", "Proof  (default)", "Press sheet", "Plain", "Customer logo"));
    EXPECT_THAT(test::TextOf(&page), HasSubstr("(Total:5)"));
    test::Screenshot(&page, "ControlBar");
}

TEST_F(ControlBarPage, MakeDefaultIsUndoneByNoAndKeptByYes)
{
    ControlBarView& page = Open();
    SelectRows(page, {2});
    test::Click(&page, _("Make default"));
    EXPECT_EQ(Rows(page)[2], "Press sheet  (default)");

    test::ExpectMessage(_("Save changes?"), wxID_NO);
    EXPECT_TRUE(page.OnLeaving());
    EXPECT_EQ(Rows(page)[1], "Proof  (default)");
    EXPECT_EQ(Stored().defaultBar, "Proof");

    SelectRows(page, {2});
    test::Click(&page, _("Make default"));
    test::ExpectMessage(_("Save changes?"), wxID_YES);
    EXPECT_TRUE(page.OnLeaving());
    EXPECT_EQ(Stored().defaultBar, "Press sheet");
}

TEST_F(ControlBarPage, TheDeleteKeyAsksOnceForSeveralBarsAndSparesTheSystemDefault)
{
    ControlBarView& page = Open();
    SelectRows(page, {2, 3});
    test::ExpectMessage(_("Do you want to delete the selected control bars?"), wxID_YES);
    Command(page, wxID_DELETE);
    EXPECT_THAT(Rows(page), ElementsAre("System Default", "Proof  (default)", "Customer logo"));
    EXPECT_FALSE(Stored().Find("Plain"));

    SelectRows(page, {0, 1});
    Command(page, wxID_DELETE); // the Delete button is off: nothing is asked
    EXPECT_EQ(Stored().bars.size(), 3u);
}

TEST_F(ControlBarPage, DeletingTheDefaultMarksTheSystemDefaultAndTheRowsStillNameTheirBars)
{
    ControlBarView& page = Open();
    SelectRows(page, {1, 3});
    test::ExpectMessage(_("Do you want to delete the selected control bars?"), wxID_YES);
    Command(page, ControlBarView::DeleteId);
    EXPECT_THAT(Rows(page), ElementsAre("System Default  (default)", "Press sheet", "Customer logo"));
    EXPECT_EQ(Stored().defaultBar, "Standard");

    SelectRows(page, {2});
    EXPECT_THAT(page.GetSelectedControlBars(), ElementsAre("Customer logo"));
    test::Click(&page, _("Make default"));
    EXPECT_THAT(Rows(page), ElementsAre("System Default", "Press sheet", "Customer logo  (default)"));
    test::ExpectMessage(_("Save changes?"), wxID_YES);
    EXPECT_TRUE(page.OnLeaving());
    EXPECT_EQ(Stored().defaultBar, "Customer logo");
}

TEST_F(ControlBarPage, ARefusedSaveIsToldAndTheListShowsTheServer)
{
    ControlBarView& page = Open();
    SelectRows(page, {3});
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
    test::ExpectMessage("could not be deleted");
    Command(page, ControlBarView::DeleteId);
    EXPECT_TRUE(Stored().Find("Plain"));
    EXPECT_EQ(Rows(page)[3], "Plain");
}

TEST_F(ControlBarPage, ThePageReadsItsBarsAtOnceWhileASaveWaitsForAnotherOperator)
{
    ControlBarView& page = Open();
    auto& manager = Server().Get<SimulatedControlBars>();
    test::HeldStore held(Server().File());
    // While the delete's save waits for the file, a timer of the window reads what the page fills and selects
    // from, and then the other operator lets go: a read that waited for the save would see the save give up.
    bool read = false;
    wxTimer reading;
    reading.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!held.IsHeld() || !std::ranges::count(Server().GetFaults().TakeChangeLog(), "SaveControlBars"))
            return;
        BarDetails details;
        read = manager.GetBarNames().Index("Proof") != wxNOT_FOUND && manager.GetBarInfo("Proof", details) == 0;
        held.LetGo();
    });
    reading.Start(20);
    SelectRows(page, {3});
    test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
    Command(page, ControlBarView::DeleteId);
    reading.Stop();
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_TRUE(read);
    EXPECT_FALSE(Stored().Find("Plain"));
    EXPECT_THAT(Rows(page), Not(Contains("Plain")));
}

TEST_F(ControlBarPage, ASaveWaitsForAnotherOperatorWithTheWindowAnsweringAndTellsWhenItGivesUp)
{
    ControlBarView& page = Open();
    SelectRows(page, {2});
    test::ExpectFileDialog({folder.Path()});
    Command(page, ControlBarView::ExportId);

    // The other operator lets go while the delete waits for the file, which a timer of the window sees.
    {
        test::HeldStore held(Server().File());
        const test::LetGoOnceAsked watch(held, Server().GetFaults(), "SaveControlBars");
        SelectRows(page, {2});
        test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
        Command(page, ControlBarView::DeleteId);
        EXPECT_TRUE(test::DialogsAreDone());
        EXPECT_TRUE(watch.LetGoWhileWaiting());
        EXPECT_FALSE(Stored().Find("Press sheet"));
    }

    // The lock outlasts the wait of the import's save.
    test::HeldStore held(Server().File());
    Server().SetBusyWait(std::chrono::milliseconds(100));
    test::ExpectFileDialog({folder.Path() / "Press sheet.cbar"});
    test::ExpectMessage("The imported control bars could not be saved. The server is busy with another operator.");
    Command(page, ControlBarView::ImportId);
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_FALSE(Stored().Find("Press sheet"));
    EXPECT_THAT(Rows(page), Not(testing::Contains("Press sheet")));
}

TEST_F(ControlBarPage, AFullDiskAndAReadOnlyFileAreEachToldAsTheReasonOfARefusedSave)
{
    ControlBarView& page = Open();
    const std::pair<ChangeFailure, const char*> cases[] = {
        {ChangeFailure::DiskFull, "could not be deleted. The server's disk is full."},
        {ChangeFailure::ReadOnly, "could not be deleted. The server's file is read-only."},
    };
    for (const auto& [failure, told] : cases)
    {
        SCOPED_TRACE(told);
        SelectRows(page, {3});
        Server().GetFaults().FailAtCommit(0, failure);
        test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
        test::ExpectMessage(told);
        Command(page, ControlBarView::DeleteId);
        EXPECT_TRUE(test::DialogsAreDone());
        EXPECT_TRUE(Stored().Find("Plain"));
        EXPECT_EQ(Rows(page)[3], "Plain");
    }
    // A refusal of the server's own tells no reason of the store's.
    SelectRows(page, {3});
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
    test::ExpectMessage("The control bar 'Plain' could not be deleted.");
    Command(page, ControlBarView::DeleteId);
    ASSERT_FALSE(test::Messages().empty());
    EXPECT_EQ(test::Messages().back().text, "The control bar 'Plain' could not be deleted.");
}

// The store fails as it commits, when the change has done its work: the page must give back what it took for
// saved, so that it shows, and saves later, what the server holds; and after a restart the same.
TEST_F(ControlBarPage, AChangeThatFailsAsItIsCommittedLeavesThePageWithWhatTheServerHolds)
{
    ControlBarView& page = Open();
    SelectRows(page, {1, 2});
    test::ExpectFileDialog({folder.Path()});
    Command(page, ControlBarView::ExportId);

    // Of three bars deleted, the second's save fails.
    SelectRows(page, {2, 3, 4});
    Server().GetFaults().FailAtCommit(1);
    test::ExpectMessage(_("Do you want to delete the selected control bars?"), wxID_YES);
    test::ExpectMessage("The control bar 'Plain' could not be deleted.\n\nDeleted before it: Press sheet.\n"
                        "Left as before: Customer logo.");
    Command(page, ControlBarView::DeleteId);
    const auto remaining = ElementsAre("System Default", "Proof  (default)", "Plain", "Customer logo");
    EXPECT_THAT(Rows(page), remaining);
    EXPECT_THAT(Stored().Names(), ElementsAre("Standard", "Proof", "Plain", "Customer logo"));

    // An import of two bars, one over a bar the server holds, with a new default waiting to be saved with it.
    SelectRows(page, {2});
    test::Click(&page, _("Make default"));
    Server().GetFaults().FailAtCommit();
    test::ExpectFileDialog({folder.Path() / "Proof.cbar", folder.Path() / "Press sheet.cbar"});
    test::ExpectMessage("already exists", wxID_YES);
    test::ExpectMessage(_("The imported control bars could not be saved."));
    Command(page, ControlBarView::ImportId);
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_THAT(Rows(page), remaining);

    // Another client's save of the revision that the failed one would have had is heard.
    Server().ChangeElsewhere([&](Store& store) {
        BarSet set = ReadBarSet(store, BarServerKind::Normal);
        set.bars.back().details.m_description = "changed elsewhere";
        ++set.revision;
        WriteBarSet(store, BarServerKind::Normal, set);
        return true;
    });
    BarDetails logo;
    ASSERT_TRUE(test::WaitUntil([&] {
        return Server().Get<::ControlBarManager>().GetBarInfo("Customer logo", logo) == 0 &&
               logo.m_description == "changed elsewhere";
    }));

    // The next save takes only what the operator does next.
    SelectRows(page, {2});
    test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
    Command(page, ControlBarView::DeleteId);
    const BarSet stored = Stored();
    EXPECT_THAT(stored.Names(), ElementsAre("Standard", "Proof", "Customer logo"));
    EXPECT_EQ(stored.defaultBar, "Proof");
    EXPECT_EQ(stored.bars.back().details.m_description, "changed elsewhere");

    Restart();
    EXPECT_THAT(Rows(Open()), ElementsAre("System Default", "Proof  (default)", "Customer logo"));
}

TEST_F(ControlBarPage, ANewBarIsStoredAsEnteredAndAnUntouchedEditStoresTheSame)
{
    ControlBarView& page = Open();
    const fs::path eps = folder.Path() / "strip.eps";
    ASSERT_TRUE(WriteWholeFile(eps, SampleEps("strip")));
    const fs::path notEps = folder.Path() / "not.eps";
    ASSERT_TRUE(WriteWholeFile(notEps, "hello"));

    test::ExpectDialog<NormalControlBarDefinitionDialog>([&](NormalControlBarDefinitionDialog& dialog) {
        test::Type(dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(NormalControlBarDefinitionDialog::NameId)),
                   "Mine");
        test::ExpectFileDialog({notEps});
        test::ExpectMessage(_("This file does not appear to be a valid EPS file."));
        test::ExpectFileDialog({eps});
        test::Choose(*dialog.FindWindow(NormalControlBarDefinitionDialog::EpsTypeId), _("Custom"));
        test::Choose(*dialog.FindWindow(3054), _("Point"));
        test::Click(*dialog.FindWindow(3044));
        int entries = 0;
        for (const wxCheckBox* entry : test::FindAll<wxCheckBox>(&dialog))
        {
            if (const auto* list = dynamic_cast<const wxScrolledWindow*>(entry->GetParent()))
            {
                ++entries;
                EXPECT_TRUE(wxRect(list->GetClientSize()).Contains(entry->GetRect()))
                    << "the display texts show whole: " << entry->GetLabel();
            }
        }
        EXPECT_GT(entries, 4);
        test::Screenshot(&dialog, "ControlBar-definition");
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    Command(page, ControlBarView::NewId);

    const BarSet bars = Stored();
    const StoredBar* mine = bars.Find("Mine");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->details.m_epsInfo.m_type, "CUSTOM");
    EXPECT_EQ(mine->details.m_epsInfo.m_fileName, "strip.eps");
    EXPECT_EQ(mine->details.m_epsInfo.m_location, "UPLEFT");
    EXPECT_EQ(mine->details.m_epsInfo.m_distanceUnit, "POINT");
    EXPECT_EQ(mine->details.m_epsInfo.m_horizontalDistance, "36");
    EXPECT_EQ(Rows(page).back(), "Mine");
    const Json::Value stored = JsonOfBar(*mine);

    Restart();
    ControlBarView& again = Open();
    SelectRows(again, {5});
    test::ExpectDialog<NormalControlBarDefinitionDialog>(
        [&](NormalControlBarDefinitionDialog& dialog) { test::Click(*dialog.FindWindow(wxID_OK)); });
    test::Click(&again, _("Edit..."));
    const BarSet after = Stored();
    ASSERT_TRUE(after.Find("Mine"));
    EXPECT_EQ(JsonOfBar(*after.Find("Mine")), stored);
}

TEST_F(ControlBarPage, ALegacyBarIsNamedAfterItsPage)
{
    ControlBarView& page = Open(SampleServer::Older);
    EXPECT_THAT(Rows(page), ElementsAre("System Default", "612x792", "842x1191", "1224x792"));
    test::ExpectDialog<LegacyControlBarDefinitionDialog>([&](LegacyControlBarDefinitionDialog& dialog) {
        auto fields = test::FindAll<wxTextCtrl>(&dialog);
        test::Type(*fields[0], "500");
        test::Type(*fields[1], "2000");
        test::ExpectMessage("greater than the largest size");
        test::Click(*dialog.FindWindow(wxID_OK));
        EXPECT_EQ(fields[1]->GetValue(), "1900");
        // Every display text shows whole, with nothing below it to scroll to.
        wxCheckListBox& texts = *test::FindAll<wxCheckListBox>(&dialog).at(0);
        EXPECT_GT(texts.GetCount(), 6U);
        EXPECT_LE(test::RowsPastListBox(texts), 0) << "the last display text, " << texts.GetString(texts.GetCount() - 1);
        test::Screenshot(&dialog, "ControlBar-legacy-definition");
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    Command(page, ControlBarView::NewId);
    EXPECT_TRUE(Stored(BarServerKind::Legacy).Find("500x1900"));
}

TEST_F(ControlBarPage, ExportedBarsComeBackWithEqualRecords)
{
    ControlBarView& page = Open();
    BarDetails slashed;
    ASSERT_EQ(Server().Get<::ControlBarManager>().GetBarInfo("Plain", slashed), 0);
    slashed.m_name = "A/B";
    Server().ChangeElsewhere([&](Store& store) {
        BarSet set = ReadBarSet(store, BarServerKind::Normal);
        StoredBar bar;
        bar.details = slashed;
        set.Put(bar);
        ++set.revision;
        WriteBarSet(store, BarServerKind::Normal, set);
        return true;
    });
    ASSERT_TRUE(test::WaitUntil([&] { return Rows(page).size() == 6; }));
    const BarSet before = Stored();
    ASSERT_TRUE(WriteWholeFile(folder.Path() / "Proof.cbar", "older"));

    SelectRows(page, {1, 2, 5});
    test::ExpectFileDialog({folder.Path()});
    test::ExpectMessage("already exists", wxID_NO);
    Command(page, ControlBarView::ExportId);
    EXPECT_EQ(ReadWholeFile(folder.Path() / "Proof.cbar"), "older");
    EXPECT_TRUE(fs::exists(folder.Path() / "Press sheet.cbar"));
    EXPECT_TRUE(fs::exists(folder.Path() / "A_B.cbar"));

    SelectRows(page, {2, 5});
    test::ExpectMessage(_("Do you want to delete the selected control bars?"), wxID_YES);
    Command(page, ControlBarView::DeleteId);
    ASSERT_TRUE(WriteWholeFile(folder.Path() / "corrupt.cbar", "ORVANE-CBAR 1\nnot json\n"));
    test::ExpectFileDialog({folder.Path() / "Press sheet.cbar", folder.Path() / "corrupt.cbar",
                            folder.Path() / "A_B.cbar"});
    test::ExpectMessage("The control bar file 'corrupt.cbar' is invalid.");
    Command(page, ControlBarView::ImportId);

    const BarSet after = Stored();
    for (const char* name : {"Press sheet", "A/B"})
    {
        ASSERT_TRUE(after.Find(name)) << name;
        EXPECT_EQ(JsonOfBar(*after.Find(name)), JsonOfBar(*before.Find(name))) << name;
    }
    EXPECT_EQ(Rows(page).size(), 6u);
}

TEST_F(ControlBarPage, AFileThatCannotBeReadIsToldWithItsReasonAndTheOthersAreImported)
{
    ControlBarView& page = Open();
    SelectRows(page, {2});
    test::ExpectFileDialog({folder.Path()});
    Command(page, ControlBarView::ExportId);
    ASSERT_TRUE(fs::exists(folder.Path() / "Press sheet.cbar"));
    SelectRows(page, {2});
    test::ExpectMessage(_("Do you want to delete the selected control bar?"), wxID_YES);
    Command(page, ControlBarView::DeleteId);
    ASSERT_FALSE(Stored().Find("Press sheet"));

    // A named pipe is refused at once, without waiting for a writer.
    const fs::path pipe = folder.Path() / "pipe.cbar";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    test::ExpectFileDialog({folder.Path() / "gone.cbar", pipe, folder.Path() / "Press sheet.cbar"});
    test::ExpectMessage("\"gone.cbar\" cannot be found.");
    test::ExpectMessage("\"pipe.cbar\" is not a file, so it cannot be read.");
    Command(page, ControlBarView::ImportId);
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_TRUE(Stored().Find("Press sheet"));
}

TEST_F(ControlBarPage, TheEditorDuplicatesABarAndThePageSelectsTheCopy)
{
    Server(SampleServer::Color).SetCapability("ControlBars", "Editor");
    ControlBarView& page = Open();
    SelectRows(page, {1});
    const fs::path settings = Installation::UserConfigDir().parent_path() / "VyrControlBar" / "ControlBarSettings.dat";
    std::string seen;
    wxTheApp->CallAfter([&] {
        const test::OtherProgram editor;
        EXPECT_THAT(editor.Arguments(), ElementsAre("--cbbwx", "800", "--cbbwy", "600", "--fileargs", settings.string()));
        EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        seen = ReadWholeFile(settings).value_or("");
        const auto text = Crypt::Read(wxString::FromUTF8(settings.string()));
        ASSERT_TRUE(text);
        const auto json = ParseJson(*text);
        ASSERT_TRUE(json);
        EXPECT_EQ((*json)["State"], "Duplicate");
        EXPECT_EQ((*json)["LoadCB"], "Coated");
        EXPECT_EQ((*json)["LoadCBDupName"], "Coated1");
        editor.PressReturn();
    });
    Command(page, ControlBarView::DuplicateId);

    EXPECT_THAT(seen, Not(HasSubstr("Coated")));
    EXPECT_FALSE(fs::exists(settings));
    ASSERT_TRUE(test::WaitUntil([&] { return Stored(BarServerKind::Editor).Find("Coated1") != nullptr; }));
    ASSERT_TRUE(test::WaitUntil([&] { return page.GetSelectedControlBars() == wxArrayString(1, "Coated1"); }));
    const BarSet bars = Stored(BarServerKind::Editor);
    EXPECT_EQ(bars.Find("Coated1")->details.m_colorBarFile, "coated.cbx");
}

TEST_F(ControlBarPage, ARevisedEpsFileOfTheSameNameIsSentAndADuplicateHasItsOwn)
{
    ControlBarView& page = Open();
    const fs::path revised = folder.Path() / "proof-strip.eps";
    ASSERT_TRUE(WriteWholeFile(revised, SampleEps("revised")));
    SelectRows(page, {1});
    test::ExpectDialog<NormalControlBarDefinitionDialog>([&](NormalControlBarDefinitionDialog& dialog) {
        test::Choose(*dialog.FindWindow(NormalControlBarDefinitionDialog::EpsTypeId), _("Standard"));
        test::ExpectFileDialog({revised});
        test::Choose(*dialog.FindWindow(NormalControlBarDefinitionDialog::EpsTypeId), _("Custom"));
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    test::Click(&page, _("Edit..."));
    EXPECT_EQ(Server().Data().GetBlob(EpsKey(BarServerKind::Normal, "Proof")), SampleEps("revised"));

    test::ExpectDialog<NormalControlBarDefinitionDialog>([&](NormalControlBarDefinitionDialog& dialog) {
        test::Type(dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(NormalControlBarDefinitionDialog::NameId)),
                   "Proof 2");
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    Command(page, ControlBarView::DuplicateId);
    const BarSet bars = Stored();
    ASSERT_TRUE(bars.Find("Proof 2"));
    EXPECT_EQ(bars.Find("Proof 2")->details.m_description, bars.Find("Proof")->details.m_description);
    EXPECT_EQ(Server().Data().GetBlob(EpsKey(BarServerKind::Normal, "Proof 2")), SampleEps("revised"));
}

TEST_F(ControlBarPage, AnOperatorCanViewAndExportAndNothingElse)
{
    ControlBarView& page = Open(SampleServer::Color, UserLevel::Operator);
    SelectRows(page, {2});
    for (int id : std::initializer_list<int>{ControlBarView::NewId, ControlBarView::DuplicateId,
                                             ControlBarView::DeleteId, ControlBarView::ImportId, BarInfoPanel::EditId,
                                             BarInfoPanel::MakeDefaultId})
        EXPECT_FALSE(page.FindWindow(id)->IsEnabled()) << id;
    EXPECT_TRUE(page.FindWindow(ControlBarView::ExportId)->IsEnabled());

    // The commands' keys and menus reach nothing either: no dialog opens, nothing is stored.
    const BarSet before = Stored();
    for (int id : std::initializer_list<int>{ControlBarView::NewId, ControlBarView::DuplicateId,
                                             ControlBarView::DeleteId, wxID_DELETE, ControlBarView::ImportId})
        Command(page, id);
    EXPECT_EQ(Stored().bars.size(), before.bars.size());

    test::ExpectFileDialog({folder.Path()});
    Command(page, ControlBarView::ExportId);
    EXPECT_TRUE(fs::exists(folder.Path() / "Press sheet.cbar"));
}

TEST_F(ControlBarPage, ADisconnectionEndsTheDefinitionAndTheImportAndStoresNothing)
{
    ControlBarView& page = Open();
    test::ExpectDialog<NormalControlBarDefinitionDialog>([&](NormalControlBarDefinitionDialog& dialog) {
        test::Type(dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(NormalControlBarDefinitionDialog::NameId)),
                   "Mine");
        DropConnection();
    });
    Command(page, ControlBarView::NewId);
    WaitForIdle();
    EXPECT_FALSE(Stored().Find("Mine"));

    ControlBarView& again = Open();
    const fs::path file = folder.Path() / "Plain.cbar";
    ASSERT_EQ(Server().Get<::ControlBarManager>().ExportControlBar(wxArrayString(1, "Plain"),
                                                                   wxArrayString(1, file.string())),
              0);
    const Json::Value before = JsonOfBar(*Stored().Find("Plain"));
    test::ExpectFileDialog({file});
    test::ExpectMessage("already exists", wxID_YES, [&] { DropConnection(); });
    Command(again, ControlBarView::ImportId);
    WaitForIdle();
    EXPECT_EQ(JsonOfBar(*Stored().Find("Plain")), before);
}

TEST_F(ControlBarPage, TheLegacyHelpPopsUpAndFactoryDefaultRefillsTheSystemDefault)
{
    ControlBarView& page = Open(SampleServer::Older);
    SelectRows(page, {0});
    test::ExpectDialog<LegacyControlBarDefinitionDialog>([&](LegacyControlBarDefinitionDialog& dialog) {
        const auto shownHelp = [] {
            std::vector<HelpDialog*> shown;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* help = dynamic_cast<HelpDialog*>(window); help && help->IsShown())
                    shown.push_back(help);
            return shown;
        };
        test::Click(*dialog.FindWindow(LegacyControlBarDefinitionDialog::PageHelpId));
        ASSERT_EQ(shownHelp().size(), 1u);
        EXPECT_THAT(test::TextOf(shownHelp()[0]), HasSubstr("system page size values"));
        test::Click(*dialog.FindWindow(LegacyControlBarDefinitionDialog::EpsHelpId));
        ASSERT_EQ(shownHelp().size(), 1u);
        EXPECT_THAT(test::TextOf(shownHelp()[0]), HasSubstr("personalized EPS file"));
        test::Screenshot(shownHelp()[0], "ControlBar-legacy-help");
        // A click elsewhere takes the pop-up's focus away.
        wxActivateEvent away(wxEVT_ACTIVATE, false);
        shownHelp()[0]->ProcessWindowEvent(away);
        EXPECT_TRUE(shownHelp().empty());

        const auto description = [&]() -> wxTextCtrl* {
            for (wxTextCtrl* field : test::FindAll<wxTextCtrl>(&dialog))
                if (field->GetValue().Contains("page size without a bar"))
                    return field;
            return nullptr;
        };
        ASSERT_TRUE(description());
        test::Click(*dialog.FindWindow(LegacyControlBarDefinitionDialog::FactoryDefaultId));
        EXPECT_FALSE(description());
        test::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    test::Click(&page, _("Edit..."));
}

TEST_F(ControlBarPage, OnAnOlderServerAnExistingSizeAsksAndAnEditedDistanceStaysOnThePage)
{
    ControlBarView& page = Open(SampleServer::Older);
    const size_t count = Stored(BarServerKind::Legacy).bars.size();
    test::ExpectDialog<LegacyControlBarDefinitionDialog>([&](LegacyControlBarDefinitionDialog& dialog) {
        auto fields = test::FindAll<wxTextCtrl>(&dialog);
        test::Type(*fields[0], "612");
        test::Type(*fields[1], "792");
        test::Type(*fields[2], "Letter, replaced");
        test::ExpectMessage("already exists", wxID_NO);
        test::Click(*dialog.FindWindow(wxID_OK)); // the dialog stays
        test::ExpectMessage("already exists", wxID_YES);
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    Command(page, ControlBarView::NewId);
    const BarSet replaced = Stored(BarServerKind::Legacy);
    EXPECT_EQ(replaced.bars.size(), count);
    ASSERT_TRUE(replaced.Find("612x792"));
    EXPECT_EQ(replaced.Find("612x792")->details.m_description, "Letter, replaced");

    SelectRows(page, {1});
    test::ExpectDialog<LegacyControlBarDefinitionDialog>([&](LegacyControlBarDefinitionDialog& dialog) {
        auto fields = test::FindAll<wxTextCtrl>(&dialog);
        EXPECT_EQ(fields[0]->GetValue(), "612");
        EXPECT_FALSE(fields[0]->IsEnabled());
        EXPECT_FALSE(fields[1]->IsEnabled());
        auto& horizontal = dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(LegacyDistanceGroup::HorizontalId));
        test::Choose(*dialog.FindWindow(LegacyDistanceGroup::UnitId), _("Inches"));
        test::Type(horizontal, "20");
        double inches = 0;
        ASSERT_TRUE(horizontal.GetValue().ToCDouble(&inches)) << horizontal.GetValue();
        EXPECT_NEAR(inches, 612.0 / 72, 0.01);
        test::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    test::Click(&page, _("Edit..."));
}

/// The other operator edits the bar "Proof" in their copy while ours is open on it: one value of it, by `edit`.
void EditProofElsewhere(test::OtherCopy& copy, const std::function<void(BarDetails&)>& edit,
                        std::ostream& confirmed)
{
    auto& bars = copy.Get<SimulatedControlBars>();
    BarDetails read;
    if (bars.GetBarInfo("Proof", read) != 0)
        return;
    BarDetails edited = read;
    edit(edited);
    if (bars.SetBarInfo(edited, read) == 0 && bars.SaveSession() == 0)
        confirmed << "edited\n";
}

constexpr auto OurCorner = "LOWRIGHT";
constexpr size_t OurCornerButton = 3;
constexpr auto TheirCorner = "LOWLEFT";
constexpr auto TheirEdge = "BOTTOM";

const test::OtherProcessWork moveProofText("move-proof-text", [](test::OtherCopy& copy, std::ostream& confirmed) {
    EditProofElsewhere(copy, [](BarDetails& bar) { bar.m_textInfo.m_location = TheirEdge; }, confirmed);
});
const test::OtherProcessWork moveProofBar("move-proof-bar", [](test::OtherCopy& copy, std::ostream& confirmed) {
    EditProofElsewhere(copy, [](BarDetails& bar) { bar.m_epsInfo.m_location = TheirCorner; }, confirmed);
});

const test::OtherProcessWork deleteProof("delete-proof", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& bars = copy.Get<SimulatedControlBars>();
    if (bars.DeleteControlBar("Proof") == 0 && bars.SaveSession() == 0)
        confirmed << "deleted\n";
});

class ControlBarEditOfTwoOperators : public ControlBarPage
{
protected:
    void SetUp() override
    {
        ControlBarPage::SetUp();
        page = &Open();
        read = Stored().Find("Proof")->details;
        for (const wxString& location : {read.m_epsInfo.m_location, read.m_textInfo.m_location})
            ASSERT_TRUE(location != OurCorner && location != TheirCorner && location != TheirEdge) << location;
    }

    /// Our operator puts Proof's colour bar in the lower right corner, while the other copy does its work; then
    /// OK. A refusal is told in a message that says `refusal`.
    void MoveProofWhile(const std::string& otherWork, const wxString& refusal = {})
    {
        SelectRows(*page, {1});
        ASSERT_EQ(page->GetSelectedControlBars(), wxArrayString(1, "Proof"));
        test::ExpectDialog<NormalControlBarDefinitionDialog>([&](NormalControlBarDefinitionDialog& dialog) {
            RunOtherCopy(otherWork);
            test::Click(*dialog.FindWindow(BarPlacementGroup::CornerIds.positions[OurCornerButton]));
            test::Click(*dialog.FindWindow(wxID_OK));
        });
        if (!refusal.empty())
            test::ExpectMessage(refusal);
        test::Click(page, _("Edit..."));
        ASSERT_TRUE(test::DialogsAreDone());
    }

    void RunOtherCopy(const std::string& work)
    {
        const pid_t other = test::StartOtherProcess(Server().File(), work, folder.Path() / "other");
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_EQ(ReadWholeFile(folder.Path() / "other"), work == "delete-proof" ? "deleted\n" : "edited\n")
            << ReadWholeFile(folder.Path() / "other.errors").value_or("");
    }

    ControlBarView* page = nullptr;
    BarDetails read;
};

TEST_F(ControlBarEditOfTwoOperators, EachKeepsTheValueThatTheOtherDidNotChange)
{
    MoveProofWhile("move-proof-text");

    const BarDetails stored = Stored().Find("Proof")->details;
    EXPECT_EQ(stored.m_epsInfo.m_location, OurCorner);
    EXPECT_EQ(stored.m_textInfo.m_location, TheirEdge);
    EXPECT_EQ(stored.m_description, read.m_description);
    EXPECT_TRUE(test::Messages().empty());
    // The pane shows the bar as the server merged it, with the other's place of the job information.
    std::vector<wxString> shown;
    for (const wxStaticText* text : test::FindAll<wxStaticText>(&test::Find<BarInfoPanel>(page)))
        shown.push_back(text->GetLabel());
    EXPECT_THAT(shown, Contains(TextLocationLabel(TheirEdge)));
    EXPECT_THAT(shown, Not(Contains(TextLocationLabel(read.m_textInfo.m_location))));
}

TEST_F(ControlBarEditOfTwoOperators, AnEditOfABarThatTheOtherDeletedSaysSoAndTheListShowsTheServer)
{
    MoveProofWhile("delete-proof", "'Proof' was deleted by another operator");

    EXPECT_FALSE(Stored().Find("Proof"));
    EXPECT_THAT(Rows(*page), Not(Contains("Proof")));
}

TEST_F(ControlBarEditOfTwoOperators, TheLaterOfTwoChangesOfOneValueIsRefusedAndTheServersBarShown)
{
    MoveProofWhile("move-proof-bar", "was changed by another operator");

    EXPECT_EQ(Stored().Find("Proof")->details.m_epsInfo.m_location, TheirCorner) << "the first change stays";
    BarDetails shown;
    ASSERT_EQ(Server().Get<ControlBarManager>().GetBarInfo("Proof", shown), 0);
    EXPECT_EQ(shown.m_epsInfo.m_location, TheirCorner) << "what the page now works from";
    test::Screenshot(page, "ControlBar-after-a-refused-edit");
    // A later edit starts from the server's bar, and is saved.
    test::ExpectDialog<NormalControlBarDefinitionDialog>([&](NormalControlBarDefinitionDialog& dialog) {
        test::Click(*dialog.FindWindow(BarPlacementGroup::CornerIds.positions[OurCornerButton]));
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    test::Click(page, _("Edit..."));
    EXPECT_EQ(Stored().Find("Proof")->details.m_epsInfo.m_location, OurCorner);
}

} // namespace
