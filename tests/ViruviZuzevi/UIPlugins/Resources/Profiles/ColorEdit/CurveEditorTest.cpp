/*
 * Drives the curve editor through its window and compares the curves in its panel with those the
 * sample server has stored. Each test opens the page and passes a script to Edit or Inspect, which
 * runs while the editor is shown. Inspect goes on to press Close and expects no question, so its
 * script has to leave nothing unsaved, while a script for Edit has to end the editor itself.
 * Answers to dialogs are registered before the press that raises them.
 */
#include "EditorFixture.h"
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteExistingProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Dialogs/TestPrintDlg.h"

namespace
{

using namespace SampleProfile;
using namespace testing;
using CurveEditor = EditorTest;

const Percents Bowed = {{0, 0}, {50, 30}, {100, 100}};

TEST_F(CurveEditor, EditedPointsAreThereAfterARestart)
{
    Open();
    Inspect(Gloss, [&] {
        DragPoint({30, 27}, {25, 40});
        EXPECT_EQ(ReadOut(m_editor), "25,40");
        // The samples are spread evenly over the input, so the one a quarter of the way along
        // belongs to input 25 and has to show the dragged 40 percent.
        EXPECT_NEAR(Plot().GetSamples(Cyan)[Plot().GetSamples(Cyan).size() / 4], 0.4, 0.01);

        test::ClickAt(Plot(), At(Plot(), 70, 66));
        EXPECT_EQ(ReadOut(m_editor), "70,66");
        // The right arrow adds one to the input, 70 to 71. With Shift, the down arrow takes ten
        // from the output, 66 to 56.
        test::PressKey(Plot(), WXK_RIGHT);
        test::PressKey(Plot(), WXK_DOWN, wxMOD_SHIFT);
        ASSERT_TRUE(test::WaitUntil([&] { return ReadOut(m_editor) == "71,56"; }));
        TypeInto(m_editor, ColorEditId::Output, "58");
        TypeInto(m_editor, ColorEditId::Input, "75");

        const wxPoint point = At(Plot(), 75, 58);
        const wxImage shown = test::Capture(&Plot());
        EXPECT_EQ(wxColour(shown.GetRed(point.x, point.y), shown.GetGreen(point.x, point.y),
                           shown.GetBlue(point.x, point.y)),
                  wxColour(255, 0, 255));
        test::Screenshot(m_editor, "curves-editor");

        // Moving the mouse over a point, without a click, is enough to choose it for the Delete
        // key. The read-out then goes to the end point.
        test::SendMouse(Plot(), wxEVT_MOTION, At(Plot(), 50, 55));
        test::PressKey(Plot(), WXK_DELETE);
        EXPECT_EQ(ReadOut(m_editor), "100,100");
        SaveAs();
    });

    RestartAndOpen();
    Inspect(Gloss, [&] {
        EXPECT_EQ(Points(Cyan), (Percents{{0, 0}, {25, 40}, {70, 72}, {100, 100}}));
        EXPECT_EQ(Points(Magenta), (Percents{{0, 0}, {50, 45}, {75, 58}, {100, 100}}));
        EXPECT_EQ(Points(Black), Straight);
    });
}

TEST_F(CurveEditor, BrightnessMovesTheVisibleCurvesAndCloseAsks)
{
    Open();
    Edit(Recycled, [&] {
        // With its eye switched off, Yellow is left out of the brightness steps and stays
        // straight. The visible curves get a middle point that rises by five with each press: 50,
        // 55, 60.
        test::Click(Eye(m_editor, Yellow));
        Press("-");
        Press("-");
        for (const int channel : {Cyan, Magenta, Black})
            EXPECT_EQ(Points(channel), (Percents{{0, 0}, {50, 60}, {100, 100}}));
        EXPECT_EQ(Points(Yellow), Straight);

        // Three curves share this point. The output typed below ends up in Cyan, so the pointer
        // takes the first of them.
        test::SendMouse(Plot(), wxEVT_MOTION, At(Plot(), 50, 60));
        Press("+");
        EXPECT_EQ(ReadOut(m_editor), "50,55");
        TypeInto(m_editor, ColorEditId::Output, "30");

        CloseAnswering(wxID_CANCEL);
        ASSERT_TRUE(m_editor->IsModal());
        EXPECT_EQ(Points(Cyan), Bowed);
        CloseAnswering(wxID_NO);
    });
    Inspect(Recycled, [&] { EXPECT_EQ(Points(Cyan), Straight); });

    // These points lie between whole percents.
    Inspect(Matte, [&] {
        // The raw fractions are compared, as Points rounds to whole percents and would hide a
        // point that had been written back rounded when it was chosen.
        const auto before = ReadCurves(Panel().GetDsetObj());
        for (const auto& [input, output] : Points(Magenta))
            test::SendMouse(Plot(), wxEVT_MOTION, At(Plot(), input, output));
        EXPECT_EQ(ReadOut(m_editor), "100,100");
        EXPECT_TRUE(ReadCurves(Panel().GetDsetObj()) == before);
    });
}

TEST_F(CurveEditor, YesClosesOnlyOnceTheEditsAreSaved)
{
    Open();
    Edit(Recycled, [&] {
        DragPoint({50, 50}, {50, 30});
        test::ExpectMessage(SaveQuestion, wxID_YES);
        ExpectDescription<SaveLockedProfileDlg>({}, "Cancel");
        m_editor->Close();
        ASSERT_TRUE(m_editor->IsModal());

        // This time the save gets as far as the server and is refused. If the editor closed after
        // the message, the edits would be lost.
        Server().GetFaults().Refuse("SaveOutputProfile");
        test::ExpectMessage(SaveQuestion, wxID_YES);
        ExpectDescription<SaveLockedProfileDlg>({}, "Save");
        test::ExpectMessage("could not be saved");
        Press("Close");
        ASSERT_TRUE(m_editor->IsModal());

        Server().GetFaults().Clear();
        test::ExpectMessage(SaveQuestion, wxID_YES);
        ExpectDescription<SaveLockedProfileDlg>({}, "Save");
        Press("Close");
    });
    EXPECT_EQ(SavedPoints(Recycled, Cyan), Bowed);
}

TEST_F(CurveEditor, ALockedProfileIsSavedAsACopyWhichIsThenTheOneEdited)
{
    const wxString copy = "Halvo Coated Copy 1";
    Open();
    const size_t before = Names(Kind::Output).size();
    Inspect(Coated, [&] {
        DragPoint({50, 50}, {50, 20});
        SaveAs();
        EXPECT_EQ(Plot().GetProfileName(), copy);
        // The second save has to go to the copy made by the first. If the editor still held the
        // locked profile, the list would grow by two.
        DragPoint({50, 20}, {50, 30});
        SaveAs();
    });
    EXPECT_THAT(Names(Kind::Output), SizeIs(before + 1));
    EXPECT_THAT(Selected(), ElementsAre(copy));
    ExpectListsShowServer();

    RestartAndOpen();
    EXPECT_EQ(SavedPoints(copy, Cyan), Bowed);
    Inspect(Coated, [&] { EXPECT_EQ(Points(Cyan), Straight); });
}

TEST_F(CurveEditor, SavingOverAnotherProfileMovesTheEditorToIt)
{
    Open();
    Inspect(Recycled, [&] {
        DragPoint({50, 50}, {50, 30});
        ExpectDescription<SaveLockedProfileDlg>(Gloss, "Save");
        ExpectDescription<OverwriteExistingProfileDlg>({}, "OK");
        Press("Save");
        EXPECT_EQ(Plot().GetProfileName(), Gloss);
    });
    EXPECT_EQ(SavedPoints(Gloss, Cyan), Bowed);
    EXPECT_EQ(SavedPoints(Recycled, Cyan), Straight);
    ExpectListsShowServer();
}

TEST_F(CurveEditor, ADisconnectionDuringASaveClosesEverythingAndSavesNothing)
{
    // The first pass drops the connection in the description dialog, the second in the overwrite
    // dialog that follows it. Either way the editor has ended by the time Press returns.
    for (const bool overwriting : {false, true})
    {
        Open();
        Edit(Recycled, [&] {
            DragPoint({50, 50}, {50, 30});
            if (overwriting)
                ExpectDescription<SaveLockedProfileDlg>(Gloss, "Save");
            test::ExpectDialog([&](wxDialog&) { DropConnection(); });
            Press("Save");
            EXPECT_FALSE(m_editor->IsModal());
        });
    }
    EXPECT_EQ(SavedPoints(Recycled, Cyan), Straight);
    EXPECT_EQ(SavedPoints(Gloss, Cyan), GlossCyan);
}

TEST_F(CurveEditor, TestPagesShowTheUnsavedCurves)
{
    // Takes the second entry of each list, so that the jobs can show the choice was passed on, and
    // asks for the sample image page as well as the comparison page.
    const auto expectBothPages = [] {
        test::ExpectDialog<TestPrintDlg>([](TestPrintDlg& dialog) {
            for (wxChoice* choice : test::FindAll<wxChoice>(&dialog))
                test::Choose(*choice, choice->GetString(1));
            test::Click(&dialog, "Sample image page");
            test::Screenshot(&dialog, "curves-test-print");
            test::Click(&dialog, "Print");
        });
    };
    Open();
    Edit(Recycled, [&] {
        DragPoint({50, 50}, {50, 30});
        // A refused print leaves no job behind: the two jobs found at the end come from the second
        // run.
        Server().GetFaults().Refuse("Print");
        expectBothPages();
        test::ExpectMessage("Error in Printing");
        test::ExpectMessage("File CALIB.PS not found on the server.");
        Press("Test Print...");

        Server().GetFaults().Clear();
        expectBothPages();
        Press("Test Print...");
        CloseAnswering(wxID_NO);
    });

    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_THAT(jobs,
                ElementsAre(Field(&PrintJob::page, "ComparisonPage"), Field(&PrintJob::page, "CalibPSPage")));
    EXPECT_EQ(jobs[0].details["paperSize"].asString(), "SIZE_LETTER");
    EXPECT_EQ(jobs[0].details["paperSource"].asString(), "TRAY_2");
    // Curve 0 is Cyan, point 1 is the dragged one and the last index picks its output, so 30
    // percent arrives as 0.3.
    for (const PrintJob& job : jobs)
        EXPECT_NEAR(job.details["curves"][0][1][1].asDouble(), 0.3, 1e-6);
}

TEST_F(CurveEditor, TheButtonsDependOnTheProfileAndTheServer)
{
    Server(SampleServer::Color).SetCapability("TestPrint", false);
    Open();
    Inspect(Gloss, [&] {
        EXPECT_THAT(test::TextOf(m_editor), AllOf(HasSubstr("VevoVozo"), Not(HasSubstr("Paper Simulation")),
                                                  Not(HasSubstr("Test Print"))));
    });
    Inspect(Newsprint, [&] {
        EXPECT_THAT(test::TextOf(m_editor), AllOf(HasSubstr("Paper Simulation"), Not(HasSubstr("VevoVozo"))));
        DragPoint({50, 50}, {50, 30});
        SaveAs();
    });
    EXPECT_EQ(SavedPoints(Newsprint, Cyan), Bowed);

    Select({Damaged});
    test::ExpectMessage("Profile \"Archive Proof 2019\" is corrupted.");
    test::Click(&View(), "Edit...");
}

TEST_F(CurveEditor, EndPointsThatHadToBeMovedCountAsAChange)
{
    Open();
    Inspect(Recycled, [&] {
        // The end point at input 2 is moved to 0, which makes Cyan straight. Unless that counted
        // as a change, closing the editor would not offer to save the corrected curve.
        Panel().SetDsetObj(DataSetOf({{{2, 0}, {100, 100}}, Straight, Straight, Straight}).get());
        EXPECT_EQ(Points(Cyan), Straight);
        EXPECT_TRUE(Panel().IsModified());

        Panel().SetDsetObj(nullptr);
        EXPECT_THAT(Points(Black), SizeIs(5));
        EXPECT_TRUE(Panel().HasColorWheelData());
        // The region is chosen first, as it decides which fields are set. The amount 130 is cut to
        // 100, and the angle -30 becomes 330 by adding 360.
        Panel().SetCurveRegion(CurveRegion::Shadows);
        Panel().SetPolarCoordinates(130, -30);
        EXPECT_EQ(Panel().GetRasterData().shadowAmount, 100);
        EXPECT_EQ(Panel().GetRasterData().shadowHue, 330);
    });
}

} // namespace
