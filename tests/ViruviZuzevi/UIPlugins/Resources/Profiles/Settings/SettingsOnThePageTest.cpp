/*
 * Opens the settings dialogs as the page does, by selecting a row and giving the settings command
 * or by importing a link, and follows what OK saves. The results are looked for in the list's
 * cells, in the profiles held, in an exported ICC file and after a restart. Some tests run work in
 * a second process while a dialog is open, to act as another operator on the same server data.
 * Dialogs and messages are registered before the step that raises them.
 */
#include "UIPlugins/Resources/Profiles/Settings/DescriptionGrid.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkErrorDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/Settings/MediaTypeScrollWindow.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "support/OtherCopy.h"
#include "support/ProfilesPage.h"

#include <orvane/colour/IccFile.h>

using namespace SampleProfile;
using namespace test;
using namespace testing;

namespace
{

// Fixture for tests that open a profile's settings from its row on the page.
class SettingsOnThePage : public ProfilesPageTest
{
protected:
    /// Opens a profile's settings, runs `script` in them and presses OK.
    void Edit(const wxString& profile, const std::function<void(ProfileSettingsDialog&)>& script)
    {
        // The handler keeps its own copy of the script. It must be registered before the command,
        // which opens the dialog that it waits for.
        ExpectDialog<ProfileSettingsDialog>([=](ProfileSettingsDialog& dialog) {
            script(dialog);
            Click(&dialog, "OK");
        });
        Select({profile});
        Command(ProfilesView::SettingsId);
    }
};

/// The choices of an output profile's settings on the colour server.
enum OutputChoice
{
    // These values are used as indices into the choices that FindAll returns, so their order must
    // match the order of the controls in the dialog.
    Label,
    PaperCalibration,
    ScreenCalibration,
    ColorMode
};

wxChoice& Choice(wxDialog& dialog, int index)
{
    // With fewer choices than expected, at() throws instead of reading past the end. The vector is
    // temporary, but the windows belong to the dialog, so the reference stays valid.
    return *FindAll<wxChoice>(&dialog).at(index);
}

} // namespace

TEST_F(SettingsOnThePage, EverySettingOfAnOutputProfileReachesItsRowAndSurvivesARestart)
{
    Open();
    Edit(Recycled, [](wxDialog& dialog) {
        Type(Find<wxTextCtrl>(&dialog), "Letterhead");
        Choose(Choice(dialog, Label), "Output-5");
        Choose(Choice(dialog, PaperCalibration), "Textured");
        Choose(Choice(dialog, ColorMode), "CMYK+Clear");
        // This media type is ticked by its text; the last one in the list is ticked below with the
        // real mouse.
        Click(&dialog, "Recycled 90 gsm");

        auto& list = Find<MediaTypeScrollWindow>(&dialog);
        const auto boxes = FindAll<wxCheckBox>(&list);
        // A failed ASSERT leaves only this script. Edit still presses OK afterwards, so the modal
        // dialog does not stay open.
        ASSERT_EQ(boxes.size(), 60u);
        // A real click lands on whatever is on the screen at that point. The last box must
        // therefore be scrolled into view and drawn before the mouse is used.
        list.Scroll(0, list.GetScrollRange(wxVERTICAL));
        ASSERT_TRUE(WaitUntil([&] { return list.GetScreenRect().Contains(boxes.back()->GetScreenRect()); }));
        WaitUntilDrawn(&list);
        real::Click(*boxes.back(), {8, 8});
        EXPECT_TRUE(WaitUntil([&] { return boxes.back()->GetValue(); }));
        Screenshot(&dialog, "profile-settings-media-types");
    });
    EXPECT_EQ(Cell("Letterhead", "Label in Driver"), "Output-5");
    EXPECT_EQ(Cell("Letterhead", "Media type"), "Recycled 90 gsm, Textured 350 gsm");
    // Only the paper calibration was changed, so the screen calibration must still be 175 Dot.
    EXPECT_EQ(Cell("Letterhead", "Calibration"), "Textured / 175 Dot");
    EXPECT_EQ(Cell("Letterhead", "Press color mode"), "CMYK+Clear");

    // After the restart the dialog is filled from what was saved, not from objects left in memory.
    RestartAndOpen();
    Edit("Letterhead", [](ProfileSettingsDialog& dialog) {
        EXPECT_EQ(dialog.GetProfileDescription(), "Letterhead");
        EXPECT_EQ(dialog.GetLabelSelection(), "Output-5");
        EXPECT_THAT(Find<MediaTypeScrollWindow>(&dialog).GetChecked(),
                    ElementsAre("Recycled 90 gsm", "Textured 350 gsm"));
        EXPECT_EQ(dialog.GetPressColorModeSelection(), "CMYK+Clear");

        // It is now the only user of its calibration.
        ExpectMessage("must be assigned");
        Choose(Choice(dialog, PaperCalibration), "Plain");
        // The refused choice must spring back, so the dialog answers Textured again and not Plain.
        EXPECT_THAT(dialog.GetCalibrationSelection(), ElementsAre("Textured", "175 Dot"));
    });
    // Edit pressed OK after the refusal, so the saved profile is checked as well as the dialog.
    EXPECT_EQ(Held("Letterhead").calibration, "Textured");
}

