/*
 * Each test builds a settings, chooser or test print dialog straight from a simulated profiles
 * manager, without the page around it. The usual path is to register a script for the next dialog,
 * show the dialog modally, let the script act in it and press a button, and then read the dialog's
 * getters. Because the dialogs are local variables, they outlive their modal loop and can still be
 * asked for their answers. Changes to the server's data or capabilities come before the dialog is
 * built, except where a test is about a change while it is open.
 */
#include "UIPlugins/Resources/PaperChoice.h"
#include "UIPlugins/Resources/Profiles/Dialogs/TestPrintDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/DescriptionGrid.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkErrorDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/Settings/MediaTypeScrollWindow.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"
#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/profiles/samples/SampleProfiles.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

using namespace SampleProfile;
using namespace test;
using namespace testing;

namespace
{

class SettingsDialogs : public AppTest
{
protected:
    SettingsDialogs() { Connect(); }

    SimulatedProfilesManager& Manager() { return Server().Get<SimulatedProfilesManager>(); }

    // Finds a profile through the uniqueness check, which hands back the profile that already
    // holds the description. The pointer starts as null, so a description that nobody holds is not
    // mistaken for a profile.
    stProfile* Profile(const wxString& description)
    {
        stProfile* holder = nullptr;
        Manager().IsProfileDescUnique(description, &holder);
        return holder;
    }

    ProfileSettingsDialog SettingsOf(const wxString& description)
    {
        stProfile* profile = Profile(description);
        // The profile is dereferenced for its type, so the description must exist on the server.
        // The braced return builds the dialog directly in the caller's variable; a wxWidgets
        // window cannot be copied.
        return {&Manager(), profile,  TypeOfStrType(profile->strType),
                &Window(),  wxID_ANY, "Profile Settings"};
    }

    DeviceLinkProfileSettingsDialog LinkSettingsOf(const wxString& description)
    {
        return {&Manager(), Profile(description), false, &Window(), wxID_ANY, "Device Link Profile Settings"};
    }

    /// Runs `script` in the dialog, and then presses a button.
    static int Run(wxDialog& dialog, const wxString& picture, const std::function<void()>& script,
                   const wxString& button = "OK")
    {
        // The script has to be registered before RunModal, which returns only when the dialog has
        // ended. The picture is taken first, so it shows the dialog as it opened and not what the
        // script made of it.
        ExpectDialog([=](wxDialog& shown) {
            Screenshot(&shown, picture);
            script();
            Click(&shown, button);
        });
        return RunModal(dialog);
    }

    /// Whether each choice is enabled.
    static std::vector<bool> EnabledChoices(wxDialog& dialog)
    {
        // The answers stand in the order in which FindAll finds the choices, so a test checks
        // their number and their positions together.
        std::vector<bool> enabled;
        for (const wxChoice* choice : FindAll<wxChoice>(&dialog))
            enabled.push_back(choice->IsEnabled());
        return enabled;
    }
};

} // namespace

TEST_F(SettingsDialogs, ALockedProfileOffersOnlyItsLabelAndMediaTypes)
{
    auto output = SettingsOf(Plain);
    Run(output, "profile-settings-locked", [&] {
        EXPECT_FALSE(Find<wxTextCtrl>(&output).IsEnabled());
        // The label comes first and stays enabled; the two calibrations and the press color mode
        // after it are locked.
        EXPECT_THAT(EnabledChoices(output), ElementsAre(true, false, false, false));
    });
    // The getters are read after OK, and the locked choices must still answer with the profile's
    // stored values.
    wxArrayString mediaTypes;
    output.GetMediaSettings(mediaTypes);
    EXPECT_THAT(mediaTypes, ElementsAre("Plain 80 gsm"));
    EXPECT_EQ(output.GetLabelSelection(), "Output-1");
    EXPECT_THAT(output.GetCalibrationSelection(), ElementsAre("Plain", "175 Dot"));
    EXPECT_EQ(output.GetPressColorModeSelection(), "CMYK");

    // Its label has to keep a profile.
    auto source = SettingsOf(StandardRGB);
    // A single element also shows that a source profile has no calibration or color mode choices
    // at all.
    Run(source, "profile-settings-source", [&] { EXPECT_THAT(EnabledChoices(source), ElementsAre(false)); });
    EXPECT_EQ(source.GetLabelSelection(), "Standard");
}

