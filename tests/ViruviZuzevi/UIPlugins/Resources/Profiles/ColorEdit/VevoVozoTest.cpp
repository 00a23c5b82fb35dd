/*
 * Walks through the VevoVozo dialogs step by step: an optional question about existing points, the
 * paper choice, the instructions, the wait for the scan and its result. Each expected step is
 * queued in the order in which it will appear, and the press on "VevoVozo" then runs through them
 * all. The scan delay on the server decides whether a scan ends by itself or waits for the test.
 */
#include "EditorFixture.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/VevoVozoDialog.h"

namespace
{

using namespace SampleProfile;
using namespace testing;

// A scan delay with which the scan does not finish by itself, so that the test can act while the
// waiting dialog is shown.
constexpr int Never = -1;

class VevoVozo : public EditorTest
{
protected:
    void SetScanDelay(int milliseconds)
    {
        Server().SetCapability(ProfileCapability::ScanDelay, milliseconds);
    }

    static void ExpectStep(const char* text, const std::function<void(wxDialog&)>& answer)
    {
        // The text and the answer are captured by value, because the dialog appears after this
        // function has returned. The first six letters of the text name the screenshot.
        test::ExpectDialog<VevoVozoDialog>([=](wxDialog& dialog) {
            EXPECT_THAT(test::TextOf(&dialog), HasSubstr(text));
            test::Screenshot(&dialog, "curves-vevovozo-" + wxString(text).Left(6).Lower());
            answer(dialog);
        });
    }

    static void ExpectStep(const char* text, const char* button)
    {
        ExpectStep(text, [=](wxDialog& dialog) { test::Click(&dialog, button); });
    }

    static void ExpectPrintAndContinue(const char* instructions = "Place grayscale strip")
    {
        ExpectStep("Paper size:", [](wxDialog& dialog) {
            // The second entry of each list is taken so that ExpectPrintedOnSecondPaper can tell a
            // choice that was passed on from a default.
            for (wxChoice* choice : test::FindAll<wxChoice>(&dialog))
                test::Choose(*choice, choice->GetString(1));
            test::Click(&dialog, "Print");
        });
        ExpectStep(instructions, "Continue");
    }

