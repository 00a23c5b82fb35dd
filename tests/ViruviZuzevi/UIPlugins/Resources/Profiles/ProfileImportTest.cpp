/*
 * Drives import, drag and drop, and export of profiles through the page, and checks both the lists
 * and the files that come out. Tests write small profiles to the test's home folder and script the
 * expected dialogs before or along with the action that opens them. The fixture adds real mouse
 * gestures for dragging out and a direct call of the drop target for dropping in. Changes made
 * through Elsewhere stand for another operator, and where the page must know of them before going
 * on, the test refreshes it. Little CMS serves as an independent judge of exported files and of
 * the list a file belongs in.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteExistingProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfilePreviewPanel.h"
#include "controls/CollapseButton.h"
#include "support/HeldStore.h"
#include "support/ProfilesPage.h"
#include "util/MessageDialog.h"

#include <orvane/framework/Files.h>

#include <wx/timer.h>

#include <lcms2.h>

namespace fs = std::filesystem;

namespace
{

using namespace SampleProfile;
using namespace testing;
using Overwrite = OverwriteExistingProfileDlg;

constexpr auto WrongClass = "you selected the wrong device class or type";

bool OpensInLittleCms(const fs::path& file)
{
    const cmsHPROFILE profile = cmsOpenProfileFromFile(file.c_str(), "r");
    // A file that does not open gives false before the close is reached; otherwise the handle is
    // released here.
    return profile && cmsCloseProfile(profile);
}

/// The text of a dialog, on one line.
std::string Says(wxDialog& dialog)
{
    std::string text = test::TextOf(&dialog);
    // Dialog texts may be broken over lines, and the tests search for phrases that can span such a
    // break.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Takes whatever is dragged onto it. DragOut's timer waits for `reached` before it releases the
// button, and its mouse loop ends once `files` is filled.
struct Receiver : wxFileDropTarget
{
    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override
    {
        reached = true;
        return wxDragCopy;
    }

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& dropped) override
    {
        files = dropped;
        return true;
    }

    bool reached = false;
    wxArrayString files;
};

class ProfileFiles : public test::ProfilesPageTest
{
protected:
    static void ExpectSettings() { ExpectDescription<ProfileSettingsDialog>({}, "OK"); }

    std::string StoredFile(const wxString& profile)
    {
        // value() throws when no file could be read, which fails the test at this point.
        return ReadProfileFile(Server().Data(), Held(profile)).value();
    }

    static fs::path NewFolder(const std::string& name)
    {
        // An existing folder is no error, so a test may ask for the same name twice.
        fs::create_directories(test::Home() / name);
        return test::Home() / name;
    }

    /// Drags from a row to a window that takes files, and gives what that received.
    wxArrayString DragOut(Kind kind, int row)
    {
        wxWindow& target = test::Find<ProfilePreviewPanel>(&View());
        auto* receiver = new Receiver;
        // The window owns the receiver from here on and deletes it, for example when another drag
        // sets a new one. The files are therefore returned as a copy.
        target.SetDropTarget(receiver);

        // The drag runs in a loop of its own, so the rest of the gesture is made from inside that.
        int step = 0;
        wxTimer gesture;
        gesture.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // Once the receiver has seen the pointer, the button is released and the timer is not
            // started again.
            if (receiver->reached)
                return test::real::Release();
            // The lists have no drop target of their own while a drag from them runs, so its
            // absence tells that the drag has begun. The x position changes at each step, from 21
            // up to 69 and then back to 20, so that each is a real movement.
            if (!Lists().GetDropTarget())
                test::real::MoveTo(target, {20 + ++step % 50, 20});
            gesture.StartOnce(20);
        });

        wxWindow& rows = *List(kind).GetRowWindow();
        wxRect rect;
        List(kind).GetItemRect(row, rect);
        // The middle of the row, counted from the top of the row window: with rows of 20 pixels,
        // row 2 gives 50.
        const int y = row * rect.height + rect.height / 2;
        test::real::MoveTo(rows, {40, y});
        test::real::Press();
        // Must be started before the moves below: one of them begins the drag, whose loop keeps
        // control until the button is released.
        gesture.StartOnce(20);
        // Small steps carry the pointer past the distance at which a press becomes a drag. At most
        // 35 are made, so a drag that never starts cannot hang the test.
        for (int x = 50; x < 400 && receiver->files.empty(); x += 10)
            test::real::MoveTo(rows, {x, y});
        // The lists must have their drop target back after the drag, or they could take no more
        // files.
        EXPECT_NE(Lists().GetDropTarget(), nullptr);
        return receiver->files;
    }

    void Drop(wxWindow& where, wxPoint point, const std::vector<fs::path>& files)
    {
        wxArrayString paths;
        for (const fs::path& file : files)
            paths.push_back(wxString::FromUTF8(file));
        // The pointer chooses the group, so it has to be in place before the call, which passes
        // only zeros as its position.
        test::real::MoveTo(where, point);
        EXPECT_FALSE(dynamic_cast<wxFileDropTarget&>(*Lists().GetDropTarget()).OnDropFiles(0, 0, paths));
        WaitForIdle();
    }
};

TEST_F(ProfileFiles, ImportsWhatFitsAndAsksAboutTakenDescriptions)
{
    Open();
    const fs::path file = WriteProfile("silk.icc", {.description = "Silk"});
    const fs::path display =
        WriteProfile("screen.icc", {.device = ProfileRecipe::RgbDisplay, .description = "Screen"});
    // One file that does not fit must not stop the other: the display profile is refused and Silk
    // still goes in.
    Import(Kind::Output, {file, display}, [] {
        test::ExpectMessage(WrongClass);
        ExpectSettings();
    });
    EXPECT_THAT(Selected(), ElementsAre("Silk"));
    ExpectListsShowServer();

    // A replacement keeps the description, so the id is what shows that a new profile has taken
    // the old one's place.
    const wxString first = Held("Silk").id;
    Import(Kind::Output, {file}, [] {
        test::ExpectDialog<Overwrite>([](Overwrite& dialog) {
            EXPECT_THAT(Says(dialog), HasSubstr("\"Silk\" already exists. Press OK to replace"));
            test::Screenshot(&dialog, "profiles-overwrite");
            test::Click(&dialog, "OK");
        });
    });
    EXPECT_NE(Held("Silk").id, first);
    // Typing a free description stores the file beside Silk and brings the settings; cancelling
    // stores nothing.
    Import(Kind::Output, {file}, [] {
        ExpectDescription<Overwrite>("Satin", "OK");
        ExpectSettings();
    });
    Import(Kind::Output, {file}, [] { ExpectDescription<Overwrite>({}, "Cancel"); });
    ExpectListsShowServer();

    // Reads everything afresh, which shows that the server kept the result and not just the page.
    RestartAndOpen();
    EXPECT_THAT(Names(Kind::Output), AllOf(SizeIs(10), IsSupersetOf({"Silk", "Satin"})));
    EXPECT_FALSE(Holds("Screen"));
}

TEST_F(ProfileFiles, AnImportWaitsForAnotherOperatorWithTheWindowAnswering)
{
    Open();
    test::HeldStore held(Server().File());
    // Set up before the import, which would otherwise wait for a store that nobody releases. It
    // refers to `held` and is declared after it, so it is destroyed first.
    const test::LetGoOnceAsked watch(held, Server().GetFaults(), "ImportProfile");
    Import(Kind::CMYKSource, {WriteProfile("late.icc", {.description = "Late"})});
    EXPECT_TRUE(watch.LetGoWhileWaiting());
    EXPECT_TRUE(Holds("Late"));
    ExpectListsShowServer();
}

TEST_F(ProfileFiles, ReplacesOnlyAProfileThatTheDialogHasNamed)
{
    Open();
    const wxString newsprint = Held(Newsprint).id;
    Import(Kind::CMYKSource, {WriteProfile("a.icc", {.description = Gloss})}, [] {
        test::ExpectDialog<Overwrite>([](Overwrite& dialog) {
            EXPECT_THAT(Says(dialog), HasSubstr("cannot be overwritten"));
            EXPECT_EQ(dialog.GetProfileDescription(), "Gloss Brochure Copy 1");
            test::Screenshot(&dialog, "profiles-overwrite-new-name");
            // An empty description cannot be confirmed.
            test::Type(test::Find<wxTextCtrl>(&dialog), "");
            EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
            // This description is taken as well. OK does not replace Newsprint at once but brings
            // a second question that names it, and cancelling that one keeps its id.
            test::Type(test::Find<wxTextCtrl>(&dialog), Newsprint);
            test::Click(&dialog, "OK");
        });
        test::ExpectDialog<Overwrite>([](Overwrite& dialog) {
            EXPECT_THAT(Says(dialog), HasSubstr("\"Newsprint\" already exists. Press OK to replace"));
            test::Click(&dialog, "Cancel");
        });
    });
    EXPECT_EQ(Held(Newsprint).id, newsprint);
    ExpectListsShowServer();
}

TEST_F(ProfileFiles, AVersion4FileKeepsItsLocales)
{
    Open();
    const fs::path file = WriteProfile(
        "a.icc", {.descriptions = {{"de_DE", "Hausstandard"}, {"en_US", "Silk"}, {"fr_FR", "Soie"}}});
    Import(Kind::CMYKSource, {file});
    // Only the German text gets a suffix, and no dialog is expected for it; the English and French
    // texts stay as they were.
    EXPECT_EQ(Held("Silk").icc4Descriptions,
              (LocaleDescriptions{{"de_DE", "Hausstandard__1"}, {"en_US", "Silk"}, {"fr_FR", "Soie"}}));

    // What the operator types is shown, also when the file has no entry for the very locale.
    Import(Kind::CMYKSource,
           {WriteProfile("b.icc", {.descriptions = {{"de_DE", "Seide"}, {"en_GB", "Silk"}}})},
           [] { ExpectDescription<Overwrite>("Satin", "OK"); });
    // The typed text replaces the file's only English entry, en_GB. No en_US entry is added, and
    // the German one is untouched.
    EXPECT_EQ(Held("Satin").icc4Descriptions, (LocaleDescriptions{{"de_DE", "Seide"}, {"en_GB", "Satin"}}));
    ExpectListsShowServer();
}

TEST_F(ProfileFiles, AnImportFillsTheLinksThatWaitForIt)
{
    Open();
    // The waiting link names its source by description, so importing a profile of that description
    // fills the cell.
    Import(Kind::CMYKSource, {WriteProfile("a.icc", {.description = MissingSource})});
    EXPECT_EQ(Cell(WaitingLink, "Source Profile"), MissingSource);

    const ProfileRecipe link{.device = ProfileRecipe::CmykLink,
                             .description = "Link",
                             .linkSource = Newsprint,
                             .linkOutput = Recycled};
    Import(Kind::DeviceLink, {WriteProfile("b.icc", link)},
           [] { ExpectDescription<DeviceLinkProfileSettingsDialog>({}, "OK"); });
    EXPECT_EQ(Cell("Link", "Output Profile"), Recycled);
    ExpectListsShowServer();
}

struct Replacing
{
    const char* server;
    ProfileRecipe file;
};

class ProfileReplace : public ProfileFiles, public WithParamInterface<Replacing>
{
};

TEST_P(ProfileReplace, TheFileTakesOverAllThatTheOldProfileHad)
{
    Server(GetParam().server).SetCapability("MediaAssociation", true);
    Open(GetParam().server);
    // Makes Gloss the default, so that there is a default to be taken over.
    Elsewhere([](ProfileCatalog& catalog) { catalog.SetDefault(*catalog.FindByDescription(Gloss)); });
    const ProfileEntry old = Held(Gloss);
    const size_t rows = Names(Kind::Output).size();

    const fs::path file = WriteProfile("new.icc", GetParam().file);
    // Only the question is answered: unlike a new output profile, a replacement brings no settings
    // dialog.
    Import(Kind::Output, {file}, [] { ExpectDescription<Overwrite>({}, "OK"); });

    const ProfileEntry now = Held(Gloss);
    EXPECT_NE(now.id, old.id);
    EXPECT_TRUE(now.isDefault);
    EXPECT_EQ(now.labelInDriver, old.labelInDriver);
    EXPECT_EQ(now.calibrations, old.calibrations);
    EXPECT_EQ(now.mediaTypes, old.mediaTypes);
    // The link must follow to the new id, as the old one no longer stands for Gloss.
    EXPECT_EQ(Held(PhotoLink).deviceLinkOutputId, now.id);
    EXPECT_THAT(Names(Kind::Output), SizeIs(rows));
    EXPECT_THAT(Selected(), ElementsAre(Gloss));
    ExpectListsShowServer();

    const fs::path folder = NewFolder("out");
    Lists().ExportSelectedProfile(folder.string());
    // The exported file bears the name of the imported one, not the description. Comparing inside
    // EXPECT_TRUE keeps binary contents out of a failure message.
    EXPECT_TRUE(ReadWholeFile(folder / "new.icc") == ReadWholeFile(file));
}

// The third case has the description in two locales, en_US and fr_FR, beside a German text of its
// own.
INSTANTIATE_TEST_SUITE_P(
    , ProfileReplace,
    Values(Replacing{"Cobalt", {.description = Gloss}}, Replacing{"Aurora", {.description = Gloss}},
           Replacing{"Aurora", {.descriptions = {{"de_DE", "Glanz"}, {"en_US", Gloss}, {"fr_FR", Gloss}}}}));

TEST_F(ProfileFiles, ADisconnectionEndsTheImportOfTheRemainingFiles)
{
    Open();
    Import(Kind::Output,
           {WriteProfile("a.icc", {.description = "A"}), WriteProfile("b.icc", {.description = "B"})},
           [this] { test::ExpectDialog<ProfileSettingsDialog>([this](wxDialog&) { DropConnection(); }); });
    // The connection goes while the settings of the first file are open, so a single import call
    // shows that the second file was never sent.
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), Contains("ImportProfile").Times(1));
}

TEST_F(ProfileFiles, DroppedFilesGoToTheGroupUnderThePointer)
{
    Open();
    // A small window and a scrolled view make positions in the lists differ from positions in the
    // window. The assertion below makes sure that scrolling really took place.
    test::Resize(Window(), {1100, 600});
    OpenGroup(Kind::CMYKSource);
    OpenGroup(Kind::Output);
    Lists().Scroll(0, 20);
    WaitForIdle();
    ASSERT_GT(Lists().GetViewStart().y, 0);

    // The extension is in capitals on purpose: it must be accepted like the small one.
    const fs::path fitting = WriteProfile("a.ICM", {.description = "Silk"});
    test::ExpectMessage("not the correct class");
    test::ExpectMessage("not the correct file type");
    const wxPoint lastLine(50, List(Kind::CMYKSource).GetSize().y - 1);
    // The fitting file stands between two that are refused, so a refusal must end neither the drop
    // nor the files after it.
    Drop(List(Kind::CMYKSource), lastLine,
         {WriteProfile("b.icc", {.device = ProfileRecipe::RgbDisplay, .description = "Screen"}), fitting,
          WriteProfile("c.txt", {.description = "Text"})});
    EXPECT_EQ(Held("Silk").type, Kind::CMYKSource);

    test::ExpectMessage("colorants mismatch");
    ExpectSettings();
    // Dropping on a group's button counts as dropping on the group. Of the two files, Orange with
    // Red is refused and Orange with Violet goes in.
    Drop(*Lists().GetGroups()[2].button, {50, 0},
         {WriteProfile("d.icc", {.description = "Red", .extraInks = {"Orange", "Red"}}),
          WriteProfile("e.icc", {.description = "Violet", .extraInks = {"Orange", "Violet"}})});
    EXPECT_EQ(Held("Violet").type, Kind::Output);
    ExpectListsShowServer();

    // After a disconnection the remaining files are left alone: this one would bring a question.
    test::ExpectMessage("not the correct file type", wxID_OK, [this] { DropConnection(); });
    // Silk is taken by now, so importing that file again would ask about overwriting, and no such
    // dialog is expected.
    Drop(List(Kind::CMYKSource), lastLine, {test::Home() / "c.txt", fitting});
}

TEST_F(ProfileFiles, DraggedProfilesAreFilesUntilTheNextDrag)
{
    Open();
    Select({Newsprint, Gloss});
    // The drag starts on one row but carries the whole selection, hence two files.
    const wxArrayString first = DragOut(Kind::Output, 2);
    ASSERT_THAT(first, SizeIs(2));
    EXPECT_EQ(GetFileProfileData(first[0]).description, Newsprint);
    EXPECT_EQ(GetFileProfileData(first[1]).description, Gloss);

    // A failed export is left out, and a name cannot lead out of the temporary folder.
    Elsewhere([](ProfileCatalog& catalog) { catalog.FindByDescription(Recycled)->fileName = "../x.icc"; });
    Manager().Refresh();
    Select({Matte, Recycled});
    // The refusal meets Matte, the first of the two, and Recycled still comes out. Its "../x.icc"
    // is reduced to "x.icc" inside the temporary folder.
    Server().GetFaults().Refuse("ExportProfile");
    EXPECT_THAT(Lists().ExportForDrag(), ElementsAre(Manager().GetTemporaryDirectory() + "/x.icc"));
    EXPECT_FALSE(wxFileExists(first[0]) || wxFileExists(first[1]));
}

TEST_F(ProfileFiles, ExportAsksBeforeItReplacesAFile)
{
    Open();
    const fs::path folder = NewFolder("out");
    // Only Gloss meets an existing file, so one question is expected for three profiles. No skips
    // that file alone.
    ASSERT_TRUE(WriteWholeFile(folder / "Gloss Brochure.icc", "mine"));
    Select({Newsprint, Gloss, Matte});
    test::ExpectFileDialog({folder});
    test::ExpectDialog<MessageDialog>([](MessageDialog& question) {
        EXPECT_THAT(Says(question), HasSubstr("already contains a file with the same name"));
        test::Screenshot(&question, "profiles-export-replace");
        test::Click(&question, "No");
    });
    Command(ProfilesView::ExportId);
    EXPECT_EQ(test::Messages().size(), 1);

    EXPECT_EQ(ReadWholeFile(folder / "Gloss Brochure.icc"), "mine");
    for (const std::string name : {Newsprint, Matte})
    {
        EXPECT_TRUE(OpensInLittleCms(folder / (name + ".icc")));
        EXPECT_TRUE(ReadWholeFile(folder / (name + ".icc")) == StoredFile(name));
    }
}

TEST_F(ProfileFiles, ExportReportsWhatItCannotWrite)
{
    Open();
    Select({Newsprint, Gloss, Matte});
    // Files cannot be created in /proc, even with full rights. One message is expected for the
    // folder, not one for each profile.
    test::ExpectFileDialog({"/proc"});
    test::ExpectMessage("Access is denied.");
    Command(ProfilesView::ExportId);

    Elsewhere([](ProfileCatalog& catalog) { catalog.FindByDescription(Gloss)->fileName = "../x.icc"; });
    Manager().Refresh();
    // The refusal hits Newsprint, the first export, and Gloss fails on its file name. Matte must
    // still be written, and the call returns true despite the two failures.
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage("Error occurred while exporting the profile 'Newsprint'.");
    test::ExpectMessage("Invalid File Name");
    EXPECT_TRUE(Lists().ExportSelectedProfile(NewFolder("out").string()));
    EXPECT_TRUE(fs::exists(test::Home() / "out/Matte Cover.icc"));
    // This is where "out/../x.icc" would have ended up.
    EXPECT_FALSE(fs::exists(test::Home() / "x.icc"));

    test::ExpectMessage("Invalid File Name", wxID_OK, [this] { DropConnection(); });
    // Here the connection drops while the message is open, and the export returns false.
    EXPECT_FALSE(Lists().ExportSelectedProfile(NewFolder(std::string(250, 'x')).string()));
}

TEST_F(ProfileFiles, DamagedFilesAreRefusedAndOddDescriptionsAreHarmless)
{
    Open();
    const std::string whole = GenerateProfile({.description = "Whole"});
    std::string scrambled = whole;
    // The header takes 128 bytes and the tag count four, so this overwrites the first entries of
    // the tag table and leaves the count intact.
    std::fill(scrambled.begin() + 132, scrambled.begin() + 200, '\xFF');
    const fs::path file = test::Home() / "damaged.icc";
    // Four kinds of damage: empty, cut within the header, cut in half, and whole in length with a
    // ruined tag table.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 100), whole.substr(0, whole.size() / 2), scrambled})
    {
        ASSERT_TRUE(WriteWholeFile(file, bytes));
        Import(Kind::CMYKSource, {file}, [] { test::ExpectMessage(WrongClass); });
    }

    // The description has characters with a meaning in paths, format strings and menu labels; it
    // must come through unchanged.
    Import(Kind::CMYKSource, {WriteProfile("odd.icc", {.description = "../x %s & y"})});
    EXPECT_THAT(Selected(), ElementsAre("../x %s & y"));
    const fs::path folder = NewFolder("out");
    Lists().ExportSelectedProfile(folder.string());
    // The file's name is not assumed, only that the folder holds a readable profile.
    EXPECT_TRUE(OpensInLittleCms(fs::directory_iterator(folder)->path()));
    ExpectListsShowServer();
}

/// The list that a file belongs in, by Little CMS's reading of it.
enumProfileType KindByLittleCms(const fs::path& file)
{
    const std::unique_ptr<void, cmsBool (*)(void*)> profile(cmsOpenProfileFromFile(file.c_str(), "r"),
                                                            cmsCloseProfile);
    const cmsProfileClassSignature deviceClass = cmsGetDeviceClass(profile.get());
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile.get());
    if (space == cmsSigCmykData && deviceClass == cmsSigOutputClass)
        return enumProfileType::CMYKSource;
    const bool device = deviceClass == cmsSigInputClass || deviceClass == cmsSigDisplayClass ||
                        deviceClass == cmsSigOutputClass;
    return space == cmsSigRgbData && device ? enumProfileType::RGBSource : enumProfileType::None;
}

TEST_F(ProfileFiles, TheSystemsOwnProfilesAreImportedOrRefused)
{
    Open();
    const fs::path folder = NewFolder("out");
    int imported = 0;
    for (const fs::path& file : fs::recursive_directory_iterator("/usr/share/color/icc"))
    {
        if (!HasProfileExtension(file.string()))
            continue;
        SCOPED_TRACE(file);
        const Kind kind = KindByLittleCms(file);
        if (kind == Kind::None)
        {
            // A file that belongs in neither list must be refused, here by the RGB list.
            Import(Kind::RGBSource, {file}, [] { test::ExpectMessage(WrongClass); });
            continue;
        }

        const size_t rows = Names(kind).size();
        Import(kind, {file}, [&] {
            // Some system profiles may share a description. The question is then answered with the
            // file's path, which is unique, so each import adds exactly one row.
            if (Holds(GetFileProfileData(file.string()).description))
                ExpectDescription<Overwrite>(file.string(), "OK");
        });
        ASSERT_THAT(Names(kind), SizeIs(rows + 1));
        // An import leaves its profile selected, so this exports the file just taken in.
        Lists().ExportSelectedProfile(folder.string());
        ++imported;
    }

    // Guards against a folder with hardly any profiles, where the checks would pass without
    // testing much.
    EXPECT_GT(imported, 20);
    ExpectListsShowServer();
    // Each exported file that opens takes one off the count, so one that is missing or damaged
    // leaves it above zero.
    for (const fs::path& file : fs::directory_iterator(folder))
        imported -= OpensInLittleCms(file);
    EXPECT_EQ(imported, 0);
}

} // namespace
