/*
 * Drives the real backup and restore wizard through its buttons against a sample server, and
 * checks the pages, the summary, the files on disk and the server's stored documents. A test hands
 * a script to FromTools, FromFontsPage or an expected dialog, and the script runs while the wizard
 * is open. Dialogs that a click will bring are announced before that click. Helpers such as Backup
 * and Restore go from the opening to Finish, so a test can make a backup, change the server,
 * restore, and look at what came back. The summary's wording carries meaning: a category that went
 * well is listed as " Name", one that failed as " - Name".
 */
#include "UIPlugins/Backup/Wizard/BackupLibrary.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "UIPlugins/Backup/Wizard/LeftNavigationPanel.h"
#include "UIPlugins/Backup/Wizard/Pages/BackupCompletePage.h"
#include "UIPlugins/Backup/Wizard/Pages/BackupLocationPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ItemsPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ProgressPage.h"
#include "UIPlugins/Backup/Wizard/Pages/RestoreCompletePage.h"
#include "UIPlugins/Backup/Wizard/Pages/RestoreLocationPage.h"
#include "UIPlugins/Backup/Wizard/Pages/WelcomePage.h"
#include "UIPlugins/Backup/Wizard/Rules/RecentBackups.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupRun.h"
#include "server/managers/backup/RestoreJournal.h"
#include "controls/CNTreeListBox.h"
#include "controls/CheckBoxesPanel.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "support/Desktop.h"
#include "support/Environment.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>
#include <orvane/ui/QelLinkText.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

namespace
{

using Script = std::function<void(BackupRestoreWizard&)>;

/// The category of flag 512 as the bundle names it.
constexpr auto FontsCategory = "Fonts";

// Holds the steps that the tests share, from a single click up to a whole backup or restore. The
// static helpers need nothing but the open wizard; the others also use the connected server or the
// backup folder.
class BackupWizard : public test::AppTest
{
protected:
    /// Connects a server that is backed up by the wizard, not through its web page.
    HalvoServer& Open(int level = UserLevel::Administrator)
    {
        Server(SampleServer::Color).SetCapability(Capability::WebBackup, false);
        return Connect(SampleServer::Color, level);
    }

    // The folder where the tests put their backups. It is made on the first call, and later calls
    // find it there. Several tests count its files, so nothing but backups should be put there
    // unless a test expects it.
    fs::path Folder()
    {
        const fs::path folder = test::Home() / "Backups";
        create_directories(folder);
        return folder;
    }

    /// Runs the wizard from the Tools tile, with `script` while it is open.
    void FromTools(const Script& script)
    {
        // The script is registered before the click, since the click opens the wizard that the
        // script has to drive. WaitForIdle then lets the work that the wizard left behind finish
        // before the test looks at the result.
        test::ExpectDialog<BackupRestoreWizard>([script](BackupRestoreWizard& wizard) { script(wizard); });
        for (wxButton* button : test::FindAll<wxButton>(OpenPage("Tools")))
            if (button->GetToolTipText() == "Backup & Restore")
                test::Click(*button);
        WaitForIdle();
    }

    /// Runs the wizard as the Fonts page's buttons do.
    long FromFontsPage(int mode, const Script& script)
    {
        test::ExpectDialog<BackupRestoreWizard>([script](BackupRestoreWizard& wizard) { script(wizard); });
        // The request is sent directly instead of through the page's button, which gives the test
        // the answer to check.
        ZAZE_ReqObj request = NewRequest();
        request.SetInputParam("Mode", mode);
        request.SetInputParam("BackupItem", CheckBoxesPanel::PreselectMode);
        const long answer = request.SendRequest("DC_BackupAndRestore", "0");
        WaitForIdle();
        return answer;
    }

    // Waits until the current page is a Page and returns it. A wrong page is reported by its type
    // name, and the cast to a reference then throws, so the script does not go on with a page it
    // did not expect. Naming SummaryPage accepts the summary of a backup as well as that of a
    // restore. The reference holds no longer than the wizard's page does.
    template <class Page>
    static Page& Shown(BackupRestoreWizard& wizard)
    {
        EXPECT_TRUE(test::WaitUntil([&] { return dynamic_cast<Page*>(wizard.GetCurrentPage()) != nullptr; }))
            << typeid(Page).name();
        return dynamic_cast<Page&>(*wizard.GetCurrentPage());
    }

    /// Whether a button of that label is shown.
    static bool Offers(BackupRestoreWizard& wizard, const wxString& label)
    {
        return std::ranges::any_of(test::FindAll<wxButton>(&wizard),
                                   [&](const wxButton* button) { return button->GetLabel() == label; });
    }

    /// Clicks a row of the recent backups away from its toggle.
    static void PickRow(CNTreeListBox& list, int row)
    {
        const wxRect rect = list.GetItemRect(row);
        test::ClickAt(list, wxPoint(rect.GetRight() - 10, rect.GetTop() + 4));
        EXPECT_EQ(list.GetSelection(), row);
    }

    // Clicks without waiting for the page that follows. A script that reads the next page should
    // ask for it with Shown first.
    static void Next(BackupRestoreWizard& wizard) { test::Click(&wizard, "Next"); }
    static void Previous(BackupRestoreWizard& wizard) { test::Click(&wizard, "Previous"); }
    // Waits for the summary before it clicks, so it can follow directly on the step that starts a
    // run.
    static void Finish(BackupRestoreWizard& wizard)
    {
        Shown<SummaryPage>(wizard);
        test::Click(&wizard, "Finish");
    }

    // Looks into the first check box panel of the wizard, and at(0) throws if there is none. The
    // pointers belong to the page and are of use only while it exists.
    static std::vector<wxCheckBox*> TickedBoxes(BackupRestoreWizard& wizard)
    {
        std::vector<wxCheckBox*> ticked;
        for (wxCheckBox* box : test::FindAll<wxCheckBox>(test::FindAll<CheckBoxesPanel>(&wizard).at(0)))
            if (box->GetValue())
                ticked.push_back(box);
        return ticked;
    }
    static std::vector<wxString> LabelsOf(const std::vector<wxCheckBox*>& boxes)
    {
        std::vector<wxString> labels;
        for (const wxCheckBox* box : boxes)
            labels.push_back(box->GetLabel());
        return labels;
    }
    // Brings the box to the wanted state: a click toggles, so a box that is already right must be
    // left alone. Ticking "Select All" twice in a row therefore does not clear it.
    static void Tick(BackupRestoreWizard& wizard, const wxString& label, bool ticked = true)
    {
        wxCheckBox& box = test::Find<wxCheckBox>(&wizard, label);
        if (box.GetValue() != ticked)
            test::Click(box);
    }

