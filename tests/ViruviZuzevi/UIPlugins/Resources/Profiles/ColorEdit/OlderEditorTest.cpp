/*
 * Tests the editor as it appears for the older sample server, where a calibration profile has one
 * page for the operator's curves and one for the maximum densities. The fixture opens the profiles
 * page in its constructor, so the tests go straight to Edit or Inspect. Leaving a page with
 * changes raises the same question as closing the editor, and the answer decides whether the page
 * turns and which values remain.
 */
#include "EditorFixture.h"

#include <orvane/framework/Installation.h>
#include <orvane/ui/CNOwnerDrawNotebook.h>

#include <fstream>

namespace
{

using namespace SampleProfile;
using namespace testing;

class OlderEditor : public EditorTest
{
protected:
    // The values serve as tab positions in the notebook, so their order has to match that of the
    // tabs.
    enum Page
    {
        Custom,
        Density
    };

    OlderEditor() { Open(SampleServer::Older); }

    CNOwnerDrawNotebook& Book() { return test::Find<CNOwnerDrawNotebook>(m_editor); }
    void GoTo(Page page) { test::ClickAt(Book(), Book().GetTabRect(page).GetPosition() + wxSize(8, 8)); }
    void GoToAnswering(Page page, int answer)
    {
        test::ExpectMessage(SaveQuestion, answer);
        GoTo(page);
    }
    void ImportTarget(const std::filesystem::path& file)
    {
        test::ExpectFileDialog({file});
        Press("Import Target...");
    }

    /// The fields' texts, checked against where the curves end.
    Texts DMax()
    {
        Texts texts;
        for (const wxTextCtrl* field : test::FindAll<wxTextCtrl>(m_editor))
        {
            // The number of texts collected so far is also the channel of the current field. The
            // curve has to end at 0.33 times the typed density, so 1.50 gives 0.495; a curve
            // without samples counts as 0.
            const auto samples = Plot().GetSamples(texts.size());
            EXPECT_NEAR(samples.empty() ? 0 : samples.back(), wxAtof(field->GetValue()) * 0.33, 1e-3);
            texts.push_back(field->GetValue());
        }
        return texts;
    }

    const Texts m_loaded = {"1.50", "1.47", "1.44", "1.60"};
    const Texts m_imported = {"1.38", "1.33", "1.03", "1.68"};
    const std::filesystem::path m_target = Installation::DataDir() / "samples/targets/gloss.ct0";
};

TEST_F(OlderEditor, ATypedDMaxRescalesItsCurveAndIsSavedOnLeavingThePage)
{
    const Texts lowered = {"1.50", "1.10", "1.44", "1.60"};
    Inspect(Gloss, [&] {
        test::Screenshot(m_editor, "curves-older-custom");
        EXPECT_THAT(test::TextOf(m_editor), Not(HasSubstr("Import Target...")));
        GoTo(Density);
        EXPECT_EQ(DMax(), m_loaded);
        EXPECT_TRUE(std::ranges::is_sorted(Plot().GetSamples(Black)))
            << "The operator's points are left out.";

        TypeInto(m_editor, ColorEditId::FirstDMax + Magenta, "1.10");
        EXPECT_EQ(DMax(), lowered);
        test::Screenshot(m_editor, "curves-older-density");

        // Cancel at the question, and Yes followed by Cancel in the description dialog, both have
        // to leave the Density page in front. The page turns once the save has gone through.
        GoToAnswering(Custom, wxID_CANCEL);
        test::ExpectMessage(SaveQuestion, wxID_YES);
        ExpectDescription<SaveLockedProfileDlg>({}, "Cancel");
        GoTo(Custom);
        EXPECT_EQ(Book().GetSelection(), Density);

        test::ExpectMessage(SaveQuestion, wxID_YES);
        ExpectDescription<SaveLockedProfileDlg>({}, "Save");
        GoTo(Custom);
        EXPECT_EQ(Book().GetSelection(), Custom);
    });

    RestartAndOpen();
    Inspect(Gloss, [&] {
        EXPECT_EQ(Points(Cyan), GlossCyan);
        DragPoint({30, 27}, {25, 40});
        // Answering No drops the dragged point before the other page is shown, so Inspect can
        // close without a question.
        GoToAnswering(Density, wxID_NO);
        EXPECT_EQ(Points(Cyan), GlossCyan);
        EXPECT_EQ(DMax(), lowered);
    });
}

TEST_F(OlderEditor, AnImportedTargetCanBeDroppedOrSaved)
{
    const std::filesystem::path junk = std::filesystem::path(wxGetHomeDir().utf8_string()) / "junk.ct0";
    std::ofstream(junk) << "not a target";

    Inspect(Recycled, [&] {
        GoTo(Density);
        test::ExpectFileDialog({junk});
        test::ExpectMessage("The file does not contain valid data.");
        Press("Import Target...");
        EXPECT_EQ(DMax(), m_loaded);

        ImportTarget(m_target);
        // Importing the same file twice has to give the same maxima as importing it once, so the
        // second import replaces the first.
        ImportTarget(m_target);
        EXPECT_EQ(DMax(), m_imported);
        GoToAnswering(Custom, wxID_NO);
        GoTo(Density);
        EXPECT_EQ(DMax(), m_loaded);
    });
    Edit(Recycled, [&] {
        GoTo(Density);
        EXPECT_EQ(DMax(), m_loaded);
        ImportTarget(m_target);
        SaveAs();

        // An import is a change even if it leaves the maxima as they are.
        ImportTarget(m_target);
        CloseAnswering(wxID_NO);
    });

    RestartAndOpen();
    Inspect(Recycled, [&] {
        GoTo(Density);
        EXPECT_EQ(DMax(), m_imported);
    });
}

TEST_F(OlderEditor, ASimulationProfileHasOnlyItsCurves)
{
    Inspect(Newsprint, [&] {
        EXPECT_THAT(test::FindAll<CNOwnerDrawNotebook>(m_editor), IsEmpty());
        // One step brighter takes the middle of a straight curve from 50 to 45, which is what the
        // store has to hold for Black afterwards.
        Press("+");
        test::Screenshot(m_editor, "curves-older-simulation");
        SaveAs();
    });
    EXPECT_THAT(SavedPoints(Newsprint, Black), Contains(Pair(50, 45)));
}

} // namespace
