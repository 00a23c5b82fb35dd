#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagement.h"
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementView.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "server/managers/colorsetup/SimulatedColorPresets.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/framework/Files.h>

#include <wx/listbox.h>

#include <sys/wait.h>

namespace
{

using ColorProcessFlow = test::AppTest;

wxListBox& List(wxWindow& view, const wxString& name)
{
    auto* list = dynamic_cast<wxListBox*>(wxWindow::FindWindowByName(name, &view));
    if (!list)
        throw std::runtime_error("No list " + name.utf8_string());
    return *list;
}

TEST_F(ColorProcessFlow, TheBundleShowsTheServersProfilesAndSendsTheOperatorToTheirPage)
{
    Connect(SampleServer::Color);
    auto& page = OpenPage<DCColorManagementMsgView>("Color Management");
    DCColorManagement colors(&CurrentSession());
    auto* view = new DCColorManagementView(page.GetParent(), wxID_ANY, &CurrentSession(), ViewState::Show, &colors);
    colors.SetDCColorManagementView(view);
    ASSERT_TRUE(view->ProcessFlowView());
    view->CreateDefaultView();
    EXPECT_EQ(view->Populate(), 0);
    EXPECT_TRUE(view->OnLeaving());
    view->SetSize(page.GetSize());
    test::Screenshot(view, "color-process-flow");

    auto& presets = Server().Get<ColorSetupPresetManager>();
    wxArrayString rgb;
    presets.GetRGBProfilesList(rgb);
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(List(*view, "RGB sources").GetStrings(), rgb);
    std::vector<OutputProfilesEx> outputs;
    presets.GetOutputProfilesList(outputs);
    ASSERT_EQ(List(*view, "Output profiles").GetCount(), outputs.size());
    EXPECT_EQ(List(*view, "Output profiles").GetString(0), outputs.front().description);

    // A second page shares the bundle that is loaded already.
    auto* second = new DCColorManagementView(page.GetParent(), wxID_ANY, &CurrentSession(), ViewState::Show, &colors);
    EXPECT_TRUE(second->ProcessFlowView());
    second->Destroy();

    colors.SwitchView("Spot Colors");
    WaitForIdle();
    EXPECT_TRUE(page.IsShownOnScreen()) << "a name that is not a page's does nothing";
    colors.SwitchView("profiles");
    ASSERT_TRUE(test::WaitUntil([&] {
        const auto* profiles = test::FindAll<ProfilesView>(&Window()).empty()
                                   ? nullptr
                                   : test::FindAll<ProfilesView>(&Window()).front();
        return profiles && profiles->IsShownOnScreen();
    }));
    view->Destroy();
}

TEST(ColorManagementAdapter, AnswersWithoutAManagerAndAddsACalibrationForEachCall)
{
    DCColorManagement colors(nullptr);
    EXPECT_FALSE(colors.IsHSIJServer());
    EXPECT_FALSE(colors.CanEdit());
    EXPECT_FALSE(colors.SetEventsCallBack(nullptr, nullptr));
    wxArrayString names;
    wxArrayString times;
    std::vector<long> unused;
    EXPECT_EQ(colors.GetCalibrationInfoEx("Gloss Coated", names, times, unused), 0);
    EXPECT_TRUE(names.empty()) << "no manager, no calibration";
    EXPECT_EQ(static_cast<int>(colors.GetControlKeyToFoucusOnWhenOpenDialog()), 19);
    colors.SwitchView("Profiles"); // no view: nothing happens
}

TEST_F(ColorProcessFlow, EachCalibrationQueryAddsOneEntry)
{
    Connect(SampleServer::Color);
    DCColorManagement colors(&CurrentSession());
    wxArrayString names;
    wxArrayString times;
    std::vector<long> unused;
    colors.GetCalibrationInfoEx("Gloss Coated", names, times, unused);
    colors.GetCalibrationInfoEx("Gloss Coated", names, times, unused);
    EXPECT_EQ(names, wxArrayString(2, "Gloss 120 gsm"));
    EXPECT_EQ(times.size(), 2u);
    EXPECT_FALSE(colors.IsHSIJServer());
    EXPECT_TRUE(colors.CanEdit());
}

/// The other operator changes one colour setting in their copy, after ours has read them.
void SetElsewhere(test::OtherCopy& copy, const wxString& key, const wxString& value, std::ostream& confirmed)
{
    auto& presets = copy.Get<SimulatedColorPresets>();
    ColorPresetData read;
    presets.GetColorPresetData(&read, false);
    ColorPresetData edited = read;
    edited.Set(key, value);
    if (presets.SaveColorPresetData(&read, &edited) == 0)
        confirmed << "saved\n";
}

const test::OtherProcessWork setIntent("set-intent", [](test::OtherCopy& copy, std::ostream& confirmed) {
    SetElsewhere(copy, "RenderingIntent", "Saturation", confirmed);
});
const test::OtherProcessWork setBlack("set-black", [](test::OtherCopy& copy, std::ostream& confirmed) {
    SetElsewhere(copy, "PureBlack", "Off", confirmed);
});

class ColorSettingsOfTwoOperators : public test::AppTest
{
protected:
    void SetUp() override
    {
        test::AppTest::SetUp();
        Connect(SampleServer::Color);
        colors = std::make_unique<DCColorManagement>(&CurrentSession());
        colors->GetCurrentColorPresetData(&read);
        ASSERT_EQ(read.Get("RenderingIntent"), "Perceptual");
        ASSERT_EQ(read.Get("PureBlack"), "On");
    }

