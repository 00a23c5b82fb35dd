/*
 * Checks how substitute colours are named and how the dialog that creates and edits them behaves.
 * The first test works without a window: it writes names with WriteSubstituteName and reads them
 * back with ReadSubstituteName. The dialog tests run the dialog modally against FakeSubstitutes,
 * which gives fixed answers in place of the services. Their scripts are handed to ExpectDialog
 * before RunModal, because RunModal returns only after the script has closed the dialog; the
 * resulting swatch is read after that.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteName.h"
#include "controls/CustomCNTextCtrl.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

#include <wx/radiobut.h>

namespace
{

TEST(SubstituteName, TheNameCarriesTheOriginalAndReadsBack)
{
    struct Case
    {
        int mode;
        bool small;
        std::array<double, 4> values;
        const char* name;
    };
    // Lower-case letters in the name stand for the small tolerance, upper-case for the large one.
    // Percentages are written with one decimal (12.34 becomes 12.3), codes with none. Values above
    // the range are cut to its end: a code of 300 becomes 255, and 150 percent becomes 100.0. The
    // RGB modes leave out the fourth value.
    const Case cases[] = {
        {SubstituteOriginalColor::CmykPercent, true, {12.3, 0, 100, 7.8}, "<12.5c,0.0m,100.0y,8.0k>"},
        {SubstituteOriginalColor::RgbPercent, false, {50, 12.34, 100, 0}, "<50.0R,12.3G,100.0B>"},
        {SubstituteOriginalColor::RgbCode, true, {255, 128, 0, 0}, "<255r,128g,0b>"},
        {SubstituteOriginalColor::RgbCode, false, {300, 1, 2, 0}, "<255R,1G,2B>"},
        {SubstituteOriginalColor::CmykPercent, false, {150, 0, 0, 0}, "<100.0C,0.0M,0.0Y,0.0K>"}};
    for (const Case& each : cases)
    {
        const wxString name = WriteSubstituteName(each.mode, each.small, each.values.data());
        EXPECT_EQ(name, each.name);
        SubstituteOriginalColor read;
        // The tail is like the one a unique name gets, so reading has to cope with text after the
        // closing bracket.
        ReadSubstituteName(name + " copy 2", read);
        EXPECT_EQ(read.mode, each.mode) << each.name;
        EXPECT_EQ(read.smallTolerance, each.small) << each.name;
    }
}

class FakeSubstitutes : public SubstituteColorServices
{
public:
    bool pressRgb = false;
    int editAnswer = 1;
    bool IsPressRGB() const override { return pressRgb; }
    // The fixed tail lets a test tell a newly made name from one that was kept.
    wxString GetUniqueColorName(const wxString& name) const override { return name + " copy 1"; }
    int EditSubstituteDlg(const NClr&, const NClr&, const float*, const int64_t*, const float*, const wxString&,
                          stSwatch& result) override
    {
        // Only two colorants are set, to values that the tests type nowhere, so finding them in
        // the swatch proves that it took the edit's result.
        result.cmyk[0] = 10;
        result.cmyk[3] = 20;
        return editAnswer;
    }
};

class SubstituteDialog : public test::GuiTest
{
protected:
    static wxTextCtrl& Box(wxWindow& dialog, size_t row)
    {
        // The boxes have consecutive ids: row 3 is window 257 + 3 = 260.
        return *static_cast<wxTextCtrl*>(dialog.FindWindow(257 + static_cast<int>(row)));
    }
    static void Leave(wxWindow& dialog, size_t row)
    {
        // Sends the focus-loss event straight to the dialog, so the test does not depend on real
        // focus moving.
        wxCommandEvent left(wxEVT_CNTEXTCTRLKILLFOCUS, 257 + static_cast<int>(row));
        dialog.ProcessWindowEvent(left);
    }

    FakeSubstitutes m_services;
};

TEST_F(SubstituteDialog, ANewColourFollowsItsOriginalInEachMode)
{
    SpotColorsNewSubsColorDialog dialog(&Frame(), m_services, "CMYK", DialogId::Level1, _("New Substitute Color"));
    test::ExpectDialog([&](wxDialog& shown) {
        // 150 is no percentage, so the box keeps its 0. No ink at all is white, which is why the
        // switch to device codes then shows 255.
        test::Type(Box(shown, 0), "150");
        EXPECT_EQ(Box(shown, 0).GetValue(), "0");
        test::Click(*shown.FindWindow(254)); // device codes
        EXPECT_EQ(Box(shown, 0).GetValue(), "255");
        EXPECT_FALSE(Box(shown, 3).IsShown());
        const std::pair<size_t, const char*> typed[] = {{0, "0"}, {1, "128"}, {2, "255"}};
        for (const auto& [row, text] : typed)
        {
            test::Type(Box(shown, row), text);
            Leave(shown, row);
        }
        test::Type(Box(shown, 2), "256");
        EXPECT_EQ(Box(shown, 2).GetValue(), "255");
        test::Screenshot(&shown, "spot-substitute");
        test::Click(&shown, "OK");
    });
    EXPECT_EQ(RunModal(dialog), wxID_OK);
    stSwatch swatch;
    dialog.GetSwatch(&swatch);
    EXPECT_EQ(swatch.name, "<0r,128g,255b> copy 1");
    // The RGB codes arrive as their complements: 255 - 0 = 255, 255 - 128 = 127 and 255 - 255 = 0.
    // The fourth colorant stays 0.
    EXPECT_EQ(swatch.cmyk[0], 255);
    EXPECT_EQ(swatch.cmyk[1], 127);
    EXPECT_EQ(swatch.cmyk[2], 0);
    EXPECT_EQ(swatch.cmyk[3], 0);
    EXPECT_EQ(swatch.L, 0);
}

TEST_F(SubstituteDialog, OnlyTheShownBoxesDecideWhetherOKCanBePressed)
{
    SpotColorsNewSubsColorDialog dialog(&Frame(), m_services, "CMYK", DialogId::Level1, _("New Substitute Color"));
    test::ExpectDialog([&](wxDialog& shown) {
        // Row 3 is the box that RGB hides. Its empty text blocks OK in CMYK and must stop counting
        // once the box is out of sight.
        test::Type(Box(shown, 3), "");
        EXPECT_FALSE(shown.FindWindow(wxID_OK)->IsEnabled());
        test::Click(*shown.FindWindow(253)); // RGB percentages: three boxes
        EXPECT_TRUE(shown.FindWindow(wxID_OK)->IsEnabled());
        test::Click(&shown, "Cancel");
    });
    EXPECT_EQ(RunModal(dialog), wxID_CANCEL);
}

TEST_F(SubstituteDialog, AnUnchangedEditKeepsItsNameAndEditTakesTheConvertedColour)
{
    // The first pass leaves the tolerance alone and must keep the name with its old tail. The
    // second switches to large, so the letters turn to upper case and the name is made unique
    // afresh.
    for (const bool change : {false, true})
    {
        SpotColorsNewSubsColorDialog dialog(&Frame(), m_services, "CMYK", DialogId::Level1,
                                            _("Edit Substitute Color"));
        // The name alone sets the mode, the tolerance and the boxes, so it has to be given before
        // the dialog runs.
        dialog.SetRBIndex("<12.5c,0.0m,100.0y,8.0k> copy 3");
        test::ExpectDialog([&](wxDialog& shown) {
            EXPECT_EQ(Box(shown, 0).GetValue(), "12.5");
            EXPECT_TRUE(static_cast<wxRadioButton*>(shown.FindWindow(255))->GetValue());
            if (change)
                test::Click(*shown.FindWindow(256)); // large
            test::Click(&shown, "Edit");
            test::Click(&shown, "OK");
        });
        EXPECT_EQ(RunModal(dialog), wxID_OK);
        stSwatch swatch;
        dialog.GetSwatch(&swatch);
        EXPECT_EQ(swatch.name, change ? "<12.5C,0.0M,100.0Y,8.0K> copy 1" : "<12.5c,0.0m,100.0y,8.0k> copy 3");
        EXPECT_EQ(swatch.cmyk[0], 10);
        EXPECT_EQ(swatch.cmyk[3], 20);
    }
}

} // namespace