TEST_F(SettingsDialogs, WhatTheServerLacksIsNotShownAndAnswersEmpty)
{
    for (const char* capability : {"MediaAssociation", "PressColorMode"})
        Server().SetCapability(capability, false);
    for (const char* capability : {"Tarvo3", "NonHalvoCalibration"})
        Server().SetCapability(capability, true);

    // This dialog is never run: the getters must answer from construction alone, with no choice
    // controls to read from.
    auto dialog = SettingsOf(Gloss);
    EXPECT_THAT(FindAll<wxChoice>(&dialog), IsEmpty());
    wxArrayString mediaTypes;
    dialog.GetMediaSettings(mediaTypes);
    EXPECT_THAT(mediaTypes, IsEmpty());
    EXPECT_THAT(dialog.GetCalibrationSelection(), IsEmpty());
    // The joined string is empty only if both answers are.
    EXPECT_EQ(dialog.GetLabelSelection() + dialog.GetPressColorModeSelection(), "");
}

TEST_F(SettingsDialogs, LabelsWithoutATextAndSetsWithoutCalibrationsArePassedOver)
{
    Server().Edit("profiles", [](Json::Value& document) {
        // OUTPUT_1 loses its text and the other labels are assigned their own text again. The
        // first calibration set is emptied, while the third gains a calibration that this profile
        // does not use.
        for (Json::Value& label : document["labels"])
            label["text"] = label["key"] == "OUTPUT_1" ? "" : label["text"];
        document["calibrationSets"][0]["calibrations"].clear();
        document["calibrationSets"][2]["calibrations"].append("Late");
    });
    Manager().Refresh();

    auto dialog = SettingsOf(Gloss);
    EXPECT_EQ(dialog.GetLabelSelection(), "Output-3");
    // The emptied first set gives no entry. The second still answers 175 Dot, and the third, which
    // now has something to offer but nothing chosen, answers with an empty string.
    EXPECT_THAT(dialog.GetCalibrationSelection(), ElementsAre("175 Dot", ""));
}

TEST_F(SettingsDialogs, ADescriptionMustBeThereAndIsCutAtAHundredCharacters)
{
    auto dialog = SettingsOf(Newsprint);
    Run(dialog, "profile-settings-source-unlocked", [&] {
        // Two spaces count as no description, so OK is disabled. The later text must enable it
        // again, or Run could not end the dialog with it.
        Type(Find<wxTextCtrl>(&dialog), "  ");
        EXPECT_FALSE(Find<wxButton>(&dialog, "OK").IsEnabled());
        // The letter takes two bytes in UTF-8, so keeping 100 of the 120 shows that the limit
        // counts characters: the result would be 200 bytes long.
        Type(Find<wxTextCtrl>(&dialog), wxString(L'ü', 120));
        EXPECT_TRUE(WaitUntil([&] { return Find<wxTextCtrl>(&dialog).GetValue().length() == 100; }));
    });
    EXPECT_EQ(dialog.GetProfileDescription(), wxString(L'ü', 100));
    EXPECT_EQ(dialog.GetLabelSelection(), "");
}

TEST_F(SettingsDialogs, OKTakesTheCellBeingEditedAndTheLowerOfTwoRowsWithOneLocale)
{
    auto dialog = SettingsOf(Matte);
    Run(dialog, "profile-settings-version4", [&] {
        auto& grid = Find<DescriptionGrid>(&dialog);
        grid.SetCellValue(1, DescriptionGrid::Language, "en");
        grid.SetCellValue(1, DescriptionGrid::Region, "US");
        grid.SetGridCursor(1, DescriptionGrid::Description);
        // The editor stays open when the script ends, so the typed text is still in the editor
        // control and not in the cell. OK has to commit it before the descriptions are collected.
        grid.EnableCellEditControl();
        Type(Find<wxTextCtrl>(&grid), "Typed");
    });
    LocaleDescriptions descriptions;
    dialog.GetMapDescriptions(descriptions);
    // The map holds one text for each locale. The text of row 1 is the one left, so the lower row
    // wins over the one above it.
    EXPECT_THAT(descriptions, ElementsAre(Pair("en_US", "Typed")));
}