    void RunOtherCopy(const std::string& work)
    {
        const TemporaryFolder folder;
        const pid_t other = test::StartOtherProcess(Server().File(), work, folder.Path() / "other");
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_EQ(ReadWholeFile(folder.Path() / "other"), "saved\n")
            << ReadWholeFile(folder.Path() / "other.errors").value_or("");
    }

    /// Our front end saves what it read with pure black set to `value`.
    long SaveBlack(const wxString& value)
    {
        ColorPresetData edited = read;
        edited.Set("PureBlack", value);
        return colors->UpdateColorPresetData(&edited, false);
    }

    ColorPresetData Stored()
    {
        ColorPresetData stored;
        Server().Get<ColorSetupPresetManager>().GetColorPresetData(&stored, false);
        return stored;
    }

    std::unique_ptr<DCColorManagement> colors;
    ColorPresetData read;
};

TEST_F(ColorSettingsOfTwoOperators, EachKeepsTheSettingThatTheOtherDidNotChange)
{
    RunOtherCopy("set-intent");
    EXPECT_EQ(SaveBlack("Off"), 0);

    EXPECT_EQ(Stored().Get("RenderingIntent"), "Saturation") << "theirs";
    EXPECT_EQ(Stored().Get("PureBlack"), "Off") << "ours";
    EXPECT_EQ(Stored().settings.size(), read.settings.size());
    EXPECT_TRUE(test::Messages().empty());
}

TEST_F(ColorSettingsOfTwoOperators, TheLaterOfTwoChangesOfOneSettingIsRefusedAndTheServersShown)
{
    RunOtherCopy("set-black");
    test::ExpectMessage("were changed by another operator");
    EXPECT_EQ(SaveBlack("Auto"), ChangedByAnotherOperator);

    EXPECT_EQ(Stored().Get("PureBlack"), "Off") << "the first change stays";
    ColorPresetData shown;
    colors->GetCurrentColorPresetData(&shown);
    EXPECT_EQ(shown.settings, Stored().settings) << "the front end reads the server's";
}

TEST_F(ColorSettingsOfTwoOperators, ARefusedSaveIsToldAndTheFrontEndReadsTheServers)
{
    test::RunFaultTable(Server().GetFaults(), test::Refusal::Once,
                        {.setUp = [&] { colors->GetCurrentColorPresetData(&read); },
                         .run = [&] { (void)SaveBlack(read.Get("PureBlack") == "On" ? "Off" : "On"); },
                         .check =
                             [&](const test::FaultCase&) {
                                 ColorPresetData shown;
                                 colors->GetCurrentColorPresetData(&shown);
                                 EXPECT_EQ(shown.settings, Stored().settings);
                             }});
}

} // namespace
