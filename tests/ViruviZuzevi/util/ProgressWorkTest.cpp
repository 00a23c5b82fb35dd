/*
 * Checks work that runs on a worker while a progress dialog is shown. The worker reports its steps
 * through WorkProgress, whose answer tells it whether to go on, and RunWithProgress returns
 * whether the work was finished. In each case the dialog must be gone afterwards, also when the
 * work throws.
 */
#include "util/ProgressWork.h"
#include "controls/CustomProgressDialog.h"
#include "support/Fixtures.h"

#include <wx/app.h>

namespace
{

using ProgressWork = test::GuiTest;

CustomProgressDialog* ShownProgressDialog()
{
    // Hidden dialogs are passed over, since a closed window can stay in the list until it is
    // deleted.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<CustomProgressDialog*>(window); dialog && dialog->IsShown())
            return dialog;
    return nullptr;
}

TEST_F(ProgressWork, TheOperatorsCancelStopsTheWorkWhileTheWindowTakesNoOtherInput)
{
    wxFrame& frame = Frame();
    std::atomic<bool> pressed = false;
    bool enabledMeanwhile = true;
    bool dialogShown = false;
    // The worker waits for the Cancel button, which only the interface thread can press.
    wxTheApp->CallAfter([&] {
        enabledMeanwhile = frame.IsEnabled();
        CustomProgressDialog* dialog = ShownProgressDialog();
        dialogShown = dialog != nullptr;
        if (dialog)
            test::Click(*dialog->FindWindow(CustomProgressDialog::CancelId));
        // Set even when no dialog was found, so that the worker is released and the test fails
        // instead of hanging.
        pressed = true;
        pressed.notify_one();
    });
    bool toldToStop = false;
    const bool finished = RunWithProgress(&frame, "Export", "Exporting", [&](WorkProgress& progress) {
        pressed.wait(false);
        // The cancel counts even at the last step, 2 of 2, and makes RunWithProgress return false.
        toldToStop = !progress.Reached(2, 2);
    });

    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(toldToStop);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(frame.IsEnabled());
    EXPECT_EQ(ShownProgressDialog(), nullptr);
}

TEST_F(ProgressWork, WorkThatEndsIsDoneAndItsFailureReachesTheCaller)
{
    int percent = -1;
    EXPECT_TRUE(RunWithProgress(&Frame(), "Export", "Exporting", [&](WorkProgress& progress) {
        EXPECT_TRUE(progress.Reached(3, 4));
        percent = progress.Percent();
    }));
    EXPECT_EQ(percent, 75);
    EXPECT_THROW(RunWithProgress(&Frame(), "Export", "Exporting", [](WorkProgress&) { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_EQ(ShownProgressDialog(), nullptr);
}

} // namespace
