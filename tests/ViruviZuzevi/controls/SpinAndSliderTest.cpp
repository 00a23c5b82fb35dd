/*
 * Checks the spin control and the colour slider through simulated typing, clicks, drags and keys,
 * and partly through their public members. Both keep a whole number and tell the page about
 * changes by events, which the fixtures collect in m_texts and m_values. The tests compare these
 * lists in full, so an event too many fails as well as a missing one. The spin tests that depend
 * on the decimal separator run once with a point and once with a comma.
 */
#include "controls/CustomSlider.h"
#include "controls/CustomSpinctrl.h"
#include "support/Fixtures.h"

#include <wx/spinbutt.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

constexpr wxWindowID ControlId = 3005;

class Spin : public test::GuiTest
{
protected:
    CustomSpinctrl& MakeSpin(int style = 0)
    {
        auto* page = new wxPanel(&Frame());
        auto* spin = new CustomSpinctrl(page, ControlId, 0, 10000, "%0.1f", {10, 10}, {80, -1}, style);
        // The stored number counts tenths, so 0 to 10000 is shown as 0.0 to 1000.0. SetRangeUI()
        // has to come after this, as the range text depends on the exponent.
        spin->m_divisorExponent = 1;
        spin->SetRangeUI();
        page->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            // The event has to carry the id of the whole control, not that of the text field
            // inside it.
            EXPECT_EQ(event.GetId(), ControlId);
            m_texts.push_back(event.GetString());
        });
        page->SetSizer(new wxBoxSizer(wxVERTICAL));
        page->GetSizer()->Add(spin, wxSizerFlags().Border());
        ShowAlone(page, {260, 60});
        return *spin;
    }

    std::vector<wxString> m_texts;
};

class SpinInLocale : public Spin, public testing::WithParamInterface<std::pair<wxLanguage, char>>
{
protected:
    /// A number as the locale writes it.
    static wxString Local(wxString number)
    {
        number.Replace(".", GetParam().second);
        return number;
    }

    // Set up with the fixture, so the locale is in place before a test makes its control.
    test::ScopedLocale m_locale{GetParam().first};
};

INSTANTIATE_TEST_SUITE_P(Separators, SpinInLocale,
                         testing::Values(std::pair(wxLANGUAGE_ENGLISH_US, '.'),
                                         std::pair(wxLANGUAGE_GERMAN, ',')));

class Slider : public test::GuiTest
{
protected:
    Slider()
    {
        m_page->Bind(wxEVT_CUSTOMSLIDER, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetExtraLong(), ControlId);
            m_values.push_back(event.GetInt());
        });
        // Red holds the number of the column, so a captured pixel tells which part of the ramp was
        // painted there.
        for (size_t column = 0; column < m_slider->m_colours.size(); ++column)
            m_slider->m_colours[column] = wxColour(column, 100, 200);
        ShowAlone(m_page, {280, 50});
    }

    wxPanel* m_page = new wxPanel(&Frame());
    CustomSlider* m_slider = new CustomSlider(m_page, ControlId, 0, 3600, {10, 10}, {260, 30});
    std::vector<int> m_values;
};

} // namespace

TEST_P(SpinInLocale, TakesTypingOverADigitAndUndoesAMalformedEdit)
{
    CustomSpinctrl& spin = MakeSpin();
    auto& field = test::Find<wxTextCtrl>(&spin);
    spin.SetValue(Local("12.5"));
    test::real::Focus(field);

    field.SetSelection(0, 1);
    test::real::Type("4");
    EXPECT_EQ(spin.GetValue(), 425);

    // Deleting the 5 would leave "42." without a decimal. The edit is undone and the 5 selected,
    // so that the next digit replaces it.
    field.SetInsertionPointEnd();
    test::real::PressKey(WXK_BACK);
    EXPECT_EQ(field.GetValue(), Local("42.5"));
    EXPECT_EQ(field.GetStringSelection(), "5");

    // The 7 replaces the selected 5. The 8 would be a second decimal and x is no digit, so both
    // are undone without an event.
    test::real::Type("78x");
    EXPECT_EQ(field.GetValue(), Local("42.7"));
    EXPECT_THAT(m_texts, ElementsAre(Local("42.5"), Local("42.7")));
    test::Screenshot(&Frame(), "spin-control");
}

TEST_P(SpinInLocale, ArrowsStepByATenthAndStopAtTheLimit)
{
    CustomSpinctrl& spin = MakeSpin();
    auto& arrows = test::Find<wxSpinButton>(&spin);
    const wxSize size = arrows.GetSize();
    // Two steps lead from 999.8 to the limit of 1000.0. The third click changes nothing and sends
    // no event, as this control does not wrap.
    spin.SetValue(9998);

    for (int click = 0; click < 3; ++click)
        test::real::Click(arrows, {size.x - 10, size.y / 2});
    test::real::Click(arrows, {size.x / 2 - 5, size.y / 2});
    test::real::Focus(test::Find<wxTextCtrl>(&spin));
    test::real::PressKey(WXK_DOWN);
    EXPECT_THAT(m_texts, ElementsAre(Local("999.9"), Local("1000.0"), Local("999.9"), Local("999.8")));
}

TEST_F(Spin, UndoesWhatIsNoNumberOfItsShapeAndRange)
{
    CustomSpinctrl& spin = MakeSpin();
    spin.SetValue(15);
    // The text needs exactly one decimal, so "12" and "12.55" fail, and 1000.1 is above the limit.
    // "-1.5" fails only because of the range: it is accepted below, once the minimum is -10.0.
    for (const char* typed : {"", "12", "12.", "12.55", "-1.5", "1000.1", "1e1", "+7", "nan", "inf", "1e300",
                              "1.5.5", "+2.5", " 2.5", "-0.0", "0x2.8"})
    {
        test::Type(test::Find<wxTextCtrl>(&spin), typed);
        EXPECT_EQ(test::Find<wxTextCtrl>(&spin).GetValue(), "1.5") << typed;
    }
    EXPECT_THAT(m_texts, IsEmpty());

    spin.SetRange(-100, 100);
    test::Type(test::Find<wxTextCtrl>(&spin), "-1.5");
    EXPECT_EQ(spin.GetValue(), -15);

    spin.m_displayFormat = "%d";
    spin.m_divisorExponent = 0;
    test::Type(test::Find<wxTextCtrl>(&spin), "72");
    EXPECT_EQ(spin.GetValue(), 72);
}

TEST_F(Spin, ConvertsBetweenTextsAndStoredValues)
{
    // Just the first digit after the separator counts, and a text without one is not scaled: "7"
    // gives 7 but "7.0" gives 70. "-0.5" has to keep its sign although its whole part is 0.
    const std::pair<const char*, long> texts[] = {{"12.34", 123}, {"12,5", 125}, {"7", 7},   {"7.0", 70},
                                                  {"-0.5", -5},   {"-1.5", -15}, {"abc", 0}, {"x.5", 5}};
    for (const auto& [text, value] : texts)
        EXPECT_EQ(CustomSpinctrl::GetLongValue(text), value) << text;
    // A number too large for the type must not turn negative.
    EXPECT_GT(CustomSpinctrl::GetLongValue("9223372036854775807.9"), 0);

    CustomSpinctrl& spin = MakeSpin(wxSP_WRAP);
    EXPECT_EQ(spin.GetToolTipText(), "(0.0 - 1000.0)");
    spin.SetRangeFormat("%s to %s");
    EXPECT_EQ(spin.GetToolTipText(), "0.0 to 1000.0");
    // One above the maximum wraps round to the minimum because of wxSP_WRAP.
    spin.SetValue(10001);
    EXPECT_EQ(spin.m_lastText, "0.0");

    spin.m_divisorExponent = 2;
    spin.SetUnitValue();
    // With two decimals stored and one shown, a step of 0.1 is 10.
    spin.SetNextValue();
    EXPECT_EQ(spin.GetValue(), 10);
    spin.m_displayFormat = "%d";
    // "%d" cuts towards zero: 199 is 1.99 and gives "1", and -150 gives "-1".
    EXPECT_EQ(spin.GetDisplayValue(199), "1");
    EXPECT_EQ(spin.GetDisplayValue(-150), "-1");
}

TEST_F(Slider, FollowsClicksDragsAndKeys)
{
    // Left of the channel means 0, which is already the value, so no event follows. The channel
    // runs from x = 6 for 248 pixels, so x = 130 is half way: 124 / 248 * 3600 = 1800.
    test::real::Click(*m_slider, {2, 15});
    test::real::Click(*m_slider, {130, 15});
    EXPECT_THAT(m_values, ElementsAre(1800));

    // The distance of two pixels is kept during the drag, so the thumb ends at 192: 186 / 248 *
    // 3600 = 2700.
    test::real::Drag(*m_slider, {132, 1}, {194, 1}); // Taken two pixels off its centre.
    EXPECT_EQ(m_values.back(), 2700);
    EXPECT_FALSE(m_slider->HasCapture());

    m_values.clear();
    test::real::Focus(*m_slider);
    for (int key : {WXK_LEFT, WXK_END, WXK_RIGHT, WXK_HOME, WXK_HOME, WXK_PAGEDOWN})
        test::real::PressKey(key);
    // A value outside the range is ignored, not cut to 3600, so the value stays at 1.
    m_slider->SetValue(3601);
    EXPECT_THAT(m_values, ElementsAre(2699, 3600, 0, 1));
    EXPECT_EQ(m_slider->GetValue(), 1);
}

TEST_F(Slider, PaintsTheRampAndTheThumb)
{
    m_slider->SetValue(1800);
    test::WaitUntilDrawn(m_slider);
    const wxImage picture = test::Capture(m_slider);
    // These columns keep clear of the thumb, which stands at x = 130 and is checked by its green
    // of 255, where the ramp has 100.
    for (int column : {0, 100, 247})
        EXPECT_EQ(picture.GetRed(6 + column, 15), column);
    EXPECT_EQ(picture.GetGreen(130, 2), 255);
    test::Screenshot(m_page, "slider");
}

TEST_F(Slider, SurvivesAnEmptyRangeAnEmptyChannelAndASecondPress)
{
    // The first slider has no range and the second no channel, as 12 pixels are used up by the
    // margins. Either would be a division by zero if taken as a divisor.
    for (auto* slider : {new CustomSlider(m_page, ControlId, 5, 5, {}, {260, 30}),
                         new CustomSlider(m_page, ControlId, 5, 9, {}, {12, 30})})
    {
        test::WaitUntilDrawn(slider);
        test::SendMouse(*slider, wxEVT_LEFT_DOWN, {6, 15});
        // This presses again with no release in between. The mouse must not be captured twice, and
        // the one release has to free it.
        test::ClickAt(*slider, {6, 15});
        EXPECT_EQ(slider->GetValue(), 5);
        EXPECT_FALSE(slider->HasCapture());
    }
}

TEST_F(Slider, GivesTheMouseBackWhenItGoesDuringADrag)
{
    test::SendMouse(*m_slider, wxEVT_LEFT_DOWN, {6, 1});
    ASSERT_TRUE(m_slider->HasCapture());
    // wxWidgets does not allow a window to be destroyed while it holds the mouse, so the slider
    // has to release it on its way out.
    m_slider->Destroy();
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}
