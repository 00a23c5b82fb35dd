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
        ended.reset();
        ended.emplace(&Server(server).Get<SubstrateSizeManager>(),
                      withPaperCatalog ? session.Get<PaperCatalogManager>() : nullptr, dimensions,
                      name, nullptr, DialogId::Level1, title);
        test::ExpectDialog<Dialog>(std::move(script));
        const int result = RunModal(*ended);
        EXPECT_TRUE(test::DialogsAreDone());
        return result;
    }

    static wxSpinCtrlDouble* Spin(Dialog& dialog, int id)
    {
        return dynamic_cast<wxSpinCtrlDouble*>(dialog.FindWindow(id));
    }

    /// As the operator types a value into a spin.
    static void Enter(Dialog& dialog, int id, double value)
    {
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

    std::optional<Dialog> ended;
};

TEST_F(CustomSizeDialog, MillimetresAndInchesShowOnePointSizeThatOKGivesBackUnchanged)
{
    SetUnit("Millimeters");
    const int result = Run(_("Add"), {}, "612 792", [](Dialog& dialog) {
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
    EXPECT_EQ(ended->GetWidth(), 612);
    EXPECT_EQ(ended->GetHeight(), 792);
}

TEST_F(CustomSizeDialog, OutOfRangeWidthIsRefusedAndTheNextOKOnlyClearsTheMessage)
{
    SetUnit("Millimeters");
    const int result = Run(_("Add"), {}, "612 792", [](Dialog& dialog) {
        test::ExpectMessage("Numeric value must be between 50.80 and 330.20.");
        Enter(dialog, Dialog::WidthId, 400);
        EXPECT_EQ(TwoDecimals(Spin(dialog, Dialog::WidthId)->GetValue()), "215.90") << "the stored value again";
        test::Click(OK(dialog));
        EXPECT_TRUE(dialog.IsModal()) << "the first OK after a range message only clears it";
        Enter(dialog, Dialog::WidthId, 300);
        test::Click(OK(dialog));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_NEAR(ended->GetWidth(), 300 / 25.4 * 72, 0.01);
}

TEST_F(CustomSizeDialog, NamesTakenTooLongOrBlank)
{
    const int result = Run(_("Edit"), "Poster Proof", "720 1008", [](Dialog& dialog) {
        test::ExpectMessage("Size catalog name must be 1 to 64 characters long.");
        NameAs(dialog, wxString('x', 65));
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Dialog::NameId))->GetValue(), "Poster Proof");
        NameAs(dialog, "   ");
        EXPECT_FALSE(OK(dialog).IsEnabled());

        test::ExpectMessage("The size catalog name \"Letter\" already exists");
        NameAs(dialog, " Letter ");
        test::Click(OK(dialog));
        EXPECT_TRUE(dialog.IsModal());
        NameAs(dialog, "letter"); // the catalogue, not the dialog, knows letter case
        test::Click(OK(dialog));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(ended->GetSizeName(), "letter");
}

TEST_F(CustomSizeDialog, OversizeStartIsHeldAndAWidthBasedCatalogueHasNoHeight)
{
    SetUnit("Inches");
    EXPECT_EQ(Run(_("Edit"), "Big", "2000 5000", [](Dialog& dialog) { test::Click(OK(dialog)); }), wxID_OK);
    EXPECT_EQ(ended->GetWidth(), 936) << "the width too is held to the largest";
    EXPECT_EQ(ended->GetHeight(), 1368);

    Connect(SampleServer::Older);
    EXPECT_EQ(Run(_("Add"), {}, "612 0", [](Dialog& dialog) {
        EXPECT_FALSE(Spin(dialog, Dialog::HeightId));
        test::Click(OK(dialog));
    }, SampleServer::Older), wxID_OK);
    EXPECT_EQ(ended->GetWidth(), 612);
    EXPECT_EQ(ended->GetHeight(), 0);

    const auto pressOK = [](Dialog& dialog) { test::Click(OK(dialog)); };
    EXPECT_EQ(Run(_("Edit"), "Big", "2000 5000", pressOK, SampleServer::Older, false), wxID_OK)
        << "without a paper catalogue the size catalogue has the last word";
    EXPECT_EQ(ended->GetWidth(), 2000);
}

} // namespace
