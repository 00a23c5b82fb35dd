/*
 * Checks the curve editor through its windows: the canvas with its channel toggles and coordinate
 * read-out, and the density page with one maximum field per channel. The tests send mouse and key
 * events, some of them real ones, and then compare the points in the data set, the active channel
 * and the read-out text. Positions are given in percent and turned into canvas pixels by At().
 * Both fixtures build their data set first, and the windows work on that set.
 */
#include "CurveSupport.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurves.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesCoordPanel.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditor.h"
#include "server/managers/profiles/DataSet.h"
#include "support/Fixtures.h"

namespace
{

using namespace testing;

// Pairs of input and output in percent. The first and last pair are the fixed ends of a curve;
// those between can be moved and deleted.
const Percents Bent = {{0, 0}, {30, 20}, {70, 60}, {100, 100}};
const Percents Raised = {{0, 0}, {50, 80}, {100, 100}};

// Puts the three windows side by side over one data set. Cyan and Black share the same curve, so
// their points lie on top of each other.
class CurveCanvas : public test::GuiTest
{
protected:
    CurveCanvas()
    {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* part : std::initializer_list<wxWindow*>{&m_canvas, &m_toggles, m_readOut})
            sizer->Add(part);
        m_root->SetSizer(sizer);
        m_canvas.SetDataSet(m_set.get());
        ShowAlone(m_root, {760, 420});
    }
    // The canvas belongs to its parent window and can outlive m_set, so it lets go of the data set
    // before the members are destroyed.
    ~CurveCanvas() override { m_canvas.SetDataSet(nullptr); }

    // Reads the data set and not the canvas, so it shows what an edit really stored.
    Percents Points(int channel) const { return PointsOf(m_set.get(), channel); }
    void PointAt(int input, int output)
    {
        test::SendMouse(m_canvas, wxEVT_MOTION, At(m_canvas, input, output));
    }
    int Active() const
    {
        const auto* row = m_toggles.GetActiveToggleButton();
        return row ? row->GetIndex() : CurvePlot::NoChannel;
    }

    // Members are built in this order, and the canvas takes the toggles and the read-out, so it
    // has to stay last. The windows are owned by their parents and are not deleted here.
    const DObjPtr m_set = DataSetOf({Bent, Raised, Straight, Bent});
    wxPanel* m_root = new wxPanel(&Frame());
    ColorEditorCurvesTogglePanel& m_toggles = *new ColorEditorCurvesTogglePanel(m_root, wxID_ANY);
    ColorEditorCurvesCoordPanel* m_readOut = new ColorEditorCurvesCoordPanel(m_root, wxID_ANY);
    ColorEditorCurves& m_canvas = *new ColorEditorCurves(m_root, wxID_ANY, m_toggles, *m_readOut);
};

TEST_F(CurveCanvas, OneVisibleCurveIsAlwaysActive)
{
    test::Click(ColourBox(m_root, Yellow));
    test::Click(Eye(m_root, Cyan));
    EXPECT_EQ(Active(), Yellow);
    // Hiding the active curve hands over to a visible one: Magenta, as Cyan is already hidden.
    test::Click(Eye(m_root, Yellow));
    EXPECT_EQ(Active(), Magenta);
    test::PressKey(Eye(m_root, Magenta), WXK_SPACE);
    test::Click(Eye(m_root, Black));
    EXPECT_EQ(Active(), CurvePlot::NoChannel);
    // With no curve active the key has nothing to act on and must do no harm.
    test::PressKey(m_canvas, WXK_DELETE);

    Eye(m_root, Black).OnAccessiblePress();
    EXPECT_EQ(Active(), Black);
    // The colour box of a hidden curve both shows it and makes it active.
    test::Click(ColourBox(m_root, Cyan));
    EXPECT_EQ(Active(), Cyan);
    EXPECT_TRUE(Eye(m_root, Cyan).GetValue());
}