TEST_F(SettingsDialogs, ADisconnectionStillEndsTheDialogAfterItsOwnMessage)
{
    auto dialog = SettingsOf(Matte);
    // Run is not used here because it would press a button; this dialog must end by itself once
    // the connection drops. The message is registered before the choice that raises it.
    ExpectDialog([&](wxDialog&) {
        ExpectMessage("must be assigned");
        Choose(*FindAll<wxChoice>(&dialog)[1], "Plain");
        DropConnection();
    });
    EXPECT_EQ(RunModal(dialog), wxID_ABORT);
}

TEST_F(SettingsDialogs, ALinkOffersTheProfilesThatFitAndNotesAnUnassignedSide)
{
    auto dialog = LinkSettingsOf(PhotoLink);
    Run(dialog, "device-link-settings", [&] {
        // The first choice is the source side and the second the output side of the link.
        const auto choices = FindAll<wxChoice>(&dialog);
        EXPECT_THAT(choices[0]->GetStrings(), ElementsAre("Unassigned", StandardRGB, WideRGB, StudioRGB));
        EXPECT_THAT(choices[1]->GetStrings(), AllOf(Contains(Plain), Not(Contains(SixColor))));
        EXPECT_THAT(TextOf(&dialog),
                    AllOf(HasSubstr("RGB Source Profile:"), Not(HasSubstr("If the RGB Source"))));

        // The height is taken before the source is unassigned, because the note that then appears
        // must make the dialog taller instead of being cut off.
        const int height = dialog.GetSize().y;
        Choose(*choices[0], "Unassigned");
        EXPECT_THAT(TextOf(&dialog), HasSubstr("If the RGB Source"));
        EXPECT_GT(dialog.GetSize().y, height);

        // A blank description disables OK and makes Cancel the default button. The text typed
        // afterwards enables OK for Run, and its outer spaces must come back untrimmed.
        Type(Find<wxTextCtrl>(&dialog), " ");
        EXPECT_FALSE(Find<wxButton>(&dialog, "OK").IsEnabled());
        EXPECT_EQ(dialog.GetDefaultItem()->GetId(), wxID_CANCEL);
        Type(Find<wxTextCtrl>(&dialog), " Link ");
    });
    EXPECT_EQ(dialog.GetProfileDescription(), " Link ");
    // The entry shown as Unassigned is answered as an empty string, never as its display text.
    EXPECT_EQ(dialog.GetSourceString(), "");
    EXPECT_EQ(dialog.GetOutputString(), Gloss);
}

TEST_F(SettingsDialogs, ALinkWarnsOfAnOutputProfileThatWasDeleted)
{
    // The output profile is deleted before the dialog is built, so the link starts with a name
    // that no longer leads to a profile.
    Manager().DeleteProfile(enumProfileType::Output,
                            Manager().GetProfileIndexFromName(enumProfileType::Output, Gloss));
    auto dialog = LinkSettingsOf(PhotoLink);
    Run(dialog, "device-link-settings-missing", [&] {
        ExpectMessage("Output Profile \"Gloss Brochure\" cannot be found.");
        Click(&dialog, "Information");
    });

    DeviceLinkErrorDlg question(&Window(), wxID_ANY, "RGB Source Profiles", "Profile Manager");
    // No button is the default, so Enter cannot answer the question by accident. The No button
    // ends it with wxID_CANCEL.
    EXPECT_EQ(
        Run(
            question, "device-link-in-use", [&] { EXPECT_EQ(question.GetDefaultItem(), nullptr); }, "No"),
        wxID_CANCEL);
}

