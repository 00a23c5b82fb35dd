/*
 * Checks the rules for colour names and drives SpotColorsNewColorDialog with services whose
 * conversions can be worked out by hand. A test prepares the dialog and registers a script with
 * ExpectDialog; the script runs while RunModal shows the dialog, types into boxes found by window
 * id and presses a button. What the dialog made is then read from GetSwatch or from the records
 * that the fake services keep. Boxes show percentages while the swatch holds bytes from 0 to 255,
 * so many expected values are roundings between the two.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameRules.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "controls/CustomCNTextCtrl.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

#include <wx/radiobut.h>
#include <wx/slider.h>

using testing::ElementsAre;

namespace
{

/// Conversions that are easy to follow: L is 100 less the cyan percentage, a and b are 0; the colour of a
/// Lab has cyan of 100 less L.
class FakeServices : public ColorDialogServices
{
public:
    bool pressRgb = false;
    wxArrayString names = wxSplit("Red|Blue", '|');
    std::vector<stSwatch> added;
    std::vector<std::pair<long, long>> tuningAsked;
    bool brightness = true;
    int step = 3;
    bool compensation = false;
    int counter = 0;

    bool GetNColorLABConvertedValue(const NClr& colorants, float* lab) override
    {
        // Only the first colorant counts: byte 102 gives 100 - 102 * 100 / 255 = 60, whatever the
        // others are.
        lab[0] = 100 - colorants.bytes[0] * 100 / 255.0F;
        lab[1] = lab[2] = 0;
        return true;
    }
    bool GetNColorFromLab(const float* lab, NClr& colorants) override
    {
        colorants = NClr();
        // Adding a half rounds to the nearest byte instead of cutting off: L 60 gives 40 * 255 /
        // 100 + 0.5 = 102.5, stored as 102, which converts back to 60.
        colorants.bytes[0] = static_cast<unsigned char>((100 - lab[0]) * 255 / 100 + 0.5F);
        return true;
    }
    wxColour GetLabOriginalColor(const float*) override { return *wxRED; }
    wxColour GetScreenColor(const NClr& colorants, bool compensated) override
    {
        // Compensation gives a fixed blue, whatever the colorants are.
        return compensated ? *wxBLUE : CMYKClr{colorants.bytes[0], colorants.bytes[1], colorants.bytes[2],
                                               colorants.bytes[3]}
                                           .GetRGBClr();
    }
    // The comparison respects case, so "red" would be unique beside "Red".
    bool IsUniqueColorName(const wxString& name) const override { return names.Index(name, true) == wxNOT_FOUND; }
    // Each call uses up a number, so the number in a proposed name also tells how many names were
    // asked for before it.
    wxString CreateNewColorName(const wxString& base) override { return wxString::Format("%s %d", base, counter++); }
    void GetPatchVariations(const stSwatch& swatch, long gradation, long printStyle, std::vector<int>& patches,
                            std::vector<int>& second) override
    {
        tuningAsked.emplace_back(gradation, printStyle);
        // Makes 21 patches of four values, with only the first varying. Patch 7 is the colour
        // itself; for cyan 128 the row runs from 121 to 141.
        for (int patch = 0; patch < 21; ++patch)
            patches.insert(patches.end(), {swatch.cmyk[0] + patch - 7, 0, 0, 0});
        second.assign(21, 0);
    }
    bool IsPressRGB() const override { return pressRgb; }
    bool IsPrintSupported() const override { return true; }
    wxString GetPrintDisplayValue() const override { return "Print"; }
    int PrintFromDialog(const stSwatch&, long, long) override { return wxID_OK; }
    bool AddAnotherSpotColor(const stSwatch& swatch) override
    {
        added.push_back(swatch);
        // An added name counts as taken from then on, as it would in a real list.
        names.push_back(swatch.name);
        return true;
    }
    bool IsMonitorCompensation() const override { return compensation; }
    bool IsBrightness() const override { return brightness; }
    int GetFineCoarseStep() const override { return step; }
    void SaveTuning(bool brightnessOn, int stepValue, bool compensationOn) override
    {
        // Writes to the fields that the getters read, so a test can compare them with the starting
        // values true, 3 and false.
        brightness = brightnessOn;
        step = stepValue;
        compensation = compensationOn;
    }
};

TEST(ColorNameRules, NamesAreTrimmedAsciiAndOneTo31Long)
{
    // Blanks at the ends do not count, so three blanks are a name of length 0. The lengths 31 and
    // 32 stand on either side of the limit. Whether a name is unique is handed in by the caller;
    // the rule looks nothing up.
    const std::tuple<const char*, bool, ColorNameFault> cases[] = {
        {"  Blue  ", true, ColorNameFault::None},       {"   ", true, ColorNameFault::Length},
        {"\xc3\xa9t\xc3\xa9", true, ColorNameFault::NotAscii}, {"Blue", false, ColorNameFault::Taken},
        {"1234567890123456789012345678901", true, ColorNameFault::None},
        {"12345678901234567890123456789012", true, ColorNameFault::Length}};
    for (const auto& [typed, unique, fault] : cases)
        EXPECT_EQ(CheckColorName(TrimmedColorName(wxString::FromUTF8(typed)), unique), fault) << typed;
    EXPECT_EQ(TrimmedColorName("  Blue  "), "Blue");
}

class ColorDialog : public test::GuiTest
{
protected:
    std::unique_ptr<SpotColorsNewColorDialog> Make(const wxString& title, const wxString& colorants = "CMYK")
    {
        auto dialog = std::make_unique<SpotColorsNewColorDialog>(&Frame(), m_services, colorants, colorants,
                                                                 DialogId::Level1, title);
        return dialog;
    }

    // The id must belong to a text box of this dialog, since neither the lookup nor the cast is
    // checked. Fifth is used with the five colorants "CMYKO".
    static wxTextCtrl& Box(wxWindow& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }
    static wxString Converted(wxWindow& dialog, size_t row)
    {
        wxStaticText* found = nullptr;
        size_t seen = 0;
        for (wxStaticText* text : test::FindAll<wxStaticText>(&dialog))
        {
            // The counter moves only for labels that start with " / ", because the second
            // condition is not reached for others. Rows therefore count from 0 among the converted
            // labels, and a row that does not exist gives an empty string.
            if (text->GetLabel().StartsWith(" / ") && seen++ == row)
                found = text;
        }
        return found ? found->GetLabel() : wxString();
    }

    FakeServices m_services;
};

// Window ids of the dialog's text boxes, for use with Box.
constexpr int Name = 230;
constexpr int L = 234;
constexpr int A = 235;
constexpr int Cyan = 237;
constexpr int Magenta = 238;
constexpr int Fifth = 241;

TEST_F(ColorDialog, LabAndColorantsFollowEachOtherInANewColour)
{
    auto dialog = Make(_("New Spot Color"), "CMYKO");
    test::ExpectDialog([&](wxDialog& shown) {
        test::Screenshot(&shown, "spot-new-color");
        // L 60 becomes cyan byte 102, shown as 40 percent, and the label shows the L converted
        // back from that byte.
        test::Type(Box(shown, L), "60");
        EXPECT_EQ(Box(shown, Cyan).GetValue(), "40");
        EXPECT_EQ(Converted(shown, 0), " / 60");

        test::Type(Box(shown, Cyan), "100");
        EXPECT_EQ(Box(shown, L).GetValue(), "0");
        // A value above 100 is refused and the last accepted one stays.
        test::Type(Box(shown, Cyan), "100.5");
        EXPECT_EQ(Box(shown, Cyan).GetValue(), "100");

        // A refused L is put back, and the converted label keeps the accepted one.
        test::Type(Box(shown, L), "40");
        test::Type(Box(shown, L), "100.5");
        EXPECT_EQ(Box(shown, L).GetValue(), "40");
        EXPECT_EQ(Converted(shown, 0), " / 40");
        test::Type(Box(shown, A), "127.5");
        EXPECT_EQ(Box(shown, A).GetValue(), "0");

        // Only the first five colorants are rounded when the focus leaves them.
        test::Type(Box(shown, Fifth), "33.3");
        wxCommandEvent left(wxEVT_CNTEXTCTRLKILLFOCUS, Fifth);
        shown.ProcessWindowEvent(left);
        EXPECT_EQ(Box(shown, Fifth).GetValue(), "33.5");

        test::Type(Box(shown, Name), "  Sea  ");
        test::Click(&shown, "OK");
    });
    EXPECT_EQ(RunModal(*dialog), wxID_OK);
    stSwatch swatch;
    dialog->GetSwatch(&swatch);
    EXPECT_EQ(swatch.name, "Sea");
    // Stored L is scaled by 652.8, so 40 becomes 26112. The cyan that belongs to it is 60 percent
    // of 255, which is 153.
    EXPECT_EQ(swatch.L, static_cast<int64_t>(40 * 652.8F));
    EXPECT_EQ(swatch.cmyk[0], 153);
    EXPECT_EQ(swatch.extra[0], 85);
    EXPECT_EQ(swatch.strength, 100);
}

TEST_F(ColorDialog, AddAnotherRefusesATakenNameAndStartsTheNextColour)
{
    auto dialog = Make(_("New Spot Color"));
    dialog->Reset();
    test::ExpectDialog([&](wxDialog& shown) {
        EXPECT_EQ(Box(shown, Name).GetValue(), "Untitled 0");
        test::Type(Box(shown, Cyan), "50");
        test::Type(Box(shown, Name), "Red");
        test::ExpectMessage("Color names must be unique.");
        test::Click(&shown, "Add Another");
        // The refused name must not reach the services; the dialog stays open for another try.
        EXPECT_TRUE(m_services.added.empty());

        test::Type(Box(shown, Name), "Coral");
        test::Click(&shown, "Add Another");
        // The number is 1 and not 2, so the refusal of "Red" did not ask for a new name.
        EXPECT_EQ(Box(shown, Name).GetValue(), "Untitled 1");
        EXPECT_EQ(Box(shown, Cyan).GetValue(), "0");
        test::Click(&shown, "Cancel");
    });
    EXPECT_EQ(RunModal(*dialog), wxID_CANCEL);
    // Cancel ends the dialog but does not take back the colour already added.
    ASSERT_EQ(m_services.added.size(), 1U);
    EXPECT_EQ(m_services.added[0].name, "Coral");
    // 50 percent of 255 is 127.5 and is rounded up.
    EXPECT_EQ(m_services.added[0].cmyk[0], 128);
}

TEST_F(ColorDialog, AnEditKeepsItsStoredLabAndRevertsToTheFactoryColour)
{
    // In the first pass the hook finds no factory colour and returns false, so the edited colour
    // must stay; in the second it supplies one.
    for (const bool reverted : {false, true})
    {
        auto dialog = Make(_("Edit Spot Color"));
        int reverts = 0;
        // The name hook answers true for a name that may be used. "Red" stands in the names of the
        // fake services, yet this edit may keep it.
        dialog->SetEditHooks({[](const wxString& name) { return name != "Blue"; },
                              [&](stSwatch& factory) {
                                  ++reverts;
                                  if (!reverted)
                                      return false;
                                  factory.cmyk[0] = 255;
                                  return true;
                              }});
        NClr stored;
        // Byte 51 is 20 percent, which matches the L of 80 below; 80 * 652.8 gives the 52224 of
        // the 16-bit form, where 32768 stands for 0.
        stored.bytes[0] = 51;
        const float lab[3] = {80, 0, 0};
        const int64_t lab16[3] = {52224, 32768, 32768};
        dialog->SetColorName("Red");
        dialog->SetOriginalColor(stored);
        dialog->SetCMYKNValue(stored);
        dialog->SetLABValue(lab, lab16);
        dialog->EnableLABControls(false);
        dialog->EnableReverttoFactoryButton(true);
        test::ExpectDialog([&](wxDialog& shown) {
            test::ExpectMessage("Revert this color", wxID_YES);
            test::Click(&shown, "Revert to Factory");
            EXPECT_EQ(Box(shown, Cyan).GetValue(), reverted ? "100" : "20");
            EXPECT_EQ(Converted(shown, 0), reverted ? " / 0" : " / 0");
            test::Type(Box(shown, Magenta), "30");
            test::Click(&shown, "OK");
        });
        EXPECT_EQ(RunModal(*dialog), wxID_OK);
        stSwatch swatch;
        dialog->GetSwatch(&swatch);
        EXPECT_EQ(reverts, 1);
        EXPECT_EQ(swatch.name, "Red");
        // The 16-bit value set before opening comes out unchanged, although the colour was
        // reverted in one pass and its magenta edited in both.
        EXPECT_EQ(swatch.L, 52224) << "the Lab given at opening";
        EXPECT_EQ(swatch.cmyk[0], reverted ? 255 : 51);
        // 30 percent of 255 is 76.5, rounded up to 77.
        EXPECT_EQ(swatch.cmyk[1], 77);
    }
}

TEST_F(ColorDialog, APickedNeighbourFillsTheBoxesAndTheTuningIsKept)
{
    auto dialog = Make(_("New Spot Color"));
    dialog->SetBrightness(false);
    dialog->SetFineCoarseSlider(5);
    test::ExpectDialog([&](wxDialog& shown) {
        test::Type(Box(shown, Cyan), "50");
        const PatchColorants picked{200, 0, 0, 0};
        wxCommandEvent event(wxEVT_SPOTCOLORCURRENTPICK);
        // The event carries a bare pointer to the local array. That is enough because
        // ProcessWindowEvent handles the event before it returns.
        event.SetClientData(const_cast<PatchColorants*>(&picked));
        shown.ProcessWindowEvent(event);
        // 200 of 255 is 78.43 percent, shown to the nearest half.
        EXPECT_EQ(Box(shown, Cyan).GetValue(), "78.5");
        test::Click(&shown, "Cancel");
    });
    RunModal(*dialog);
    ASSERT_FALSE(m_services.tuningAsked.empty());
    // With the slider at 5 and brightness off, the last request for patches carries gradation 6
    // and print style 0.
    EXPECT_EQ(m_services.tuningAsked.back(), std::make_pair(6L, 0L));
    // Saving is a call of its own, so the tuning is kept even though the dialog was cancelled.
    dialog->SaveSettings();
    EXPECT_FALSE(m_services.brightness);
    EXPECT_EQ(m_services.step, 5);
}

} // namespace