TEST_F(CurveCanvas, TheActiveCurveIsPickedFirstAndAHiddenOneNever)
{
    test::Click(ColourBox(m_root, Black));
    // The click lands near the point 30,20, which Cyan and Black share. The active Black takes it
    // and moves to 32,22, while Cyan keeps its point.
    test::ClickAt(m_canvas, At(m_canvas, 32, 22));
    EXPECT_EQ(Points(Black)[1], std::pair(32, 22));
    EXPECT_EQ(Points(Cyan), Bent);

    test::Click(Eye(m_root, Magenta));
    PointAt(50, 80);
    test::ClickAt(m_canvas, At(m_canvas, 51, 81));
    EXPECT_EQ(Points(Magenta), Raised);
    EXPECT_EQ(Active(), Black);

    test::Click(Eye(m_root, Magenta));
    // Moving the pointer is enough to activate a visible curve. The read-out gives the point's own
    // 50,80 and not the pointer's 51,81, and nothing moves.
    PointAt(51, 81);
    EXPECT_EQ(Active(), Magenta);
    EXPECT_EQ(ReadOut(m_root), "50,80");
    EXPECT_EQ(Points(Magenta), Raised);
}

TEST_F(CurveCanvas, KeysMoveAndDeleteOnlyWhatTheyMay)
{
    test::PressKey(m_canvas, WXK_DELETE);
    // Both ends resist deletion, and their input field is disabled.
    for (const int end : {0, 100})
    {
        PointAt(end, end);
        test::PressKey(m_canvas, WXK_DELETE);
        EXPECT_FALSE(m_root->FindWindow(ColorEditId::Input)->IsEnabled());
    }
    EXPECT_EQ(Points(Cyan), Bent);

    PointAt(30, 20);
    for (int press = 0; press < 3; ++press)
    {
        test::PressKey(m_canvas, WXK_RIGHT);
        test::PressKey(m_canvas, WXK_DOWN, wxMOD_SHIFT);
    }
    // Three presses to the right add 3 to the input of 30, and the output stops at 0. The read-out
    // may follow later, so the test waits for it.
    ASSERT_TRUE(test::WaitUntil([&] { return ReadOut(m_root) == "33,0"; }));
    test::PressKey(m_canvas, WXK_DELETE);
    // After the deletion the next point is selected.
    EXPECT_EQ(ReadOut(m_root), "70,60");
}

TEST_F(CurveCanvas, NavigationWrapsAndPassesOverHiddenCurves)
{
    // The first argument chooses between points (false) and curves (true), the second is true for
    // forwards. Going back reaches the last point; two steps forward then give 0,0 and 30,20.
    m_canvas.SetNextActive(false, false);
    EXPECT_EQ(ReadOut(m_root), "100,100");
    m_canvas.SetNextActive(false, true);
    m_canvas.SetNextActive(false, true);
    EXPECT_EQ(ReadOut(m_root), "30,20");

    test::Click(Eye(m_root, Black));
    // Going back from Cyan would reach Black, which is hidden, so Yellow follows. The lone comma
    // means that both fields are empty.
    m_canvas.SetNextActive(true, false);
    EXPECT_EQ(Active(), Yellow);
    EXPECT_EQ(ReadOut(m_root), ",");
    m_canvas.SetNextActive(true, true);
    EXPECT_EQ(Active(), Cyan);
}

TEST_F(CurveCanvas, ARealDragFollowsThePointerOutOfTheWindow)
{
    // The drag ends 50 pixels below the 0 line. The input still follows to 45, and the output is
    // held at 0.
    test::real::Drag(m_canvas, At(m_canvas, 50, 80), At(m_canvas, 45, 0) + wxSize(0, 50));
    EXPECT_EQ(Points(Magenta)[1], std::pair(45, 0));
    EXPECT_FALSE(m_canvas.HasCapture());
}

TEST_F(CurveCanvas, ALostCaptureEndsTheDragAndATinyWindowIgnoresThePointer)
{
    test::SendMouse(m_canvas, wxEVT_LEFT_DOWN, At(m_canvas, 50, 80), 0, true);
    wxMouseCaptureLostEvent lost;
    m_canvas.ProcessWindowEvent(lost);
    // The capture is gone, so this movement may no longer drag the point.
    test::SendMouse(m_canvas, wxEVT_MOTION, At(m_canvas, 20, 90), 0, true);
    EXPECT_EQ(Points(Magenta), Raised);

    // At this size there is no room for a plot: no samples exist, and the click changes nothing.
    m_canvas.SetSize(40, 40);
    test::ClickAt(m_canvas, {24, 24});
    EXPECT_THAT(m_canvas.GetSamples(Cyan), IsEmpty());
    EXPECT_EQ(Points(Magenta), Raised);
}