    /// From the items page of a backup on: picks the folder and the name, and runs it to its summary.
    /// `beforeRun` says which dialogs the run will bring.
    void ToBackupSummary(BackupRestoreWizard& wizard, const wxString& name, const std::function<void()>& beforeRun = {})
    {
        Next(wizard);
        Shown<BackupLocationPage>(wizard);
        test::ExpectFileDialog({Folder()});
        test::Click(&wizard, "Browse...");
        // The second text field of the page is the one for the file name. It is typed after the
        // folder has been chosen.
        test::Type(*test::FindAll<wxTextCtrl>(&wizard).at(1), name);
        // The last moment before the run: messages announced here come after the folder dialog in
        // the order of expected dialogs, and before the click that can bring them.
        if (beforeRun)
            beforeRun();
        Next(wizard);
        Shown<BackupCompletePage>(wizard);
    }

    /// A whole backup from the Tools tile with the categories that `choose` ticks.
    void Backup(const wxString& name, const Script& choose = {})
    {
        // The script refers to this call's arguments, which works because FromTools does not
        // return before the wizard has been driven to its end. Without a choice of its own it
        // ticks everything.
        FromTools([&](BackupRestoreWizard& wizard) {
            Next(wizard);
            Shown<BackupRestoreItemsPage>(wizard);
            if (choose)
                choose(wizard);
            else
                Tick(wizard, "Select All");
            ToBackupSummary(wizard, name);
            Finish(wizard);
        });
    }

    /// From the restore location page: the file, then the categories that `choose` ticks, and on to the run.
    static void StartRestore(BackupRestoreWizard& wizard, const fs::path& file, const Script& choose = {})
    {
        // Stops right after the click that starts the run, so that a caller can watch the progress
        // page or announce what is to come. Without `choose` the boxes stay as the items page
        // ticked them.
        Shown<RestoreLocationPage>(wizard);
        test::ExpectFileDialog({file});
        test::Click(&wizard, "Browse...");
        Next(wizard);
        Shown<BackupRestoreItemsPage>(wizard);
        if (choose)
            choose(wizard);
        Next(wizard);
    }
    /// The same, to the summary.
    static void RestoreFile(BackupRestoreWizard& wizard, const fs::path& file, const Script& choose = {})
    {
        StartRestore(wizard, file, choose);
        Shown<RestoreCompletePage>(wizard);
    }

    // A whole restore from the Tools tile. `choose` runs on the items page and `atSummary` once
    // the run has ended but before Finish, which is the last moment the summary can be read.
    void Restore(const fs::path& file, const Script& choose = {}, const Script& atSummary = {})
    {
        FromTools([&](BackupRestoreWizard& wizard) {
            test::Click(&wizard, "Restore");
            Next(wizard);
            RestoreFile(wizard, file, choose);
            if (atSummary)
                atSummary(wizard);
            Finish(wizard);
        });
    }

    // Waits for the run to end, since it waits for the summary page, and returns the page's texts
    // one by one. Long sentences may hold line breaks where they were wrapped.
    static wxArrayString SummaryOf(BackupRestoreWizard& wizard) { return Shown<SummaryPage>(wizard).GetTexts(); }

    /// The list of the items page cuts no category: each is shown whole, or lies below what the list shows
    /// when the screen has too little room for all.
    static void ExpectEveryCategoryWhole(BackupRestoreWizard& wizard)
    {
        CheckBoxesPanel& list = *test::FindAll<CheckBoxesPanel>(&wizard).at(0);
        const wxRect shown(list.GetClientSize());
        // Whether the whole list fits without scrolling, judged by the least height that its sizer
        // asks for.
        const bool room = list.GetClientSize().y >= list.GetSizer()->GetMinSize().y;
        for (const wxCheckBox* box : test::FindAll<wxCheckBox>(&list))
        {
            // Without room, a box that begins at or below the last visible row is passed over.
            // With a client height of 100 the bottom is 99: a box at 120 is skipped, while one at
            // 90 that is 20 high is checked and fails, because it is cut.
            if (!box->IsShown() || (!room && box->GetRect().y >= shown.GetBottom()))
                continue;
            EXPECT_TRUE(shown.Contains(box->GetRect())) << box->GetLabel() << " at " << box->GetRect().y;
        }
    }

    wxArrayString RecentBackups()
    {
        // Inside this method the name before "::" is looked up among types and namespaces alone,
        // so it means the rules and not this method of the same name.
        return RecentBackups::Read(AppsUtils::GetInstance()->GetBackupListPreferenceDir() + "/" +
                                   RecentBackups::FileName);
    }

    static fs::path TemporaryFolder(BackupRestoreWizard& wizard)
    {
        return wizard.State().temporaryFolder.utf8_string();
    }