TEST_F(SettingsDialogs, TheChooserAlwaysGivesProfilesOrCannotBeConfirmed)
{
    SelectProfileForWPDlg dialog(&Window(), wxID_ANY, "Select Profile", &Manager(), Newsprint, true);
    Run(dialog, "select-profile", [&] {
        // Deleting another output profile after the choice shifts the manager's rows. A chooser
        // that kept a row number would then answer with the wrong profile, or with none.
        Choose(*FindAll<wxChoice>(&dialog)[1], Recycled);
        // The rows of the manager's list move while the dialog is open.
        Manager().DeleteProfile(enumProfileType::Output,
                                Manager().GetProfileIndexFromName(enumProfileType::Output, Gloss));
    });
    EXPECT_EQ(dialog.GetSourceProfile(), Profile(Newsprint));
    EXPECT_EQ(dialog.GetOutputProfile(), Profile(Recycled));

    // No profile is called Nobody, so the dialog falls back to a profile that exists. It gives a
    // source even though only the output choice is shown.
    SelectProfileForWPDlg outputOnly(&Window(), wxID_ANY, "", &Manager(), "Nobody", false);
    EXPECT_THAT(FindAll<wxChoice>(&outputOnly), SizeIs(1));
    EXPECT_EQ(outputOnly.GetSourceProfile(), Profile(OffsetCoated));

    const auto& withoutSources = Server(SampleServer::Monochrome).Get<ProfilesManager>();
    for (const bool showSource : {true, false})
    {
        SelectProfileForWPDlg empty(&Window(), wxID_ANY, "", &withoutSources, "", showSource);
        // On a server without source profiles, OK is disabled only when a source has to be chosen:
        // showSource true gives a disabled button, false an enabled one.
        EXPECT_EQ(Find<wxButton>(&empty, "OK").IsEnabled(), !showSource);
    }
}

TEST_F(SettingsDialogs, TheTestPrintShowsTextsAndAnswersWithKeys)
{
    // With tray records the tray's text also names its media and size, and without them just the
    // tray. Both texts must lead to the same key, TRAY_2.
    for (const auto& [records, tray] : {std::pair{true, "Tray 2: Gloss; 160 gsm; A3"}, {false, "Tray 2"}})
    {
        Server().SetCapability(ProfileCapability::TrayRecords, records);
        TestPrintDlg dialog(&Window(), wxID_ANY, "Print test page", &Manager(), false);
        // The capture with an initializer copies the structured binding into an ordinary variable,
        // since C++17 does not let a lambda capture the binding itself.
        const auto choose = [&, tray = tray] {
            Choose(*FindAll<PaperChoice>(&dialog)[0], "Letter");
            Choose(*FindAll<PaperChoice>(&dialog)[1], tray);
            // The comparison page starts ticked, so this click leaves no page and disables Print.
            // Ticking the sample page enables it again, in time for Run to press it.
            Click(&dialog, "Comparison page");
            EXPECT_FALSE(Find<wxButton>(&dialog, "Print").IsEnabled());
            Click(&dialog, "Sample image page");
        };
        EXPECT_EQ(Run(dialog, records ? "test-print" : "test-print-keys", choose, "Print"), wxID_OK);
        EXPECT_EQ(dialog.GetPaperSize(), "SIZE_LETTER");
        EXPECT_EQ(dialog.GetPaperSource(), "TRAY_2");
        EXPECT_TRUE(dialog.IsSamplePageTobePrinted() && !dialog.IsComparisonPageTobePrinted());
    }
}

TEST_F(SettingsDialogs, APaperSimulationPrintHasNoPagesToChooseAndMayHaveNoPaper)
{
    Server().Edit("paper", [](Json::Value& paper) { paper["trays"].clear(); });
    TestPrintDlg dialog(&Window(), wxID_ANY, "Print test page", &Manager(), true);
    Run(
        dialog, "test-print-paper-simulation", [&] { EXPECT_THAT(FindAll<wxCheckBox>(&dialog), IsEmpty()); },
        "Print");
    // With no trays the dialog can still be confirmed: it answers with a default size and an empty
    // source. The comparison page counts as chosen although there is no check box for it.
    EXPECT_EQ(dialog.GetPaperSize(), "SIZE_A4");
    EXPECT_EQ(dialog.GetPaperSource(), "");
    EXPECT_TRUE(dialog.IsComparisonPageTobePrinted());
}