TEST_F(CurveCanvas, TheReadOutTakesRealKeystrokes)
{
    std::vector<long> sent;
    // Stands in for the parent page and passes each number on to the canvas as the new output.
    m_root->Bind(EVT_COORDINATE_CHANGED, [&](wxCommandEvent& event) {
        sent.push_back(event.GetExtraLong());
        m_canvas.ChangeCoordinate(sent.back(), false);
    });
    PointAt(30, 20);
    auto& output = dynamic_cast<wxTextCtrl&>(*m_root->FindWindow(ColorEditId::Output));
    test::real::Focus(output);
    output.SelectAll();
    test::real::PressKey(WXK_BACK);
    test::real::Type("1x-5");
    test::real::Type("0");
    // Clearing the field sends 0, then come 1 and 15. The x and the minus send nothing, nor does
    // the last 0, which would make 150.
    EXPECT_THAT(sent, ElementsAre(0, 1, 15));
    EXPECT_EQ(ReadOut(m_root), "30,15");
}

// Show() must run before Field() and Samples(), and changes to the data set are made before it.
class DensityPage : public test::GuiTest
{
protected:
    F2ColorEditor& Show()
    {
        m_page = new F2ColorEditor(&Frame());
        m_page->SetDsetObj1(m_set.Get());
        ShowAlone(m_page);
        return *m_page;
    }
    wxTextCtrl& Field(int channel) { return *test::FindAll<wxTextCtrl>(m_page).at(channel); }
    std::span<const float> Samples(int channel) { return test::Find<CurvePlot>(m_page).GetSamples(channel); }

    const DataSet m_set = DataSet::Standard({0.9f, 0.9f, 0.8f});
    F2ColorEditor* m_page = nullptr;
};

TEST_F(DensityPage, AFieldKeepsItsLastGoodValue)
{
    const test::ScopedLocale german(wxLANGUAGE_GERMAN);
    // Set before the page is built. The field stays blank for this value, yet GetDMaxValues()
    // still returns 3.5 below.
    m_set.Get()->currentmax[Black] = 3.5f;
    F2ColorEditor& page = Show();
    EXPECT_EQ(Field(Cyan).GetValue(), "1,50");
    EXPECT_EQ(Field(Black).GetValue(), "");

    // The order matters: 2,4 is accepted first and is what the refused 3,5 and 0 fall back to. An
    // empty field and a lone comma stay as typed, while the page goes on using 2.4.
    for (const auto& [typed, shown] :
         {std::pair{"2,4", "2,4"}, {"3,5", "2,4"}, {"0", "2,4"}, {"", ""}, {",", ","}})
    {
        test::Type(Field(Cyan), typed);
        EXPECT_EQ(Field(Cyan).GetValue(), shown);
        EXPECT_NEAR(Samples(Cyan).back(), 2.4 * 0.33, 1e-4);
        EXPECT_THAT(page.GetDMaxValues().value(), Pointwise(FloatNear(1e-4), {2.48f, 1.55f, 1.52f, 3.5f}));
    }
}

TEST_F(DensityPage, OnlyThePointerSwitchesAFieldOnAndOff)
{
    Show();
    // The space key hides nothing here as far as the field goes: Cyan's stays enabled, while a
    // click on Magenta's eye disables its field.
    test::PressKey(Eye(m_page, Cyan), WXK_SPACE);
    test::Click(Eye(m_page, Magenta));
    EXPECT_TRUE(Field(Cyan).IsEnabled());
    EXPECT_FALSE(Field(Magenta).IsEnabled());
    test::Click(ColourBox(m_page, Magenta));
    EXPECT_TRUE(Field(Magenta).IsEnabled());
}

TEST_F(DensityPage, IncompleteMeasurementsGiveNoCurvesAndNoMaxima)
{
    // A single channel without samples is enough to leave Cyan without a curve and the page
    // without maxima, even after a value is typed.
    m_set.Get()->numSamplesPerSet[Black] = 0;
    F2ColorEditor& page = Show();
    test::Type(Field(Cyan), "1.2");
    EXPECT_THAT(Samples(Cyan), IsEmpty());
    EXPECT_FALSE(page.GetDMaxValues());
}

} // namespace