    // Asks the server's stored document and not a page, so the answer does not depend on what a
    // view has loaded. The PostScript list alone is searched.
    bool HasFont(const std::string& name)
    {
        const Json::Value fonts = Server().Data().Get("fonts");
        for (const Json::Value& font : fonts["PostScript"])
            if (font["Name"].asString() == name)
                return true;
        return false;
    }
    // The same for the size catalogue, by the name of a size.
    bool HasSize(const std::string& name)
    {
        const Json::Value catalog = Server().Data().Get("sizeCatalog");
        for (const Json::Value& size : catalog["sizes"])
            if (size["name"].asString() == name)
                return true;
        return false;
    }
    // Undoes part of the server's data so that a later restore has something to bring back. The
    // array is rebuilt without the entries of that name; a name that is not there leaves the list
    // as it was. A failed assertion ends this helper but not the test that called it.
    void RemoveFromList(const std::string& key, const char* list, const char* field, const std::string& name)
    {
        ASSERT_TRUE(Server().Edit(key, [&](Json::Value& document) {
            Json::Value kept(Json::arrayValue);
            for (const Json::Value& entry : document[list])
                if (entry[field].asString() != name)
                    kept.append(entry);
            document[list] = kept;
        }));
    }
};

// The same fixture, run once for each way in which the server can refuse a change.
class BackupWizardWithParam : public BackupWizard, public testing::WithParamInterface<test::Refusal>
{
};

TEST_F(BackupWizard, AFullBackupFromTheToolsTileEndsWithTheFileAndALinkToItsFolder)
{
    Open();
    // The date as the location page writes it, to be looked for in the name field, in the link and
    // in the name of the file on disk.
    const wxString datePart = BackupLocationPage::GetCustomDateFormat();
    // Slows the run down so that the progress page can be looked at while it works.
    Server().SetCapability("BackupDelay", 20);
    FromTools([&](BackupRestoreWizard& wizard) {
        // A reference to the wizard's own steps: the checks further down read the states as they
        // change from page to page, without asking for the list again.
        const auto& steps = wizard.GetStepList().GetSteps();
        ASSERT_EQ(steps.size(), 5U);
        EXPECT_EQ(steps[0].label, "Welcome");
        EXPECT_EQ(steps[0].state, SummaryInfo::State::Current);
        EXPECT_EQ(steps[0].font.GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(steps[1].font.GetWeight(), wxFONTWEIGHT_NORMAL);
        test::Screenshot(&wizard, "backup-welcome");
        Next(wizard);

        Shown<BackupRestoreItemsPage>(wizard);
        EXPECT_EQ(steps[0].state, SummaryInfo::State::Visited);
        EXPECT_EQ(steps[1].state, SummaryInfo::State::Current);
        EXPECT_FALSE(test::Find<wxButton>(&wizard, "Next").IsEnabled()) << "nothing is ticked yet";
        Tick(wizard, "Select All");
        EXPECT_TRUE(test::Find<wxButton>(&wizard, "Next").IsEnabled());
        ExpectEveryCategoryWhole(wizard);
        test::Screenshot(&wizard, "backup-items");
        Next(wizard);

        Shown<BackupLocationPage>(wizard);
        EXPECT_FALSE(test::Find<wxButton>(&wizard, "Next").IsEnabled()) << "no folder yet";
        test::ExpectFileDialog({Folder()});
        test::Click(&wizard, "Browse...");
        test::Click(&wizard, "Add Date to the file name");
        wxTextCtrl& name = *test::FindAll<wxTextCtrl>(&wizard).at(1);
        EXPECT_THAT(name.GetValue().utf8_string(), HasSubstr(datePart.utf8_string()));
        // The text must fit into its field: a width below that of the text would cut off the
        // folder or the dated name.
        for (const wxTextCtrl* field : test::FindAll<wxTextCtrl>(&wizard))
            EXPECT_GE(field->GetClientSize().x, field->GetTextExtent(field->GetValue()).x) << field->GetValue();
        test::Screenshot(&wizard, "backup-location");
        Next(wizard);

        auto& progress = Shown<BackupRestoreProgressPage>(wizard);
        EXPECT_EQ(steps[3].state, SummaryInfo::State::Current);
        EXPECT_FALSE(Offers(wizard, "Next"));
        EXPECT_FALSE(Offers(wizard, "Previous"));
        // A run that ends between two looks hides the page before a percentage was seen. Without
        // the second condition that would count as a timeout.
        ASSERT_TRUE(test::WaitUntil([&] { return progress.GetShownPercent() > 0 || !progress.IsShown(); }));
        test::Screenshot(&wizard, "backup-progress");
        // The list of the client's folders exists while the backup runs, and has to be gone again
        // by the time of the summary, as checked below.
        EXPECT_TRUE(fs::exists(TemporaryFolder(wizard) / "BackupRestore.xml")) << "the client's folders are listed";

        auto& summary = Shown<BackupCompletePage>(wizard);
        const wxArrayString texts = summary.GetTexts();
        EXPECT_THAT(texts, Contains("Successfully backed up:"));
        EXPECT_THAT(texts, Contains(" Fonts"));
        EXPECT_THAT(texts, Contains(" Profiles"));
        // A warning would mean that a category had failed, which the two names above alone would
        // not show.
        EXPECT_THAT(texts, Not(Contains("Warning:")));
        auto& link = test::Find<QelLinkText>(&summary);
        EXPECT_THAT(link.GetLabel().utf8_string(), HasSubstr(datePart.utf8_string()));
        EXPECT_EQ(link.GetURL(), FileUrlOf(Folder().string()));
        EXPECT_FALSE(fs::exists(TemporaryFolder(wizard) / "BackupRestore.xml"));
        test::Screenshot(&wizard, "backup-summary");
        Finish(wizard);
    });

    // Counted after the wizard has closed, so that a working file left beside the backup would
    // show up as a second entry.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(Folder()))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1U) << "nothing but the backup file";
    EXPECT_EQ(files[0].extension(), ".hvb");
    EXPECT_THAT(files[0].filename().string(), HasSubstr(datePart.utf8_string()));
    EXPECT_THAT(RecentBackups(), ElementsAre(files[0].string()));
}

TEST_F(BackupWizard, ARestoreBringsBackOnlyTheTickedCategoriesAndThenEverything)
{
    Open();
    const fs::path preferences = AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string();
    create_directories(preferences);
    // A file of the client's own, to show that a full backup covers the client as well as the
    // server.
    ASSERT_TRUE(WriteWholeFile(preferences / "mine.json", "{}"));
    Backup("site.hvb");
    const fs::path file = Folder() / "site.hvb";
    ASSERT_TRUE(fs::exists(file));

    // Takes a font, a size and the client's file away after the backup. The first restore may
    // bring back the font alone; the second, with everything ticked, brings the other two.
    RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
    RemoveFromList("sizeCatalog", "sizes", "name", "Statement");
    fs::remove(preferences / "mine.json");
    ASSERT_FALSE(HasFont("Quill Mono"));

    Restore(file, [&](BackupRestoreWizard& wizard) {
        EXPECT_TRUE(test::Find<wxCheckBox>(&wizard, "Select All").GetValue()) << "a restore starts with all";
        test::Screenshot(&wizard, "restore-items");
        // Clears the boxes that a restore starts with. With none ticked the wizard does not let
        // the operator go on.
        Tick(wizard, "Select All", false);
        EXPECT_FALSE(test::Find<wxButton>(&wizard, "Next").IsEnabled());
        Tick(wizard, FontsCategory);
    });
    EXPECT_TRUE(HasFont("Quill Mono"));
    // The size is in the backup too, so its absence here shows that an unticked category was not
    // written.
    EXPECT_FALSE(HasSize("Statement"));

    Restore(file, [&](BackupRestoreWizard& wizard) {
        Shown<BackupRestoreItemsPage>(wizard);
        EXPECT_THAT(LabelsOf(TickedBoxes(wizard)), Contains("Paper and Size Catalogs"));
    });
    EXPECT_TRUE(HasSize("Statement"));
    EXPECT_TRUE(fs::exists(preferences / "mine.json")) << "the client's own preferences";
}

/// Whether the page shows a text of that label.
bool Says(wxWindow& page, const wxString& label)
{
    // Compares the whole label, so a text that merely contains the words does not count.
    return std::ranges::any_of(test::FindAll<wxStaticText>(&page),
                               [&](const wxStaticText* text) { return text->GetLabel() == label; });
}

TEST_F(BackupWizard, ARestoreThatWaitsForAnotherRestoreOfTheServerSaysSoUntilItRuns)
{
    Open();
    Backup("site.hvb");
    RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
    const auto waiting = "Waiting for another restore of this server to end...";
    // Another copy of the program restores the server meanwhile.
    std::optional<RestoreTurn> other(std::in_place, Server().File());
    ASSERT_TRUE(other->Take());
    // Slow enough that the restore is seen under way once it has its turn.
    Server().SetCapability("BackupDelay", 20);
    FromTools([&](BackupRestoreWizard& wizard) {
        test::Click(&wizard, "Restore");
        Next(wizard);
        StartRestore(wizard, Folder() / "site.hvb");
        auto& progress = Shown<BackupRestoreProgressPage>(wizard);
        ASSERT_TRUE(test::WaitUntil([&] { return Says(progress, waiting); }));
        // A restore that waits has not begun, so its progress must still stand at nothing.
        EXPECT_EQ(progress.GetShownPercent(), 0);
        test::Screenshot(&wizard, "restore-waiting");

        // Gives the turn back. The waiting restore may now run, and its text must change without a
        // click.
        other.reset();
        ASSERT_TRUE(test::WaitUntil([&] { return !Says(progress, waiting); }));
        // By the time of this look the restore may already have ended, in which case the page is
        // hidden and its text no longer counts.
        EXPECT_TRUE(Says(progress, "Restoring...") || !progress.IsShown());
        EXPECT_THAT(SummaryOf(wizard), Contains("Successfully restored:"));
        Finish(wizard);
    });
    EXPECT_TRUE(HasFont("Quill Mono"));
}

TEST_F(BackupWizard, TheRestoreSummaryListsWhatCameBackAndAsksForAReboot)
{
    Open();
    Backup("site.hvb");
    // Leaves the boxes alone, so the restore covers everything in the file.
    FromTools([&](BackupRestoreWizard& wizard) {
        test::Click(&wizard, "Restore");
        test::Screenshot(&wizard, "restore-welcome");
        Next(wizard);
        RestoreFile(wizard, Folder() / "site.hvb");
        const wxArrayString texts = SummaryOf(wizard);
        EXPECT_THAT(texts, Contains("Successfully restored:"));
        EXPECT_THAT(texts, Contains(" Fonts"));
        EXPECT_THAT(texts, Contains("Please reboot the Halvo to complete the restore process."));
        test::Screenshot(&wizard, "restore-summary");
        Finish(wizard);
    });
}

TEST_F(BackupWizard, ARefusedCategoryIsNamedWithItsReasonAndTheOthersAreRestored)
{
    Open();
    Backup("site.hvb");
    // The same backup, with a size catalogue that no server can read.
    const fs::path crafted = Folder() / "crafted.hvb";
    {
        // The block closes the reader and the writer before the wizard opens the new file. Every
        // entry is copied with its kind, category and path, and the size catalogue alone gets a
        // text that breaks off after the opening bracket. The header is carried over as it is.
        const BackupReader reader(Folder() / "site.hvb");
        BackupWriter writer(crafted);
        for (const BackupEntry& entry : reader.Entries())
            ASSERT_TRUE(writer.Add(entry.kind, entry.category, entry.path,
                                   entry.path == "sizeCatalog" ? "{\"sizes\": [" : *reader.Read(entry)));
        ASSERT_TRUE(writer.Commit(reader.Header()));
    }
    // Both are removed, so each restored category would show. In the end the font is back and the
    // size is not, although both categories had been ticked.
    RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
    RemoveFromList("sizeCatalog", "sizes", "name", "Statement");

    Restore(crafted,
            [&](BackupRestoreWizard& wizard) {
                Tick(wizard, "Select All", false);
                Tick(wizard, FontsCategory);
                Tick(wizard, "Paper and Size Catalogs");
            },
            [&](BackupRestoreWizard& wizard) {
                const wxArrayString texts = SummaryOf(wizard);
                EXPECT_THAT(texts, Contains(" Fonts"));
                // The dash marks a failed category. The sentence checked next repeats the
                // category's name, followed by the reason.
                EXPECT_THAT(texts, Contains(" - Paper and Size Catalogs"));
                EXPECT_THAT(texts, Contains(HasSubstr("Paper and Size Catalogs: \"sizeCatalog\" is not a")));
                test::Screenshot(&wizard, "restore-summary-refused");
            });
    EXPECT_TRUE(HasFont("Quill Mono"));
    EXPECT_FALSE(HasSize("Statement"));
}

// Another model's backup: the wizard offers only what both servers have, and the summary tells what it left out.
TEST_F(BackupWizard, AnotherModelsBackupOffersWhatBothHaveAndTheSummaryTellsWhatWasLeftOut)
{
    HalvoServer& server = Open();
    const fs::path file = Folder() / "basalt.hvb";
    // Makes the file without a wizard, straight from the data of a second sample server that is
    // not the connected one. The mask sets one bit for each category: with a count of 3 it would
    // be (1 << 3) - 1 = 7, that is bits 0 to 2. The last callback ignores its delay, so the run is
    // not slowed down.
    BackupRun::Run(Server(SampleServer::Monochrome),
                   {true, (1u << BackupBundle::CategoryCount) - 1, file, UserLevel::Administrator}, {},
                   [](std::chrono::milliseconds) { return true; });
    const std::optional<std::string> spotColors = server.Data().GetBlob("spotColors");
    const std::optional<std::string> factorySizes = server.Data().GetBlob("sizeCatalog.factory");
    // Without this, two absent values would compare as equal at the end and prove nothing about
    // the spot colours having been kept.
    ASSERT_TRUE(spotColors);

    Restore(file,
            [&](BackupRestoreWizard& wizard) {
                // What a restore offers is ticked from the start, so the ticked labels tell which
                // categories the wizard took from this file.
                const std::vector<wxString> offered = LabelsOf(TickedBoxes(wizard));
                EXPECT_THAT(offered, Not(Contains("Spot Colors")));
                EXPECT_THAT(offered, Not(Contains("Control Bars")));
                EXPECT_THAT(offered, Contains(FontsCategory));
            },
            [&](BackupRestoreWizard& wizard) {
                const wxArrayString texts = SummaryOf(wizard);
                EXPECT_THAT(texts, Not(Contains(" Spot Colors")));
                EXPECT_THAT(texts, Contains("Left out:"));
                // The sentences are wrapped to the page.
                wxString read = wxJoin(texts, ' ', '\0');
                read.Replace("\n", " ");
                EXPECT_THAT(read.utf8_string(), HasSubstr("Spot Colors: Basalt has no spot colours; this server keeps its own."));
                EXPECT_THAT(read.utf8_string(), HasSubstr("Paper and Size Catalogs: The factory size catalogue"));
                test::Screenshot(&wizard, "restore-summary-left-out");
            });
    // Compares the stored bytes with those taken before the restore, for the category that was not
    // offered as well as for the part that was left out of one that was.
    EXPECT_EQ(server.Data().GetBlob("spotColors"), spotColors);
    EXPECT_EQ(server.Data().GetBlob("sizeCatalog.factory"), factorySizes);
}

/// Bundles whose entries say of themselves what the server does not keep: the wizard reaches its summary, which
/// names the refused category with its reason, the other is restored, and the pages open on what the server holds.
TEST_F(BackupWizard, ABundleThatMisnamesItsEntriesEndsOnTheSummaryAndThePagesOpen)
{
    Open();
    Backup("site.hvb");
    // One way to craft the file. `write` is called for each entry of a good backup, with the bytes
    // held there, and decides what goes into the crafted one; `refused` and `reason` are what the
    // summary must then say.
    struct Case
    {
        const char* name;
        const char* refused;
        const char* reason;
        std::function<void(BackupWriter&, const BackupEntry&, const std::string&)> write;
    };
    // Builds a `write` that stores the entry of `key` as a plain file with the given bytes, and
    // copies the others as they are. The captures are by value because the function outlives this
    // call.
    const auto asFile = [](const char* key, std::string bytes) {
        return [=](BackupWriter& writer, const BackupEntry& entry, const std::string& held) {
            const bool crafted = entry.path == key;
            ASSERT_TRUE(writer.Add(crafted ? BackupEntryKind::Blob : entry.kind, entry.category, entry.path,
                                   crafted ? bytes : held));
        };
    };
    // The binary bytes are given with a length, because a null character comes first and would end
    // an ordinary text at once.
    const Case cases[] = {
        {"a size catalog held as a file that is no JSON", "Paper and Size Catalogs",
         "\"sizeCatalog\" is held as a file, but the server keeps a document there.",
         asFile("sizeCatalog", "not json at all")},
        {"a font list held as a file of binary bytes", FontsCategory,
         "\"fonts\" is held as a file, but the server keeps a document there.",
         asFile("fonts", std::string("\0\x89PNG\r\n\x1a\n\xff", 9))},
        {"a size catalog twice", "Paper and Size Catalogs", "\"sizeCatalog\" is in the backup file twice.",
         [](BackupWriter& writer, const BackupEntry& entry, const std::string& held) {
             // The entry is written as it was held and, for the size catalogue, followed by a
             // second one under the same path. That one lists no sizes, so if it won, the
             // catalogue would end up empty.
             ASSERT_TRUE(writer.Add(entry.kind, entry.category, entry.path, held));
             if (entry.path == "sizeCatalog")
             {
                 ASSERT_TRUE(writer.Add(entry.kind, entry.category, entry.path, R"({"sizes": []})"));
             }
         }},
    };
    for (const Case& c : cases)
    {
        // Names the case in each failure below, as the three share the same checks.
        SCOPED_TRACE(c.name);
        const fs::path crafted = Folder() / "crafted.hvb";
        // Clears away the file of the case before. In the first round there is none, which is no
        // error.
        fs::remove(crafted);
        {
            const BackupReader reader(Folder() / "site.hvb");
            BackupWriter writer(crafted);
            for (const BackupEntry& entry : reader.Entries())
                c.write(writer, entry, *reader.Read(entry));
            ASSERT_TRUE(writer.Commit(reader.Header()));
        }
        RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
        RemoveFromList("sizeCatalog", "sizes", "name", "Statement");
        // Taken after the two removals: a refused category has to keep exactly this state, without
        // the removed entry.
        const std::string fonts = *Server().Data().GetBlob("fonts");
        const std::string sizes = *Server().Data().GetBlob("sizeCatalog");
        // One side is made a string so that the texts are compared and not the addresses of two
        // literals.
        const bool fontsRefused = c.refused == std::string(FontsCategory);

        Restore(crafted,
                [&](BackupRestoreWizard& wizard) {
                    Tick(wizard, "Select All", false);
                    Tick(wizard, FontsCategory);
                    Tick(wizard, "Paper and Size Catalogs");
                },
                [&](BackupRestoreWizard& wizard) {
                    const wxArrayString texts = SummaryOf(wizard);
                    EXPECT_THAT(texts, Contains(wxString(" - ") + c.refused));
                    EXPECT_THAT(texts, Contains(wxString(" ") + (fontsRefused ? "Paper and Size Catalogs" : FontsCategory)));
                    // The reason is wrapped to the page's width.
                    wxString all = wxJoin(texts, ' ', 0);
                    all.Replace("\n", " ");
                    EXPECT_THAT(all.utf8_string(), HasSubstr(std::string(c.refused) + ": " + c.reason));
                    test::Screenshot(&wizard, "restore-summary-misnamed");
                });
        // Neither key may have turned into a plain file, whichever of the two was refused.
        EXPECT_TRUE(Server().Data().IsDocument("fonts") && Server().Data().IsDocument("sizeCatalog"));
        // The refused category still has the bytes from before the restore, and the other one has
        // its removed entry back. Both are checked in every case, so a restore that wrote nothing
        // at all would fail too.
        if (fontsRefused)
        {
            EXPECT_EQ(*Server().Data().GetBlob("fonts"), fonts);
            EXPECT_TRUE(HasSize("Statement"));
        }
        else
        {
            EXPECT_EQ(*Server().Data().GetBlob("sizeCatalog"), sizes);
            EXPECT_TRUE(HasFont("Quill Mono"));
        }
        // Opening the pages shows that what is stored can still be read by the views that use it.
        for (const char* page : {"Size Catalog", "Fonts"})
            EXPECT_TRUE(OpenPage<AbstractFeatureView>(page).IsInitialized()) << page;
    }
}

TEST_F(BackupWizard, TheRecentBackupsAreTheNewestFiveAndTheChosenSourceIsRestored)
{
    Open();
    // Adds a size whose name carries the backup's number. It tells afterwards which file a restore
    // has read.
    const auto mark = [&](int backup) {
        ASSERT_TRUE(Server().Edit("sizeCatalog", [&](Json::Value& document) {
            Json::Value size;
            size["name"] = "Marker " + std::to_string(backup);
            size["size"] = "200 200";
            size["feedEdge"] = "LongEdge";
            size["published"] = true;
            size["custom"] = true;
            document["sizes"].append(size);
        }));
    };
    for (int backup = 1; backup <= 6; ++backup)
    {
        // Takes away the marker of the round before, so each backup holds its own marker alone:
        // backup3.hvb has "Marker 3" and no other. In the first round "Marker 0" does not exist
        // and nothing is removed.
        RemoveFromList("sizeCatalog", "sizes", "name", "Marker " + std::to_string(backup - 1));
        mark(backup);
        Backup(wxString::Format("backup%d.hvb", backup));
    }
    // Six were made and the first was pushed out, which leaves backup2 to backup6. With backup4
    // deleted next, the page has 6, 5, 3 and 2 to show, the newest first.
    ASSERT_EQ(RecentBackups().size(), 5U);
    fs::remove(Folder() / "backup4.hvb");

    FromTools([&](BackupRestoreWizard& wizard) {
        test::Click(&wizard, "Restore");
        Next(wizard);
        Shown<RestoreLocationPage>(wizard);
        test::Click(&wizard, "From a recent backup");
        auto& list = test::Find<CNTreeListBox>(&wizard);
        ASSERT_EQ(list.GetItemCount(), 4U) << "a deleted file is left out";
        EXPECT_EQ(list.GetItem(0)->m_parentTexts[0], "backup6");
        EXPECT_EQ(list.GetItem(1)->m_parentTexts[0], "backup5");
        EXPECT_THAT(list.GetItem(0)->m_parentTexts[1].utf8_string(), HasSubstr("Total items: 11"));
        EXPECT_THAT(list.GetItem(0)->m_childTexts, Contains(FontsCategory));
        test::Screenshot(&wizard, "restore-location");

        // Chooses backup5 and goes on to its items, then comes back. That leaves a recent choice
        // behind, which the browsed file must override.
        PickRow(list, 1);
        Next(wizard);
        Shown<BackupRestoreItemsPage>(wizard);
        Previous(wizard);
        Shown<RestoreLocationPage>(wizard);
        test::Click(&wizard, "From a specific location");
        EXPECT_FALSE(test::Find<wxButton>(&wizard, "Next").IsEnabled()) << "no file chosen yet";
        // backup1 is no longer among the recent ones, so it can be reached by browsing alone. The
        // server holds "Marker 6" until then, and "Marker 1" can come from this file only.
        RestoreFile(wizard, Folder() / "backup1.hvb");
        Finish(wizard);
    });
    EXPECT_TRUE(HasSize("Marker 1")) << "the browsed file, not the recent one";
    EXPECT_FALSE(HasSize("Marker 5"));

    FromTools([&](BackupRestoreWizard& wizard) {
        test::Click(&wizard, "Restore");
        Next(wizard);
        Shown<RestoreLocationPage>(wizard);
        test::Click(&wizard, "From a recent backup");
        auto& list = test::Find<CNTreeListBox>(&wizard);
        // Row 1 is still backup5: neither the restore of backup1 nor the choice given up before
        // has changed the order.
        PickRow(list, 1);
        Next(wizard);
        Next(wizard);
        Finish(wizard);
    });
    EXPECT_TRUE(HasSize("Marker 5")) << "the second entry";
}

TEST_F(BackupWizard, ACancelInMidRunLeavesTheOlderFileAndRecordsNothing)
{
    Open();
    Backup("site.hvb");
    const fs::path file = Folder() / "site.hvb";
    // The bytes of the earlier backup, and below the recent list, as they were before the run that
    // is going to be cancelled.
    const std::string older = *ReadWholeFile(file);
    const auto recent = RecentBackups();

    // Slow enough that the cancel is seen under way.
    Server().SetCapability("BackupDelay", 400);
    FromTools([&](BackupRestoreWizard& wizard) {
        Next(wizard);
        Shown<BackupRestoreItemsPage>(wizard);
        Tick(wizard, "Select All");
        Next(wizard);
        Shown<BackupLocationPage>(wizard);
        test::ExpectFileDialog({Folder()});
        test::Click(&wizard, "Browse...");
        test::Type(*test::FindAll<wxTextCtrl>(&wizard).at(1), "site.hvb");
        // The name is taken by the first backup, so the wizard asks before it goes on. Saying yes
        // allows the replacement but must not yet destroy the older file.
        test::ExpectMessage("already exists.\nDo you want to replace it?", wxID_YES);
        Next(wizard);
        auto& progress = Shown<BackupRestoreProgressPage>(wizard);
        // Waits for real progress, so that the cancel meets a run under way and not one that has
        // yet to begin.
        ASSERT_TRUE(test::WaitUntil([&] { return progress.GetShownPercent() > 0; }));
        test::ExpectMessage("Do you want to cancel?", wxID_YES);
        test::Click(&wizard, "Cancel");
        // Once the operator has confirmed, the button is disabled, so the same run cannot be
        // cancelled a second time while it winds down.
        EXPECT_FALSE(test::Find<wxButton>(&wizard, "Cancel").IsEnabled());
        ASSERT_TRUE(test::WaitUntil([&] { return progress.IsCanceling(); }));
        test::Screenshot(&wizard, "backup-canceling");
        EXPECT_THAT(SummaryOf(wizard), ElementsAre("Backup Cancelled."));
        const auto& steps = wizard.GetStepList().GetSteps();
        EXPECT_EQ(steps[3].label, "Process");
        EXPECT_EQ(steps[3].state, SummaryInfo::State::Pending) << "a cancelled run did not do its work";
        EXPECT_EQ(steps[2].state, SummaryInfo::State::Visited);
        test::Screenshot(&wizard, "backup-cancelled");
        Finish(wizard);
    });
    EXPECT_EQ(*ReadWholeFile(file), older);
    // One entry means that the older backup is there and that the cancelled run left no partial
    // file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
    EXPECT_EQ(RecentBackups(), recent);
}

TEST_F(BackupWizard, ClosingOrLosingTheServerInMidRunEndsTheWizardAndItOpensAgain)
{
    Open();
    Server().SetCapability("BackupDelay", 100);
    // Goes from the welcome page into a running backup. The return type is spelled out because a
    // lambda would otherwise return the page by value, and a window cannot be copied.
    const auto toProgress = [&](BackupRestoreWizard& wizard, const char* name) -> BackupRestoreProgressPage& {
        Next(wizard);
        Shown<BackupRestoreItemsPage>(wizard);
        Tick(wizard, "Select All");
        Next(wizard);
        Shown<BackupLocationPage>(wizard);
        test::ExpectFileDialog({Folder()});
        test::Click(&wizard, "Browse...");
        test::Type(*test::FindAll<wxTextCtrl>(&wizard).at(1), name);
        Next(wizard);
        auto& progress = Shown<BackupRestoreProgressPage>(wizard);
        EXPECT_TRUE(test::WaitUntil([&] { return progress.GetShownPercent() > 0; }));
        return progress;
    };
    FromTools([&](BackupRestoreWizard& wizard) {
        toProgress(wizard, "closed.hvb");
        // Closing the window in mid-run asks first. The wizard has to end after the yes, without
        // its summary having been reached.
        test::ExpectMessage("Do you want to close?", wxID_YES);
        wizard.Close();
    });
    FromTools([&](BackupRestoreWizard& wizard) {
        toProgress(wizard, "dropped.hvb");
        // Here no question is announced: losing the server ends the wizard by itself.
        DropConnection();
    });
    // Neither run was finished, so neither may leave a file or an entry in the recent list.
    EXPECT_TRUE(fs::is_empty(Folder()));
    EXPECT_TRUE(RecentBackups().empty());

    // Connects again after the drop and takes the slowness away. The full backup that follows
    // shows that the two broken runs left nothing behind that blocks the next one.
    Open();
    Server().SetCapability("BackupDelay", 0);
    Backup("again.hvb");
    EXPECT_TRUE(fs::exists(Folder() / "again.hvb"));
}

TEST_F(BackupWizard, AForeignFileIsRefusedAndTheLocationPageIsShownAgain)
{
    Open();
    // The name has the right extension, so the browse accepts it and the content alone gives it
    // away.
    ASSERT_TRUE(WriteWholeFile(Folder() / "foreign.hvb", "not a backup of ours"));
    FromTools([&](BackupRestoreWizard& wizard) {
        test::Click(&wizard, "Restore");
        Next(wizard);
        Shown<RestoreLocationPage>(wizard);
        test::ExpectFileDialog({Folder() / "foreign.hvb"});
        test::Click(&wizard, "Browse...");
        test::ExpectMessage("The backup file selected is not compatible with this server");
        Next(wizard);
        // The wizard stays on the second step, with its state put back: no categories are taken
        // from the refused file, and the operator can still go back or cancel.
        Shown<RestoreLocationPage>(wizard);
        EXPECT_TRUE(wizard.GetCurrentPage()->IsShown());
        EXPECT_EQ(wizard.GetStepList().GetSteps()[1].state, SummaryInfo::State::Current);
        EXPECT_TRUE(wizard.State().chosenNames.empty());
        EXPECT_TRUE(test::Find<wxButton>(&wizard, "Previous").IsEnabled());
        test::ExpectMessage("Do you want to cancel?", wxID_YES);
        test::Click(&wizard, "Cancel");
    });
}

TEST_F(BackupWizard, FailuresAreToldAndOneFailingCategoryIsAWarning)
{
    Open();
    // 512 is 1 << 9, the flag of the Fonts category. The others still succeed, so the summary
    // holds a warning next to the names that went well.
    Server().SetCapability("BackupFailingCategory", 512);
    FromTools([&](BackupRestoreWizard& wizard) {
        Next(wizard);
        Tick(wizard, "Select All");
        ToBackupSummary(wizard, "failing.hvb");
        const wxArrayString texts = SummaryOf(wizard);
        EXPECT_THAT(texts, Contains("Warning:"));
        EXPECT_THAT(texts, Contains(" - Fonts"));
        EXPECT_THAT(texts, Contains(" Profiles"));
        test::Screenshot(&wizard, "backup-warning");
        Finish(wizard);
    });

    // The first failure is switched off again, so that the full disk is the one cause left for the
    // second run.
    Server().SetCapability("BackupFailingCategory", 0);
    Server().SetCapability("BackupDiskFull", true);
    FromTools([&](BackupRestoreWizard& wizard) {
        Next(wizard);
        Tick(wizard, "Select All");
        // The message appears while the run is under way, so it has to be announced after the
        // folder dialog and before the click that starts the backup.
        ToBackupSummary(wizard, "full.hvb", [] {
            test::ExpectMessage("Backup could not be completed, as there is not enough disk space.");
        });
        EXPECT_THAT(SummaryOf(wizard), ElementsAre("Backup failed"));
        Finish(wizard);
    });
    // A backup that ran out of space must not leave a file behind that could be taken for a
    // complete one.
    EXPECT_FALSE(fs::exists(Folder() / "full.hvb"));
}

TEST_F(BackupWizard, ARestoreOrABackupWhileAnotherProcessHoldsTheWholeFileEndsSayingThatTheServerIsBusy)
{
    HalvoServer& server = Open();
    Backup("before.hvb");
    RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
    // The state without the font. It is compared at the end, when two restores that would have
    // brought the font back have failed.
    const Json::Value fonts = server.Data().Get("fonts");
    FontsView& page = OpenPage<FontsView>("Fonts");
    constexpr auto busy = "The server is busy with another operator.";
    // The pages' own readings meanwhile may be told too.
    const test::AnyNumberOfMessages told(busy);

    // The other process takes the file once the restore's categories have been read, as the run starts.
    std::optional<test::HeldStore> held;
    test::ExpectDialog<BackupRestoreWizard>([&](BackupRestoreWizard& wizard) {
        RestoreFile(wizard, Folder() / "before.hvb", [&](BackupRestoreWizard&) {
            // The choice of categories is the last thing asked before the run, so the file is
            // still free while the backup is read and is taken just before the restore starts. The
            // shorter wait of 300 milliseconds lets the run give up soon.
            held.emplace(server.File(), test::Hold::Whole);
            server.SetBusyWait(std::chrono::milliseconds(300));
        });
        EXPECT_THAT(SummaryOf(wizard), Contains(busy));
        Finish(wizard);
    });
    // The page's own menu command opens the wizard that was announced above, straight at the
    // choice of the file.
    wxCommandEvent restore(wxEVT_MENU, FontsView::RestoreId);
    page.ProcessWindowEvent(restore);
    WaitForIdle();

    FromTools([&](BackupRestoreWizard& wizard) {
        Next(wizard);
        Tick(wizard, "Select All");
        ToBackupSummary(wizard, "held.hvb");
        // For a backup the reason stands right below the failure, and nothing else is listed.
        EXPECT_THAT(SummaryOf(wizard), ElementsAre("Backup failed", busy));
        Finish(wizard);
    });
    EXPECT_FALSE(fs::exists(Folder() / "held.hvb"));
    EXPECT_TRUE(test::DialogsAreDone());
    // Frees the store, so that the next failure comes from the announced commit fault and not from
    // the hold.
    held.reset();

    // The same where the file is taken only as the restore commits.
    server.GetFaults().FailAtCommit(0, ChangeFailure::Busy);
    test::ExpectDialog<BackupRestoreWizard>([&](BackupRestoreWizard& wizard) {
        RestoreFile(wizard, Folder() / "before.hvb");
        EXPECT_THAT(SummaryOf(wizard), Contains(busy));
        Finish(wizard);
    });
    page.ProcessWindowEvent(restore);
    WaitForIdle();
    EXPECT_TRUE(test::DialogsAreDone());
    // Compares the whole document: a restore that had written part of it before it was refused
    // would show here.
    EXPECT_EQ(server.Data().Get("fonts"), fonts) << "nothing of the restores was kept";
    EXPECT_TRUE(server.IsConnected());
}

TEST_F(BackupWizard, AnInvalidNameIsRefusedAndReset)
{
    Open();
    FromTools([&](BackupRestoreWizard& wizard) {
        Next(wizard);
        Shown<BackupRestoreItemsPage>(wizard);
        Tick(wizard, "Select All");
        Next(wizard);
        Shown<BackupLocationPage>(wizard);
        test::ExpectFileDialog({Folder()});
        test::Click(&wizard, "Browse...");
        wxTextCtrl& name = *test::FindAll<wxTextCtrl>(&wizard).at(1);
        // The name that the page proposes. Each refused name is replaced by it, so every round
        // starts from a valid one.
        const wxString defaultName = name.GetValue();
        // An extension in capitals, a name with a folder in it, and a name without an extension.
        for (const char* invalid : {"site.HVB", "a/b.hvb", "site"})
        {
            test::Type(name, invalid);
            test::ExpectMessage("The above file name is invalid.");
            Next(wizard);
            EXPECT_EQ(name.GetValue(), defaultName) << invalid;
            Shown<BackupLocationPage>(wizard);
        }
        test::Type(name, "site.zip");
        test::ExpectMessage("The above file name is invalid.");
        // Going back checks the name as well, so the page stays until the name is valid or the
        // wizard is cancelled.
        Previous(wizard);
        Shown<BackupLocationPage>(wizard);
        test::ExpectMessage("Do you want to cancel?", wxID_YES);
        test::Click(&wizard, "Cancel");
    });
}

TEST_F(BackupWizard, AnOperatorCannotChooseTheRestrictedCategories)
{
    Open(UserLevel::Operator);
    FromTools([&](BackupRestoreWizard& wizard) {
        Next(wizard);
        Shown<BackupRestoreItemsPage>(wizard);
        Tick(wizard, "Select All");
        // "Select All" covers what the level allows: the box of a restricted category is disabled
        // and stays unticked.
        EXPECT_FALSE(test::Find<wxCheckBox>(&wizard, "Profiles").IsEnabled());
        EXPECT_THAT(LabelsOf(TickedBoxes(wizard)), Not(Contains("Profiles")));
        EXPECT_THAT(LabelsOf(TickedBoxes(wizard)), Contains(FontsCategory));

        // The picture in the wizard acts as a link. The test takes the address that would have
        // been opened and looks for the part that belongs to this wizard.
        test::Click(test::Find<QelStaticBitmap>(&wizard));
        EXPECT_THAT(test::NextOpenedUrl().utf8_string(), HasSubstr("/backuprestore/"));
        test::ExpectMessage("Do you want to cancel?", wxID_YES);
        test::Click(&wizard, "Cancel");
    });
}

TEST_F(BackupWizard, FromTheFontsPageTheWizardHasFourStepsAndKeepsTheFonts)
{
    Open();
    const long answer = FromFontsPage(BackupRestoreWizard::BackupOnly, [&](BackupRestoreWizard& wizard) {
        // One step fewer than from the Tools tile: there is no welcome page, as the mode has
        // already settled whether this is a backup or a restore. The items page is therefore the
        // first one.
        EXPECT_EQ(wizard.GetStepList().GetSteps().size(), 4U);
        Shown<BackupRestoreItemsPage>(wizard);
        EXPECT_THAT(LabelsOf(TickedBoxes(wizard)), ElementsAre(FontsCategory));
        // A click on the preselected category must not clear it, so Next stays enabled and the
        // fonts cannot be left out.
        test::Click(test::Find<wxCheckBox>(&wizard, FontsCategory));
        EXPECT_THAT(LabelsOf(TickedBoxes(wizard)), ElementsAre(FontsCategory));
        EXPECT_TRUE(test::Find<wxButton>(&wizard, "Next").IsEnabled());
        EXPECT_FALSE(test::Find<wxButton>(&wizard, "Previous").IsEnabled()) << "the first page";
        ToBackupSummary(wizard, "fonts.hvb");
        EXPECT_THAT(SummaryOf(wizard), Contains(" Fonts"));
        Finish(wizard);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(fs::exists(Folder() / "fonts.hvb"));

    // The restore of the same kind starts at the choice of the file. This file was made with the
    // fonts alone, and they come up ticked.
    FromFontsPage(BackupRestoreWizard::RestoreOnly, [&](BackupRestoreWizard& wizard) {
        EXPECT_EQ(wizard.GetStepList().GetSteps().size(), 4U);
        RestoreFile(wizard, Folder() / "fonts.hvb", [&](BackupRestoreWizard& items) {
            EXPECT_THAT(LabelsOf(TickedBoxes(items)), ElementsAre(FontsCategory));
        });
        Finish(wizard);
    });
}

TEST_F(BackupWizard, TheFontsPageShowsARestoredFontWithoutARefresh)
{
    Open();
    Backup("fonts.hvb");
    RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
    FontsView& fonts = OpenPage<FontsView>("Fonts");
    // Looks through the rows that the page really shows, by the name in column 1 of its first
    // list. What the server holds is not asked.
    const auto shows = [&](const wxString& name) {
        ProfilesListCtrl& list = fonts.GetPage(0)->List();
        for (long row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemText(row, 1) == name)
                return true;
        return false;
    };
    // The page was opened after the font had been removed, so a row that appears later can only
    // come from the restore.
    ASSERT_FALSE(shows("Quill Mono"));

    test::ExpectDialog<BackupRestoreWizard>([&](BackupRestoreWizard& wizard) {
        RestoreFile(wizard, Folder() / "fonts.hvb", [&](BackupRestoreWizard& items) {
            EXPECT_THAT(LabelsOf(TickedBoxes(items)), Contains(FontsCategory));
        });
        Finish(wizard);
    });
    wxCommandEvent restore(wxEVT_MENU, FontsView::RestoreId);
    fonts.ProcessWindowEvent(restore);
    // The row may come a moment after the wizard has closed, so it is waited for. Nothing in the
    // test asks the page to refresh.
    EXPECT_TRUE(test::WaitUntil([&] { return shows("Quill Mono"); }));
}

using RestoreFaults = BackupWizardWithParam;

// The restore is one unit: whichever category's commit the server refuses, nothing of the restore is kept, the
// client's files included, and the summary says so.
TEST_P(RestoreFaults, ARefusedCommitOfAnyCategoryLeavesTheServerAndTheClientAsTheyWere)
{
    // Backs up a client file with a known text next to the server's data, then lets the fault
    // table repeat the same restore with the refusal at different changes. Each round has to end
    // fully restored or fully unchanged.
    Open();
    const fs::path preference = fs::path(AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string()) / "view.json";
    fs::create_directories(preference.parent_path());
    ASSERT_TRUE(WriteWholeFile(preference, "backed up"));
    Backup("site.hvb");
    bool told = false;
    // Gathers the change that each round was about, to show at the end that the table really
    // reached the commits of the two server categories.
    std::set<std::string> refused;
    test::RunFaultTable(
        Server().GetFaults(), GetParam(),
        {.setUp =
             [&] {
                 // Runs before each round, because a round that was not refused has put everything
                 // back. Without a fresh difference the check could not tell a restored state from
                 // an untouched one.
                 RemoveFromList("fonts", "PostScript", "Name", "Quill Mono");
                 RemoveFromList("sizeCatalog", "sizes", "name", "Statement");
                 ASSERT_TRUE(WriteWholeFile(preference, "changed since"));
                 told = false;
             },
         .run =
             [&] {
                 Restore(Folder() / "site.hvb",
                         [&](BackupRestoreWizard& wizard) {
                             Tick(wizard, "Select All", false);
                             Tick(wizard, FontsCategory);
                             Tick(wizard, "Paper and Size Catalogs");
                             Tick(wizard, "Client Settings");
                         },
                         [&](BackupRestoreWizard& wizard) {
                             const wxArrayString texts = SummaryOf(wizard);
                             // Either wording counts as told: a warning above the failed
                             // categories, or the plain failure of the whole restore.
                             told = texts.Index("Warning:") != wxNOT_FOUND || texts.Index("Restore failed") != wxNOT_FOUND;
                         });
             },
         .toldInPlace = [&] { return told; },
         .answers = [](wxDialog& dialog) -> std::optional<int> {
             if (dynamic_cast<BackupRestoreWizard*>(&dialog))
                 return wxID_NONE;
             return std::nullopt;
         },
         .check =
             [&](const test::FaultCase& run) {
                 // Font, size and client file must agree: all three come back when nothing was
                 // refused, and none does otherwise. A single one that differs would mean that
                 // half a restore was kept.
                 EXPECT_EQ(HasFont("Quill Mono"), !run.Refused()) << run.change;
                 EXPECT_EQ(HasSize("Statement"), !run.Refused()) << run.change;
                 EXPECT_EQ(ReadWholeFile(preference), run.Refused() ? "changed since" : "backed up") << run.change;
                 refused.insert(run.change);
             }});
    // Guards against a table that ran without touching these commits, which would let the checks
    // above pass for nothing. Further changes in the set are allowed.
    EXPECT_THAT(refused, testing::IsSupersetOf({"Restore Fonts", "Restore Paper and Size Catalogs"}));
}

// Runs the test for a refusal that happens once and for one that lasts. The cases are named after
// the refusal instead of a bare index.
INSTANTIATE_TEST_SUITE_P(, RestoreFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
