/*
 * Prints spot colours from the page, from the colour dialog and from the substitute colour dialog,
 * and compares the dialogs on the way with the job that the server ends up holding. Two kinds of
 * server are covered: one where the operator picks layout and paper, and one that prints by job
 * properties, where the page follows the job to its end. A document on the server tells the
 * simulated printer how to behave: hold the job, report a problem or end it in a given state. The
 * answers to the dialogs are registered before the command that opens them. The last tests refuse
 * single server changes and check what is left.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Print/IndefiniteGauge.h"
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintProgressDlg.h"
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintStatusDlg.h"
#include "UIPlugins/Resources/SpotColors/Print/SCMessageBox.h"
#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"
#include "support/FaultTable.h"
#include "util/Modal.h"

using namespace testing;

namespace
{

constexpr auto House = SampleSpotGroup::House;
constexpr auto PrintLabel = "Print Swatch Book";

// Message texts may be broken over several lines to fit the dialog. Turning each break into a
// space lets the tests compare whole sentences: "is printed\nsuccessfully." becomes "is printed
// successfully."
wxString Unwrapped(wxString text)
{
    text.Replace("\n", " ");
    return text;
}

// For SetPrinter: with this document a job stays waiting instead of being printed, until the hold
// is taken away or the job is cancelled.
Json::Value HeldPrinter()
{
    Json::Value printer;
    printer["hold"] = true;
    return printer;
}

/// The name of the colour in the dialog, as it would be stored.
wxString NameIn(SpotColorsNewColorDialog& dialog)
{
    stSwatch swatch;
    dialog.GetSwatch(&swatch);
    return swatch.name;
}

// Buttons that exist but are hidden are passed over. The result is a reference, so finding none is
// thrown as an error, since there would be nothing to return.
wxButton& ShownButton(wxWindow& dialog)
{
    for (wxButton* button : test::FindAll<wxButton>(&dialog))
    {
        if (button->IsShown())
            return *button;
    }
    throw std::runtime_error("no button is shown");
}

/// The print dialog: `check` looks at it, then the layout of that entry is chosen and it is accepted.
void ExpectPrintDialog(int layout, std::function<void(SpotColorsPrintDialog&)> check = {})
{
    // Captured by copy, because the handler runs after this function has returned.
    test::ExpectDialog<SpotColorsPrintDialog>([=](SpotColorsPrintDialog& dialog) {
        if (check)
            check(dialog);
        // A negative layout leaves the choice alone, and has to be used where the dialog has none:
        // front() of an empty list would be undefined. 0 picks the first entry, 1 the second.
        if (layout >= 0)
            test::FindAll<wxChoice>(&dialog).front()->SetSelection(layout);
        dialog.EndModal(wxID_OK);
    });
}

/// The status dialog of a followed print: its picture, its texts and its one button, which it is ended with.
void ExpectStatus(const std::string& picture, const wxString& first, const wxString& second,
                  const wxString& button, const wxString& screenshot = {},
                  std::function<void()> whileOpen = {})
{
    // Captured by copy, as the handler outlives this call. The checks inside are EXPECTs, so a
    // wrong text is reported and the dialog is still ended.
    test::ExpectDialog<MeasPrintStatusDlg>([=](MeasPrintStatusDlg& dialog) {
        EXPECT_EQ(dialog.GetPictureName(), picture);
        EXPECT_EQ(Unwrapped(dialog.GetFirstText()), first);
        EXPECT_EQ(Unwrapped(dialog.GetSecondText()), second);
        EXPECT_EQ(ShownButton(dialog).GetLabel(), button);
        if (!screenshot.empty())
            test::Screenshot(&dialog, screenshot);
        // With `whileOpen` the button is not clicked, so that function has to bring about the end
        // of the dialog itself, as clearing the printer's problem does.
        if (whileOpen)
            whileOpen();
        else
            test::Click(ShownButton(dialog));
    });
}

} // namespace

TEST_F(SpotColorsPage, ChosenSwatchesArePrintedWithTheLayoutAndThePaperOfTheDialog)
{
    Connect();
    // Set after connecting and before the page is opened, so that the page finds the capability
    // from the start.
    Server().SetCapability(SpotCapability::SystemVersion, 12);
    OpenPage<SpotColorsView>("Spot Colors");
    SelectGroup(House);
    // Rows with gaps between them, so that printing a run of neighbours or the whole group would
    // be noticed.
    SelectSwatches({0, 2, 3, 5});
    ExpectPrintDialog(1, [](SpotColorsPrintDialog& dialog) {
        // The dialog's id tells how deeply it is nested: Level1 when opened from the page, Level2
        // from the colour dialog, Level3 from a colour dialog that is itself open above the
        // substitute colour dialog.
        EXPECT_EQ(dialog.GetId(), DialogId::Level1);
        EXPECT_EQ(dialog.GetGroupName(), "") << "several colours have no heading";
        test::Screenshot(&dialog, "spot-print-swatches");
    });
    Command(SpotColorsSwatchListPanel::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());

    const std::vector<PrintJob> jobs = Server().Jobs();
    // Asserted, since back() on an empty vector would be undefined.
    ASSERT_FALSE(jobs.empty());
    const Json::Value& job = jobs.back().details;
    EXPECT_EQ(jobs.back().page, SpotPage::SwatchBook);
    EXPECT_EQ(job["pageKey"].asString(), "PATCH8X8_PAGE");
    EXPECT_EQ(job["group"].asString(), Manager().GetProfileIdFromName(House).utf8_string());
    ASSERT_EQ(job["swatches"].size(), 4u);
    // The rows were 0, 2, 3 and 5, so position 1 of the job is row 2.
    EXPECT_EQ(job["swatches"][1].asString(), Names()[2].utf8_string());
    EXPECT_EQ(job["paperSize"].asString(), "SIZE_A4");
    EXPECT_EQ(job["paperSource"].asString(), "TRAY_1");
}

TEST_F(SpotColorsPage, PrintInTheColourDialogLeavesAVariationPageOfItsColourOnTheServer)
{
    Open();
    SelectGroup(House);
    wxString name;
    long gradation = 0;
    long style = 0;
    test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& dialog) {
        // Name, gradation and print style are noted while the dialog exists; the job is compared
        // with them after it has closed.
        name = NameIn(dialog);
        gradation = dialog.GetGradationLevel();
        style = dialog.GetPrintStyle();
        // Registered from within the outer handler, so it applies to the print dialog that the
        // click below opens above the colour dialog.
        ExpectPrintDialog(1, [&](SpotColorsPrintDialog& print) {
            EXPECT_EQ(print.GetId(), DialogId::Level2);
            EXPECT_EQ(print.GetGroupName(), name);
            wxChoice& layout = *print.GetLayoutChoice();
            ASSERT_EQ(layout.GetCount(), 2u);
            EXPECT_EQ(layout.GetString(0), "Color Search Pattern");
            EXPECT_EQ(layout.GetString(1), "Color Neighbor Pattern");
            test::Screenshot(&print, "spot-print-pattern");
        });
        const size_t jobs = Server().Jobs().size();
        test::Click(&dialog, PrintLabel);
        // The job is waited for before Cancel, so that closing the dialog cannot come ahead of the
        // print.
        EXPECT_TRUE(test::WaitUntil([&] { return Server().Jobs().size() > jobs; }));
        // The new colour is never stored: its variation page is printed from the dialog's values
        // alone.
        test::Click(&dialog, "Cancel");
    });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());

    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_FALSE(jobs.empty());
    const Json::Value& job = jobs.back().details;
    EXPECT_EQ(jobs.back().page, SpotPage::Variations);
    // Entry 1, the neighbour pattern, gives VAR3X7_PAGE; entry 0, the search pattern, gives
    // COLORSEARCH_PAGE in the test by job properties further down.
    EXPECT_EQ(job["pageKey"].asString(), "VAR3X7_PAGE");
    EXPECT_EQ(job["swatch"].asString(), name.utf8_string());
    EXPECT_EQ(job["gradation"].asInt64(), gradation);
    EXPECT_EQ(job["printStyle"].asInt64(), style);
    EXPECT_EQ(job["outputProfile"].asString(), View().GetCurrentSelectedOutputProfileID().utf8_string());
    EXPECT_EQ(job["paperSize"].asString(), "SIZE_A4");
}

/// On a server that prints by job properties, a print is followed to its end.
class SpotColorJobPrint : public SpotColorsPage
{
protected:
    // The capabilities are in place before the page opens, as the kind of server decides which
    // dialogs a print goes through.
    void OpenByJobProperties()
    {
        Connect();
        Server().SetCapability(SpotCapability::JobProperties, true);
        Server().SetCapability(SpotCapability::SystemVersion, 13);
        Server().SetCapability("PressQueue", false);
        OpenPage<SpotColorsView>("Spot Colors");
        SelectGroup(House);
    }
    // Replaces the whole document, so nothing of an earlier setting is left; an empty value takes
    // a hold or a problem away.
    void SetPrinter(const Json::Value& printer)
    {
        ASSERT_TRUE(Server().Edit(SpotPrinter::Key, [&](Json::Value& document) { document = printer; }));
    }
    std::string StateOf(const PrintJob& job)
    {
        // The job's own number is the index into the server's list of jobs. The state is read anew
        // on each call, so a PrintJob copied earlier still gives the current state.
        return Server().Data().Get(SpotPrinter::JobsKey)[job.details["job"].asUInt()]["state"].asString();
    }
    /// The state of the last job, once it has ended.
    std::string EndState()
    {
        std::string state;
        // Waits for one of the three states that a job ends in. If none comes in time, a failure
        // is recorded with the last state seen, and that state is returned. There must be at least
        // one job, as back() is used.
        EXPECT_TRUE(test::WaitUntil([&] {
            state = StateOf(Server().Jobs().back());
            return state == SpotPrinter::Printed || state == SpotPrinter::Failed ||
                   state == SpotPrinter::Canceled;
        })) << state;
        return state;
    }
};

TEST_F(SpotColorJobPrint, BothWarningsComeFirstAndTheGroupIsPrintedWithThePropertiesToTheEnd)
{
    // Repeats the steps of OpenByJobProperties because the calibration limit and the property
    // table have to be set as well before the page is opened.
    Connect();
    Server().SetCapability(SpotCapability::JobProperties, true);
    Server().SetCapability(SpotCapability::SystemVersion, 13);
    Server().SetCapability(SpotCapability::CalibrationOutOfLimit, true);
    Server().SetCapability("PressQueue", false);
    // Turns the property off that the first warning is about.
    ASSERT_TRUE(
        Server().Edit("spotJobProperties", [](Json::Value& table) { table["ZqSpotColors"] = "OFF"; }));
    OpenPage<SpotColorsView>("Spot Colors");
    SelectGroup(House);

    // The expectations stand in the order in which the dialogs come: the message about the
    // properties, the calibration warning, the print dialog, the passing dialog and the final
    // status.
    test::ExpectMessage("Spot color matching is not enabled in properties.");
    test::ExpectDialog<SCMessageBox>([](SCMessageBox& box) {
        EXPECT_THAT(box.GetMessage().ToStdString(), HasSubstr("Calibration is outside of the limits"));
        EXPECT_EQ(box.GetExtendedMessage(), "Calibration is recommended for consistent results.");
        EXPECT_NO_THROW(test::Find<wxButton>(&box, "Print Anyway"));
        test::Screenshot(&box, "spot-print-calibration-warning");
        test::Click(&box, "Print Anyway");
    });
    // -1, because this server offers no layout to choose, as the check on GetLayoutChoice
    // confirms.
    ExpectPrintDialog(-1, [](SpotColorsPrintDialog& dialog) {
        EXPECT_EQ(dialog.GetLayoutChoice(), nullptr) << "a newer server prints one layout";
        EXPECT_EQ(dialog.GetGroupName(), wxString("All colors of \"") + House + "\"");
        EXPECT_THAT(dialog.GetPaperSourceText().ToStdString(), HasSubstr("; "));
        test::Screenshot(&dialog, "spot-print-job-properties");
    });
    test::ExpectPassingDialog();
    ExpectStatus("success", wxString(House) + " is printed successfully.", "", "OK", "spot-print-printed");
    ViewCommand(SpotColorsView::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());

    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_FALSE(jobs.empty());
    const Json::Value& job = jobs.back().details;
    EXPECT_EQ(job["pageKey"].asString(), "PATCH8X8_PAGE");
    // Printed from the page's own command and not from a selection, so the job takes in the whole
    // group.
    EXPECT_EQ(job["swatches"].size(), Stored(House).size());
    EXPECT_EQ(job["jobProperties"]["ZqSpotColors"].asString(), "OFF") << "the table goes as it is";
    EXPECT_EQ(job["jobProperties"]["ZqOutProfile"].asString(),
              View().GetCurrentSelectedOutputProfileID().utf8_string());
    // The paper comes from the job properties here, so the field used on the other kind of server
    // must be absent.
    EXPECT_FALSE(job.isMember("paperSize"));
    EXPECT_EQ(EndState(), SpotPrinter::Printed);
}

TEST_F(SpotColorJobPrint, HowAJobEndsIsToldWithItsPictureAndItsWords)
{
    OpenByJobProperties();
    // The status texts speak of "Colors of" without a number even for a single colour; the number
    // appears only in the heading of the print dialog.
    const wxString title = wxString("Colors of \"") + House + "\"";
    const wxString didNotPrint =
        "The " + title +
        " did not print. It may have been suspended or cancelled. Check the printing "
        "queue, the printed queue and the job log.";
    // One way for a job to end and what the operator is told about it. An empty heading means that
    // the heading is not checked in that case.
    struct Case
    {
        const char* outcome;
        std::initializer_list<long> rows;
        wxString heading;
        std::string picture;
        wxString first;
        wxString second;
        std::string state; ///< of the job at the end
    };
    // Rows {1} give the heading "1 color of" and rows {0, 3} "2 colors of", so singular and plural
    // are both covered. Suspended and cancelled jobs share one text, and both are expected to end
    // as cancelled.
    const Case cases[] = {
        {SpotPrinter::Printed,
         {1},
         wxString("1 color of \"") + House + "\"",
         "success",
         title + " are printed successfully.",
         "",
         SpotPrinter::Printed},
        {SpotPrinter::Failed,
         {0, 3},
         wxString("2 colors of \"") + House + "\"",
         "error",
         "There is a problem printing the " + title + ".",
         "The print job has been canceled.",
         SpotPrinter::Failed},
        {SpotPrinter::Suspended, {0, 3}, {}, "error", didNotPrint, "", SpotPrinter::Canceled},
        {SpotPrinter::Canceled, {0, 3}, {}, "error", didNotPrint, "", SpotPrinter::Canceled},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.outcome);
        // A new document for each case, so that the outcome of the case before does not linger.
        Json::Value printer;
        printer["outcome"] = c.outcome;
        SetPrinter(printer);
        SelectSwatches(c.rows);
        const size_t before = Server().Jobs().size();
        ExpectPrintDialog(-1, [&](SpotColorsPrintDialog& dialog) {
            if (!c.heading.empty())
            {
                EXPECT_EQ(dialog.GetGroupName(), c.heading);
            }
        });
        test::ExpectPassingDialog();
        // The outcome is compared as a std::string, as two C strings would compare by address.
        // Only the failed case asks for a screenshot.
        ExpectStatus(c.picture, c.first, c.second, "OK",
                     c.outcome == std::string(SpotPrinter::Failed) ? "spot-print-failed" : "");
        Command(SpotColorsSwatchListPanel::PrintId);
        ASSERT_TRUE(test::DialogsAreDone());
        // Exactly one more job, which makes the last one in the list the job of this case.
        ASSERT_EQ(Server().Jobs().size(), before + 1);
        EXPECT_EQ(Server().Jobs().back().details["swatches"].size(), c.rows.size());
        EXPECT_EQ(EndState(), c.state);
    }
}

TEST_F(SpotColorJobPrint, AHeldJobShowsItsProgressUntilTheOperatorCancelsIt)
{
    OpenByJobProperties();
    SetPrinter(HeldPrinter());
    ExpectPrintDialog(-1);
    test::ExpectDialog<MeasPrintProgressDlg>([&](MeasPrintProgressDlg& dialog) {
        // The job has to be known as waiting before Cancel is clicked, or the test could cancel
        // before the progress had been shown.
        ASSERT_TRUE(test::WaitUntil([&] {
            return dialog.GetMessage() == wxString(House) + " is waiting to be printed...";
        })) << dialog.GetMessage();
        // More than two further moves are asked for: from 5 the gauge has to reach at least 8. A
        // single late step would not prove that it keeps running.
        const int moves = dialog.GetGauge().Moves();
        EXPECT_TRUE(test::WaitUntil([&] { return dialog.GetGauge().Moves() > moves + 2; }))
            << "the gauge stands";
        test::Screenshot(&dialog, "spot-print-progress");
        test::Click(&dialog, "Cancel");
    });
    ViewCommand(SpotColorsView::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(StateOf(Server().Jobs().back()), SpotPrinter::Canceled);
    // Takes the hold away after the cancel. The printer is now free to go on, and the state read
    // once more shows that the cancelled job is not picked up again.
    SetPrinter({});
    WaitForIdle();
    EXPECT_EQ(StateOf(Server().Jobs().back()), SpotPrinter::Canceled) << "a cancelled job does not go on";
}

TEST_F(SpotColorJobPrint, APrinterProblemIsShownUntilItClearsAndThenThePrintEnds)
{
    OpenByJobProperties();
    const wxString problem = "Tray 2 is out of paper.";
    Json::Value printer;
    printer["problem"] = problem.utf8_string();
    SetPrinter(printer);
    ExpectPrintDialog(-1);
    test::ExpectPassingDialog();
    // The handler clears the problem while the status is open and does not click its Cancel. The
    // status then goes by itself and the print continues, which is why a second passing dialog and
    // a success status are expected after it.
    ExpectStatus("error", wxString("There is a problem printing the ") + House + ".", problem, "Cancel",
                 "spot-print-problem", [&] { SetPrinter({}); });
    test::ExpectPassingDialog();
    ExpectStatus("success", wxString(House) + " is printed successfully.", "", "OK");
    ViewCommand(SpotColorsView::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(EndState(), SpotPrinter::Printed);
}

TEST_F(SpotColorJobPrint, AVariationPageByJobPropertiesIsFollowedUnderTheColoursName)
{
    OpenByJobProperties();
    wxString name;
    test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& dialog) {
        name = NameIn(dialog);
        // Layout 0 is chosen here, unlike -1 in the other prints by job properties: the pattern
        // dialog keeps its layout choice on this kind of server.
        ExpectPrintDialog(0, [&](SpotColorsPrintDialog& print) {
            EXPECT_EQ(print.GetGroupName(), name);
            ASSERT_NE(print.GetLayoutChoice(), nullptr) << "patterns are chosen on any server";
        });
        // The followed print runs above the colour dialog, so its dialogs are expected inside the
        // outer handler, before the click.
        test::ExpectPassingDialog();
        ExpectStatus("success", name + " is printed successfully.", "", "OK");
        const size_t jobs = Server().Jobs().size();
        test::Click(&dialog, PrintLabel);
        EXPECT_TRUE(test::WaitUntil([&] { return Server().Jobs().size() > jobs; }));
        test::Click(&dialog, "Cancel");
    });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());
    const PrintJob job = Server().Jobs().back();
    EXPECT_EQ(job.page, SpotPage::Variations);
    EXPECT_EQ(job.details["pageKey"].asString(), "COLORSEARCH_PAGE");
    EXPECT_EQ(job.details["swatch"].asString(), name.utf8_string());
    // The variation page has to carry the properties as well, just like the print of a group.
    EXPECT_TRUE(job.details.isMember("jobProperties"));
}

TEST_F(SpotColorJobPrint, TheConvertedColourOfASubstituteColourPrintsUnderTheSubstituteColoursName)
{
    OpenByJobProperties();
    SelectGroup(SampleSpotGroup::Substitutes);
    wxString substituteName;
    // Three dialogs are nested here. Each handler registers the next one before the click that
    // opens it: "Edit" opens the colour editor, and its print button the print dialog.
    test::ExpectDialog<SpotColorsNewSubsColorDialog>([&](SpotColorsNewSubsColorDialog& dialog) {
        substituteName = dialog.GetSubsColorName();
        test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& editor) {
            ExpectPrintDialog(1, [&](SpotColorsPrintDialog& print) {
                EXPECT_EQ(print.GetId(), DialogId::Level3);
                // The editor works on the converted colour, yet heading, status and job all have
                // to use the name of the substitute colour.
                EXPECT_EQ(print.GetGroupName(), substituteName);
            });
            test::ExpectPassingDialog();
            ExpectStatus("success", substituteName + " is printed successfully.", "", "OK");
            const size_t jobs = Server().Jobs().size();
            test::Click(&editor, PrintLabel);
            EXPECT_TRUE(test::WaitUntil([&] { return Server().Jobs().size() > jobs; }));
            // The editor is left first and the substitute dialog after it, so neither colour is
            // stored.
            test::Click(&editor, "Cancel");
        });
        test::Click(&dialog, "Edit");
        test::Click(&dialog, "Cancel");
    });
    ViewCommand(SpotColorsView::NewSubstituteColorId);
    ASSERT_TRUE(test::DialogsAreDone());
    const PrintJob job = Server().Jobs().back();
    EXPECT_EQ(job.page, SpotPage::Variations);
    EXPECT_EQ(job.details["pageKey"].asString(), "VAR3X7_PAGE");
    EXPECT_EQ(job.details["swatch"].asString(), substituteName.utf8_string());
}

// Runs the print tests once for each kind of refusal given at the end of the file.
class SpotColorPrintFaults : public SpotColorJobPrint, public WithParamInterface<test::Refusal>
{
};

TEST_P(SpotColorPrintFaults, EachRefusedPrintOrCancelIsToldAndTheServerHoldsWhatWasAccepted)
{
    // A print that the operator gives up while the printer holds it: the job, then its cancel.
    OpenByJobProperties();
    size_t jobs = 0;
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.setUp =
                             [&] {
                                 // The hold is set anew for each run, so that the job is still
                                 // waiting when the operator cancels. The count is renewed too, as
                                 // earlier runs may have left jobs.
                                 SetPrinter(HeldPrinter());
                                 jobs = Server().Jobs().size();
                             },
                         .run = [&] { ViewCommand(SpotColorsView::PrintId); },
                         .answers = [](wxDialog& dialog) -> std::optional<int> {
                             // Stands for the operator giving up; this answer is what leads to the
                             // second change, the cancel.
                             if (dynamic_cast<MeasPrintProgressDlg*>(&dialog))
                                 return wxID_CANCEL;
                             return std::nullopt;
                         },
                         .check =
                             [&](const test::FaultCase& run) {
                                 // If the print itself is the change under test, no job may
                                 // appear. For any other change the print went through, so there
                                 // is one more job.
                                 const bool printed = run.change != "Print";
                                 ASSERT_EQ(Server().Jobs().size(), jobs + (printed ? 1 : 0));
                                 if (printed)
                                 {
                                     // A refused cancel leaves the job spooled, since the printer
                                     // still holds it; an accepted one ends it as cancelled.
                                     EXPECT_EQ(StateOf(Server().Jobs().back()),
                                               run.Refused() ? SpotPrinter::Spooled : SpotPrinter::Canceled);
                                 }
                             }});
    // The hold is taken away after the last run, so the printer is not left holding jobs.
    SetPrinter({});
}

TEST_P(SpotColorPrintFaults, ARefusedSwatchPrintIsToldAndLeavesNoJob)
{
    // Chosen colours on a server where the operator picks the paper.
    Open();
    SelectGroup(House);
    size_t jobs = 0;
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.setUp =
                             [&] {
                                 // The colours are selected again before each run, so that a run
                                 // does not depend on the selection that the one before left.
                                 SelectSwatches({1, 2});
                                 jobs = Server().Jobs().size();
                             },
                         .run = [&] { Command(SpotColorsSwatchListPanel::PrintId); },
                         .check =
                             [&](const test::FaultCase& run) {
                                 // A refused print adds no job, an accepted one adds exactly one.
                                 EXPECT_EQ(Server().Jobs().size(), jobs + (run.Refused() ? 0 : 1));
                                 if (run.Refused())
                                 {
                                     // The complaints gathered in the run must include the error,
                                     // so a print that fails silently does not pass.
                                     EXPECT_THAT(run.user->Complaints(), Contains(HasSubstr("Error in Printing")));
                                 }
                             }});
}

// Each TEST_P above runs twice, with a refusal that happens once and with one that stays. The
// names of the runs come from the refusal, so a failure shows which kind it was.
INSTANTIATE_TEST_SUITE_P(, SpotColorPrintFaults, Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });
