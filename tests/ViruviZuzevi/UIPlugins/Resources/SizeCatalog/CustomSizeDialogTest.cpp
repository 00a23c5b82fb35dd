/*
 * Runs the custom size dialog with scripts and checks what it shows, refuses and gives back.
 * Dimensions go in as a string of width and height in points and come out in points, while the
 * operator sees millimetres or inches. The recurring rule is that a dimension the operator leaves
 * alone comes back exactly, never recomputed from its rounded display. A test sets the unit if it
 * matters, calls Run with its script, and then reads the ended dialog.
 */
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeCustomNameDialog.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/managers/PaperCatalogManager.h>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

using Dialog = SubstrateSizeCustomNameDialog;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace
{

class CustomSizeDialog : public test::AppTest
{
protected:
    void SetUp() override { Connect(); }

    // Changes the unit in a copy of the current preferences and saves the whole, so the other
    // preferences keep their values.
    static void SetUnit(const wxString& unit)
    {
        Preferences preferences = CurrentPreferences();
        preferences.measurementUnit = unit;
        ASSERT_TRUE(PreferencesManager::GetInstance()->SetCurrentPreferences(preferences));
    }

    /// Runs the dialog with the script inside; gives its result.
    int Run(const wxString& title, const wxString& name, const wxString& dimensions,
            std::function<void(Dialog&)> script, const wxString& server = SampleServer::Color,
            bool withPaperCatalog = true)
    {
        Session& session = CurrentSession();
        // The previous dialog is destroyed before the managers for the next one are looked up and
        // the new dialog is built.
        ended.reset();
        ended.emplace(&Server(server).Get<SubstrateSizeManager>(),
                      withPaperCatalog ? session.Get<PaperCatalogManager>() : nullptr, dimensions,
                      name, nullptr, DialogId::Level1, title);
        // The script must be waiting before RunModal blocks. The check after it catches a message
        // that was expected but never came.
        test::ExpectDialog<Dialog>(std::move(script));
        const int result = RunModal(*ended);
        EXPECT_TRUE(test::DialogsAreDone());
        return result;
    }

    // Gives null if the dialog has no such control, which is how a test finds that there is no
    // height. Other callers dereference the result, so they need the control to exist.
    static wxSpinCtrlDouble* Spin(Dialog& dialog, int id)
    {
        return dynamic_cast<wxSpinCtrlDouble*>(dialog.FindWindow(id));
    }

    /// As the operator types a value into a spin.
    static void Enter(Dialog& dialog, int id, double value)
    {
        // SetValue alone sends no event, so the one that typing would cause is built by hand. It
        // is handled before Enter returns, so a range message has to be expected before the call.
        wxSpinCtrlDouble* spin = Spin(dialog, id);
        spin->SetValue(value);
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, id, value);
        event.SetEventObject(spin);
        spin->ProcessWindowEvent(event);
    }

    static void NameAs(Dialog& dialog, const wxString& name)
    {
        test::Type(*dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Dialog::NameId)), name);
    }

    static wxButton& OK(Dialog& dialog) { return *dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)); }

    // Kept after the modal loop so that tests can read its results. As a member of this fixture it
    // is destroyed before the AppTest part.
    std::optional<Dialog> ended;
};

TEST_F(CustomSizeDialog, MillimetresAndInchesShowOnePointSizeThatOKGivesBackUnchanged)
{
    SetUnit("Millimeters");
    const int result = Run(_("Add"), {}, "612 792", [](Dialog& dialog) {
        // 612 points are 612 / 72 = 8.5 inches, or 215.90 mm. The range of 2 to 13 inches likewise
        // reads 50.80 to 330.20 mm.
        EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::WidthId)->GetValue()), "215.90");
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Dialog::NameId))->GetValue(), "New Custom Size");
        EXPECT_THAT(test::TextOf(&dialog), AllOf(HasSubstr("\n50.80-330.20\n"), Not(HasSubstr("(50.80"))));
        test::Screenshot(&dialog, "SizeCatalogCustomSize");
        test::Click(*dynamic_cast<wxRadioButton*>(dialog.FindWindow(Dialog::InchesId)));
        EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::WidthId)->GetValue()), "8.50");
        EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::HeightId)->GetValue()), "11.00");
        EXPECT_THAT(test::TextOf(&dialog), HasSubstr("\n2.00-13.00\n")) << "the labels follow the unit";
        test::Click(OK(dialog));
    });
    EXPECT_EQ(result, wxID_OK);
    // Changing the unit must not change the size: the exact 612 and 792 come back after both
    // conversions.
    EXPECT_EQ(ended->GetWidth(), 612);
    EXPECT_EQ(ended->GetHeight(), 792);
}

TEST_F(CustomSizeDialog, OutOfRangeWidthIsRefusedAndTheNextOKOnlyClearsTheMessage)
{
    SetUnit("Millimeters");
    const int result = Run(_("Add"), {}, "612 792", [](Dialog& dialog) {
        test::ExpectMessage("Numeric value must be between 50.80 and 330.20.");
        // 400 mm is above the limit of 330.20, so the message appears at once and the field
        // returns to its stored 215.90.
        Enter(dialog, Dialog::WidthId, 400);
        EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::WidthId)->GetValue()), "215.90") << "the stored value again";
        test::Click(OK(dialog));
        EXPECT_TRUE(dialog.IsModal()) << "the first OK after a range message only clears it";
        Enter(dialog, Dialog::WidthId, 300);
        test::Click(OK(dialog));
    });
    EXPECT_EQ(result, wxID_OK);
    // 300 mm is about 850.39 points; the tolerance allows for rounding in the conversion.
    EXPECT_NEAR(ended->GetWidth(), 300 / 25.4 * 72, 0.01);
}

TEST_F(CustomSizeDialog, NamesTakenTooLongOrBlank)
{
    const int result = Run(_("Edit"), "Poster Proof", "720 1008", [](Dialog& dialog) {
        test::ExpectMessage("Size catalog name must be 1 to 64 characters long.");
        // One character over the limit of 64 is refused while typing, and the former name returns.
        // A blank name raises no message but disables OK.
        NameAs(dialog, wxString('x', 65));
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Dialog::NameId))->GetValue(), "Poster Proof");
        NameAs(dialog, "   ");
        EXPECT_FALSE(OK(dialog).IsEnabled());

        test::ExpectMessage("The size catalog name \"Letter\" already exists");
        // The spaces around the name do not make it a new one: it still collides with Letter, and
        // only when OK is pressed.
        NameAs(dialog, " Letter ");
        test::Click(OK(dialog));
        EXPECT_TRUE(dialog.IsModal());
        NameAs(dialog, "letter"); // the catalogue, not the dialog, knows letter case
        test::Click(OK(dialog));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(ended->GetSizeName(), "letter");
}

// A size that is edited opens as it is: OK never gives back a dimension that the operator did not change,
// and refuses one outside the range as it refuses one that was typed, until the operator changes it.
TEST_F(CustomSizeDialog, AnEditedSizeOutsideTheRangeIsNeverChangedBehindTheOperator)
{
    SetUnit("Inches");
    // 2000 and 5000 points are 27.78 and 69.44 inches, both too large. In the second case the
    // width of 8.50 is fine and only the height of 0 is out of range.
    const struct
    {
        const char* dimensions;
        const char* shownWidth;
        const char* shownHeight;
    } cases[] = {
        {"2000 5000", "27.78", "69.44"},
        {"612 0", "8.50", "0.00"}, // a sheet-fed server's size without a height
    };
    for (const auto& c : cases)
    {
        const int result = Run(_("Edit"), "Big", c.dimensions, [&](Dialog& dialog) {
            EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::WidthId)->GetValue()), c.shownWidth);
            EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::HeightId)->GetValue()), c.shownHeight);
            // Two presses show that an untouched value is refused each time, unlike a typed one,
            // whose message the next OK merely clears.
            for (int press = 0; press < 2; ++press)
            {
                // If both dimensions are out of range, the width's range is the one named.
                // Converting to std::string compares the text; two char pointers would compare
                // addresses.
                test::ExpectMessage(c.shownHeight == std::string("0.00") ? "between 2.00 and 19.00"
                                                                         : "between 2.00 and 13.00");
                test::Click(OK(dialog));
                EXPECT_TRUE(dialog.IsModal()) << c.dimensions << " OK " << press;
            }
            // 11 inches give the 792 points checked below. In the first case the width is still
            // too large, so OK is refused once more until it becomes 10 inches, or 720 points.
            Enter(dialog, Dialog::HeightId, 11);
            if (c.shownHeight != std::string("0.00"))
            {
                test::ExpectMessage("between 2.00 and 13.00");
                test::Click(OK(dialog));
                Enter(dialog, Dialog::WidthId, 10);
            }
            test::Click(OK(dialog)); // only clears the last message
            test::Click(OK(dialog));
        });
        EXPECT_EQ(result, wxID_OK) << c.dimensions;
        EXPECT_EQ(ended->GetHeight(), 792) << c.dimensions;
        EXPECT_EQ(ended->GetWidth(), c.shownHeight == std::string("0.00") ? 612 : 720)
            << "a width that the operator left stays as it was";
    }

    // 700.5 points show as 9.73 inches, which would convert back to 700.56. The exact result
    // proves that the stored value is returned and not the displayed one.
    EXPECT_EQ(Run(_("Edit"), "Proof", "700.5 800", [](Dialog& dialog) { test::Click(OK(dialog)); }), wxID_OK);
    EXPECT_EQ(ended->GetWidth(), 700.5F);
    EXPECT_EQ(ended->GetHeight(), 800);
}

TEST_F(CustomSizeDialog, AWidthBasedCatalogueHasNoHeight)
{
    SetUnit("Inches");
    Connect(SampleServer::Older);
    EXPECT_EQ(Run(_("Add"), {}, "612 0", [](Dialog& dialog) {
        // A catalogue that goes by width has no height control, and the height is answered as 0
        // without a range message.
        EXPECT_FALSE(Spin(dialog, Dialog::HeightId));
        test::Click(OK(dialog));
    }, SampleServer::Older), wxID_OK);
    EXPECT_EQ(ended->GetWidth(), 612);
    EXPECT_EQ(ended->GetHeight(), 0);

    const auto pressOK = [](Dialog& dialog) { test::Click(OK(dialog)); };
    // 2000 points are far beyond 13 inches, yet with a null paper catalogue the first OK is
    // accepted and the width comes back unchanged.
    EXPECT_EQ(Run(_("Edit"), "Big", "2000 5000", pressOK, SampleServer::Older, false), wxID_OK)
        << "without a paper catalogue the size catalogue has the last word";
    EXPECT_EQ(ended->GetWidth(), 2000);
}

} // namespace
