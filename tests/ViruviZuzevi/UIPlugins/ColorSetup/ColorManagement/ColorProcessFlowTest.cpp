#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagement.h"
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementView.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "support/Fixtures.h"

#include <wx/listbox.h>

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

} // namespace