TEST_F(SettingsOnThePage, AVersion4DescriptionIsEditedInItsLocalesRowAndExported)
{
    Open();
    Edit(StudioRGB, [](wxDialog& dialog) {
        auto& grid = Find<DescriptionGrid>(&dialog);
        // The language and region of each row are joined to pin the row order. English is row 0,
        // which the edits below rely on.
        std::vector<wxString> locales;
        for (int row = 0; row < grid.GetNumberRows(); ++row)
            locales.push_back(grid.GetCellValue(row, DescriptionGrid::Language) +
                              grid.GetCellValue(row, DescriptionGrid::Region));
        EXPECT_THAT(locales, ElementsAre("enUS", "deDE", "frFR"));
        Screenshot(&dialog, "profile-settings-locales");

        grid.SetCellValue(0, DescriptionGrid::Description, "  ");
        // The blank description makes this first OK fail with a message, and the dialog must stay
        // open. The OK that Edit presses afterwards saves the valid text.
        ExpectMessage("Enter valid Description name");
        Click(&dialog, "OK");
        EXPECT_TRUE(dialog.IsModal());
        grid.SetCellValue(0, DescriptionGrid::Description, "Retouching Desk");
    });
    EXPECT_THAT(Names(Kind::RGBSource), ElementsAre(StandardRGB, WideRGB, "Retouching Desk"));

    ExpectFileDialog({Home()});
    Command(ProfilesView::ExportId);
    // The file is still called Studio Monitor although the English description has changed. A
    // missing file is turned into empty data, so the test fails at the assertion below.
    const auto exported = IccFile::Open(ReadWholeFile(Home() / "Studio Monitor.icc").value_or(""));
    ASSERT_TRUE(exported);
    // The descriptions are sorted by locale, so German comes first here while the grid shows
    // English first.
    EXPECT_THAT(exported->Descriptions(),
                ElementsAre(Pair("de_DE", "Studiobildschirm"), Pair("en_US", "Retouching Desk"),
                            Pair("fr_FR", L"Écran de studio")));
}

namespace
{

/// The other operator gives the studio monitor a description in one language, in their copy.
void DescribeStudioElsewhere(test::OtherCopy& copy, const wxString& locale, const wxString& text,
                             std::ostream& confirmed)
{
    auto& profiles = copy.Get<ProfilesManager>();
    // By its French description, which neither operator changes.
    const long row = profiles.GetProfileIndexFromName(enumProfileType::RGBSource, L"Écran de studio");
    // Without the profile nothing is written to the stream, and the caller, which compares the
    // output with "described", fails.
    const stProfile* studio = profiles.GetProfileFromIndex(enumProfileType::RGBSource, row);
    if (!studio)
        return;
    // A copy is edited, and both it and the unedited map are handed over, so that the difference
    // shows which language this operator changed.
    LocaleDescriptions edited = studio->icc4Descriptions;
    edited[locale] = text;
    if (profiles.AddICC4Desc(enumProfileType::RGBSource, studio->id, edited, studio->icc4Descriptions) == 0)
        confirmed << "described\n";
}

// Registered under a name when the program starts; the test's cases pass that name to run the work
// in another process.
const test::OtherProcessWork germanElsewhere("describe-german", [](test::OtherCopy& copy, std::ostream& confirmed) {
    DescribeStudioElsewhere(copy, "de_DE", "Atelierbildschirm", confirmed);
});
const test::OtherProcessWork englishElsewhere("describe-english", [](test::OtherCopy& copy, std::ostream& confirmed) {
    DescribeStudioElsewhere(copy, "en_US", "Proofing Desk", confirmed);
});

} // namespace

