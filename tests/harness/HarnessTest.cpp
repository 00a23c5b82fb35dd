/*
 * Checks the test support on real controls: simulated mouse and keyboard input, prepared answers
 * to dialogs, surprises that become test failures, and a locale that lasts for one scope. The
 * expectations are set before the modal call that uses them, since that call returns only once its
 * dialog has been ended.
 */
#include "support/Fixtures.h"

#include <gtest/gtest-spi.h>

using Harness = test::GuiTest;

TEST_F(Harness, RealInputReachesControls)
{
    auto* panel = new wxPanel(&Frame());
    auto* field = new wxTextCtrl(panel, wxID_ANY, {}, {10, 10}, {200, -1});
    ShowAlone(panel);
    int clicks = 0, doubleClicks = 0;
    // The sum tells how many presses came and of which kind: 1 for the plain click, 10 for the one
    // with Control held, and 1 for the first press of the double click make 12.
    panel->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) { clicks += event.ControlDown() ? 10 : 1; });
    panel->Bind(wxEVT_LEFT_DCLICK, [&](wxMouseEvent&) { ++doubleClicks; });

    test::real::Click(*panel, {300, 200});
    test::real::Click(*panel, {300, 200}, wxMOD_CONTROL);
    test::real::DoubleClick(*panel, {300, 200});
    EXPECT_EQ(clicks, 12);
    EXPECT_EQ(doubleClicks, 1);

    test::real::Focus(*field);
    test::real::Type("Halvo 1,5?!");
    // Backspace takes back the last character typed, so the "!" goes and the "?" before it stays.
    test::real::PressKey(WXK_BACK);
    EXPECT_EQ(field->GetValue(), "Halvo 1,5?");
}

TEST_F(Harness, DialogsAreAnsweredInOrder)
{
    const std::vector<std::filesystem::path> files = {test::Home() / "a.icc", test::Home() / "b.icc"};
    test::ExpectDialog([&](wxDialog& dialog) {
        test::ExpectFileDialog(files);
        wxFileDialog chooser(&dialog, "Open", {}, {}, "*", wxFD_OPEN | wxFD_MULTIPLE);
        ASSERT_EQ(chooser.ShowModal(), wxID_OK);
        wxArrayString paths;
        chooser.GetPaths(paths);
        EXPECT_EQ(paths.size(), 2U);
        dialog.EndModal(wxID_APPLY);
    });
    test::ExpectMessage("Sure", wxID_YES);

    EXPECT_EQ(wxDialog(&Frame(), wxID_ANY, "Outer").ShowModal(), wxID_APPLY);
    EXPECT_EQ(wxMessageBox("Sure?", "Question", wxYES_NO), wxYES);
}

TEST_F(Harness, SurprisesFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(wxMessageBox("Boo"), "Unexpected dialog: Boo");
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("Boo"), "Toolkit assertion");
}

TEST_F(Harness, LocaleChangesForAScope)
{
    {
        const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
        EXPECT_EQ(wxString::Format("%.1f", 1.5), "1,5");
        EXPECT_EQ(wxGetLocale()->GetCanonicalName(), "de_DE");
    }
    EXPECT_EQ(wxString::Format("%.1f", 1.5), "1.5");
}