    void ExpectPrintedOnSecondPaper()
    {
        const PrintJob job = Server().Jobs().at(0);
        EXPECT_EQ(job.page, "VevoVozoPage");
        EXPECT_EQ(job.details["paperSize"].asString(), "SIZE_LETTER");
        EXPECT_EQ(job.details["paperSource"].asString(), "TRAY_2");
    }
};

TEST_F(VevoVozo, AScanAddsPointsWhichAreAChangeToSave)
{
    Open();
    SetScanDelay(Never);
    Edit(Gloss, [&] {
        ExpectStep("user-defined edit points", "Proceed");
        ExpectPrintAndContinue();
        ExpectStep("Scan job submitted...", [&](wxDialog&) {
            // The scan is finished from inside the waiting dialog: the delay goes to 0 first, then
            // the page is scanned, and the dialog moves on to the result.
            SetScanDelay(0);
            Manager().ScanVevoVozoPage(Held(Gloss).id);
        });
        ExpectStep("VevoVozo edit points have been added.", "OK");
        Press("VevoVozo");
        EXPECT_THAT(Points(Cyan), Contains(Pair(50, 54)));

        // A save that is given up must not cost the next scan its starting point.
        ExpectDescription<SaveLockedProfileDlg>({}, "Cancel");
        Press("Save");

        // The delay is still 0, so the waiting dialog now passes without an answer. Refine builds
        // on the first result and moves the output at 50 from 54 to 55.
        ExpectStep("already contains VevoVozo edit point.", "Refine");
        ExpectPrintAndContinue();
        test::ExpectPassingDialog();
        ExpectStep("VevoVozo edit points have been added.", [](wxDialog& dialog) { dialog.Close(); });
        Press("VevoVozo");
        EXPECT_THAT(Points(Cyan), Contains(Pair(50, 55)));
        CloseAnswering(wxID_NO);
    });
    ExpectPrintedOnSecondPaper();
    Inspect(Gloss, [&] { EXPECT_EQ(Points(Cyan), GlossCyan); });
}

TEST_F(VevoVozo, TheOlderCalibratorSavesTheScanWithItsMark)
{
    Open(SampleServer::Older);
    SetScanDelay(0);
    Inspect(Recycled, [&] {
        ExpectPrintAndContinue("If the VevoVozo");
        test::ExpectPassingDialog();
        ExpectStep("VevoVozo edit points have been added.", "OK");
        Press("VevoVozo");
        SaveAs();
    });
    ExpectPrintedOnSecondPaper();

    RestartAndOpen();
    Inspect(Recycled, [&] {
        // This question comes up after a restart, so the mark that the points came from a scan was
        // saved along with the curves.
        ExpectStep("already contains", "Cancel");
        Press("VevoVozo");
        EXPECT_THAT(Points(Cyan), Contains(Pair(50, 54)));
    });
}

TEST_F(VevoVozo, NewRemovesThePointsBeforeThePageIsPrinted)
{
    Open();
    Inspect(Matte, [&] {
        const Percents scanned = Points(Cyan);
        // If the server refuses the removal, the editor has to keep the scanned points and must
        // not go on to the paper choice.
        Server().GetFaults().RefuseNextChange();
        ExpectStep("already contains", "New");
        test::ExpectMessage("could not be removed");
        Press("VevoVozo");
        EXPECT_EQ(Points(Cyan), scanned);

        ExpectStep("already contains", "New");
        ExpectStep("Paper size:", [&](wxDialog& dialog) {
            // The points are already gone from the panel while the paper choice is shown, before
            // anything is printed. Reverting brings them back, so Inspect can close without a
            // question.
            EXPECT_EQ(Points(Cyan), Straight);
            test::Click(&dialog, "Cancel");
        });
        Press("VevoVozo");
        Panel().RevertDataSet();
        EXPECT_EQ(Points(Cyan), scanned);
    });
    EXPECT_THAT(Server().Jobs(), IsEmpty());
}

TEST_F(VevoVozo, PointsRemovedForAScanThatWasCancelledAreAChangeToSaveOrDrop)
{
    const auto removePoints = [&] {
        ExpectStep("already contains", "New");
        ExpectStep("Paper size:", "Cancel");
        Press("VevoVozo");
    };
    Open();
    const Percents scanned = SavedPoints(Matte, Cyan);
    Edit(Matte, [&] {
        // The removal stays in the editor after the scan is cancelled. No leaves the stored points
        // alone; in the second round SaveAs makes the straight curve permanent.
        removePoints();
        CloseAnswering(wxID_NO);
    });
    Inspect(Matte, [&] {
        EXPECT_EQ(Points(Cyan), scanned);
        removePoints();
        SaveAs();
    });
    EXPECT_EQ(SavedPoints(Matte, Cyan), Straight);
}

TEST_F(VevoVozo, AScanThatEndsAsItIsCancelledLeavesNothingBehind)
{
    Open();
    SetScanDelay(Never);
    Inspect(Recycled, [&] {
        ExpectPrintAndContinue();
        ExpectStep("Scan job submitted...", [&](wxDialog& dialog) {
            // The order matters: the scan is completed after Cancel was clicked but before this
            // step returns. Its result has to be dropped, so Cyan stays straight and Close asks
            // nothing.
            test::Click(&dialog, "Cancel");
            SetScanDelay(0);
            Manager().ScanVevoVozoPage(Held(Recycled).id);
            EXPECT_EQ(Manager().CheckScanStatus(), 0);
        });
        Press("VevoVozo");
    });
    Inspect(Recycled, [&] { EXPECT_EQ(Points(Cyan), Straight); });
}

TEST_F(VevoVozo, AScanThatNeverEndsIsAnError)
{
    Open();
    SetScanDelay(Never);
    Inspect(Recycled, [&] {
        // A limit of 0 has to end in the same error as a short one, and not in an endless wait.
        for (const int timeOut : {30, 0})
        {
            Server().SetCapability(ProfileCapability::ScanTimeOut, timeOut);
            ExpectPrintAndContinue();
            test::ExpectPassingDialog();
            ExpectStep("Scan Error.", "OK");
            Press("VevoVozo");
        }
    });
}

TEST_F(VevoVozo, CancelOrADisconnectionStopsTheWorker)
{
    Open();
    SetScanDelay(Never);
    // With the longest possible limit, a worker cannot end by running out of time during the test,
    // so it has to react to being stopped.
    Server().SetCapability(ProfileCapability::ScanTimeOut, INT_MAX);
    Edit(Recycled, [&] {
        m_editor->StartScanThread();
        m_editor->StopScanThread();

        ExpectPrintAndContinue();
        ExpectStep("Scan job submitted...", "Cancel");
        Press("VevoVozo");

        ExpectPrintAndContinue();
        // Losing the connection also ends the editor, which is why this script does not press
        // Close.
        ExpectStep("Scan job submitted...", [&](wxDialog&) { DropConnection(); });
        Press("VevoVozo");
    });
}

} // namespace