TEST_F(SettingsOnThePage, Version4DescriptionsKeepTheOtherOperatorsLanguageAndRefuseALaterChangeOfTheSame)
{
    Open();
    // The cases build on each other: the second starts with the descriptions that the first
    // stored, which is why the German text of the first appears in both.
    const struct
    {
        const char* work;
        const char* typed; ///< in English, the interface's language
        const char* refusal; ///< null: saved
        LocaleDescriptions stored;
    } cases[] = {
        {"describe-german",
         "Retouching Desk",
         nullptr,
         {{"de_DE", "Atelierbildschirm"}, {"en_US", "Retouching Desk"}, {"fr_FR", L"Écran de studio"}}},
        {"describe-english",
         "Colour Desk",
         "changed the description of the same language",
         {{"de_DE", "Atelierbildschirm"}, {"en_US", "Proofing Desk"}, {"fr_FR", L"Écran de studio"}}},
    };
    wxString name = StudioRGB;
    for (const auto& [work, typed, refusal, stored] : cases)
    {
        ExpectDialog<ProfileSettingsDialog>([&](ProfileSettingsDialog& dialog) {
            // The other operator saves after this dialog has opened with the older descriptions
            // and before OK. In the second case the dialog began with "Retouching Desk", the other
            // process stores "Proofing Desk", and so "Colour Desk" is refused.
            ASSERT_EQ(RunOtherProcessUnheard(Server().File(), work), "described\n");
            Find<DescriptionGrid>(&dialog).SetCellValue(0, DescriptionGrid::Description, typed);
            Click(&dialog, "OK");
        });
        if (refusal)
            ExpectMessage(refusal);
        Select({name});
        Command(ProfilesView::SettingsId);
        ASSERT_TRUE(DialogsAreDone()) << work;
        // The page's manager and the held profile must both have the expected texts, including
        // after a refusal, when the other operator's English text stands.
        EXPECT_EQ(Manager().GetProfileFromID(Kind::RGBSource, Held(stored.at("en_US")).id)->icc4Descriptions, stored)
            << work;
        EXPECT_EQ(Held(stored.at("en_US")).Descriptions(), stored) << work;
        // The next round selects the row by its current English description, whoever wrote it.
        name = stored.at("en_US");
    }
    // The row may be redrawn later than the data changes, so the test waits. The studio profile is
    // the last of the RGB sources.
    ASSERT_TRUE(WaitUntil([&] { return Names(Kind::RGBSource).back() == "Proofing Desk"; }))
        << "the row shows the server's";
}

TEST_F(SettingsOnThePage, AnImportedLinkWarnsOfItsMissingSourceAndMayTakeAnothersPair)
{
    using LinkDialog = DeviceLinkProfileSettingsDialog;
    Open();
    // The link names a source, Flexo, that the server does not have, and an output, Plain, that it
    // does. So only the source side is reported as missing.
    const auto file = WriteProfile("link.icc", {.device = ProfileRecipe::CmykLink,
                                                .description = "New Link",
                                                .linkSource = "Flexo",
                                                .linkOutput = Plain});
    Import(Kind::DeviceLink, {file}, [] {
        ExpectDialog<LinkDialog>([](LinkDialog& dialog) {
            EXPECT_THAT(TextOf(&dialog),
                        AllOf(HasSubstr("There is referenced CMYK"), HasSubstr("If the CMYK Source")));
            EXPECT_EQ(dialog.GetOutputString(), Plain);
            Screenshot(&dialog, "device-link-imported");
            ExpectMessage("CMYK Source Profile \"Flexo\" cannot be found.");
            Click(&dialog, "Information");
            // This makes the pair of OffsetCoated and Plain, which another link already uses, so
            // OK leads to a question instead of saving at once.
            Choose(Choice(dialog, 0), OffsetCoated);
            Click(&dialog, "OK");
        });
        // No returns to the settings with the chosen source kept. Pressing OK again raises the
        // same question, and Yes then takes the pair over.
        ExpectDialog<DeviceLinkErrorDlg>([](wxDialog& question) { Click(&question, "No"); });
        ExpectDialog<LinkDialog>([](LinkDialog& dialog) {
            EXPECT_EQ(dialog.GetSourceString(), OffsetCoated);
            Click(&dialog, "OK");
        });
        ExpectDialog<DeviceLinkErrorDlg>([](wxDialog& question) { Click(&question, "Yes"); });
    });
    EXPECT_EQ(Cell("New Link", "Source Profile"), OffsetCoated);
    EXPECT_EQ(Cell("New Link", "Output Profile"), Plain);
    // The link that lost its pair is left with neither side assigned; joining the two cells checks
    // both at once.
    EXPECT_EQ(Cell(OffsetLink, "Source Profile") + Cell(OffsetLink, "Output Profile"),
              "UnassignedUnassigned");
    ExpectListsShowServer();
}
