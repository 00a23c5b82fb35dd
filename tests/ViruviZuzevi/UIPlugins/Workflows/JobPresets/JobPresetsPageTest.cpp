/*
 * Tests job presets through the console page and through the editor bundle, which is called
 * directly with a data provider and a set of rights. Dialogs and messages are announced before the
 * call that opens them, in the order in which they appear, because that call returns after they
 * are closed. Results are then read back from the server's preset managers. One test lets a second
 * process delete a preset while the editor is open on it.
 */
#include "UIPlugins/Workflows/JobPresets/JobPresetSettingsWrapper.h"
#include "UIPlugins/Workflows/JobPresets/JobPresetsView.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/managers/JobPresetsManager.h>

#include <orvane/framework/DataSource.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

using testing::HasSubstr;

namespace
{

using JobPresetsPage = test::AppTest;

// Work for a second process, picked by the name "delete-office" in the last test. It writes
// "deleted" only when DeletePreset() returns 0, so the caller can tell a deletion from a failure
// by the output.
const test::OtherProcessWork deleteOffice("delete-office", [](test::OtherCopy& copy,
                                                              std::ostream& confirmed) {
    if (copy.Get<ServerPresetsManager>().DeletePreset("Office") == 0)
        confirmed << "deleted\n";
});

TEST_F(JobPresetsPage, TheConsoleFillsThePageAndMakesPresetsThatPrintersAreOffered)
{
    Connect(SampleServer::Monochrome);
    auto& page = OpenPage<JobPresetsView>("Job Presets");
    ASSERT_TRUE(page.Console());
    WaitForIdle();
    EXPECT_EQ(page.Console()->GetSize(), page.GetClientSize()) << "the console fills the page";
    // Looked up once and counted again after the new preset: the same control must go from 3
    // entries to 4.
    auto& list = test::Find<wxListBox>(page.Console());
    EXPECT_EQ(list.GetCount(), 3u);
    test::Screenshot(&Window(), "job-presets");

    test::ExpectDialog([](wxDialog& ask) {
        test::Type(test::Find<wxTextCtrl>(&ask), "Proofing");
        test::Click(&ask, "OK");
    });
    test::Click(page.Console(), "New Preset...");
    WaitForIdle();
    std::vector<wxString> names;
    // Read through JobPresetsManager, whereas the editor tests below work on ServerPresetsManager.
    Server().Get<JobPresetsManager>().GetPresetNamesList(names);
    EXPECT_EQ(names.back(), "Proofing");
    EXPECT_EQ(list.GetCount(), 4u);
}

TEST_F(JobPresetsPage, AUserWithoutRightsCannotMakeOrDeletePresets)
{
    // The right is withdrawn before the connection, so the page is built without it.
    Server(SampleServer::Monochrome).SetCapability("Right.ManageWorkflow", false);
    Connect(SampleServer::Monochrome);
    auto& page = OpenPage<JobPresetsView>("Job Presets");
    WaitForIdle();
    EXPECT_FALSE(test::Find<wxButton>(page.Console(), "New Preset...").IsEnabled());
    EXPECT_FALSE(test::Find<wxButton>(page.Console(), "Delete Preset").IsEnabled());
}

// Returns a copy, so a result taken earlier does not change with the server. The name must match
// exactly, and no match gives nullopt.
std::optional<JobPreset> PresetNamed(const ServerPresetsManager& presets, const wxString& name)
{
    for (const JobPreset& preset : presets.GetPresets())
    {
        if (preset.name == name)
            return preset;
    }
    return std::nullopt;
}

TEST_F(JobPresetsPage, TheEditorBundleMakesChangesAndCopiesPresetsOnTheServer)
{
    Connect(SampleServer::Monochrome);
    auto& presets = Server().Get<ServerPresetsManager>();
    JobPresetSettingsWrapper editor;
    JobPresetsFeatureProvider rights{.canManageWorkflow = true, .canCreateServerPreset = true};
    // Carries no preset name, which is enough for making a preset; editing and copying below use a
    // provider that names one.
    JobPresetsDataProvider none(presets, &Server().DataSource());
    // No dialog is announced here: before Load() the call must return -1 without opening one.
    EXPECT_EQ(editor.CreateNewPreset(&Window(), &none, &rights), -1) << "nothing loaded yet";
    editor.Load();
    ASSERT_TRUE(editor.IsLoaded());

    // Creating a preset takes two dialogs, first the name and then the settings, so two handlers
    // are lined up.
    test::ExpectDialog([](wxDialog& ask) {
        // The blanks around the name are typed on purpose; the preset is found as "Flyers" below,
        // so they are trimmed.
        test::Type(test::Find<wxTextCtrl>(&ask), " Flyers ");
        test::Click(&ask, "OK");
    });
    test::ExpectDialog([](wxDialog& settings) {
        // The controls are found by window name: the setting's key, and "Lock " with the key for
        // its lock box.
        test::Choose(*wxWindow::FindWindowByName("ZqFold", &settings), "Half");
        test::Click(*wxWindow::FindWindowByName("Lock ZqFold", &settings));
        test::Screenshot(&settings, "job-preset-editor");
        test::Click(&settings, "OK");
    });
    EXPECT_EQ(editor.CreateNewPreset(&Window(), &none, &rights), wxID_OK);
    std::optional<JobPreset> flyers = PresetNamed(presets, "Flyers");
    ASSERT_TRUE(flyers);
    EXPECT_EQ(flyers->properties, (VirtualPrinterData::Settings{{"ZqFold", "Half"}})) << "only what was set";
    EXPECT_EQ(flyers->lockedKeys, VirtualPrinterData::Texts{"ZqFold"});

    // The name is bound to the provider, so this one serves the edit and both kinds of copy that
    // follow.
    JobPresetsDataProvider named(presets, &Server().DataSource(), "Flyers");
    test::ExpectDialog([](wxDialog& settings) {
        EXPECT_TRUE(dynamic_cast<wxCheckBox&>(*wxWindow::FindWindowByName("Lock ZqFold", &settings)).GetValue());
        test::Type(dynamic_cast<wxTextCtrl&>(*wxWindow::FindWindowByName("num copies", &settings)), "20");
        test::Click(&settings, "OK");
    });
    EXPECT_EQ(editor.EditPreset(&Window(), &named, &rights), wxID_OK);
    // An edit adds to what the preset had: the fold set at its creation stays beside the new
    // number of copies.
    EXPECT_EQ(PresetNamed(presets, "Flyers")->properties,
              (VirtualPrinterData::Settings{{"ZqFold", "Half"}, {"num copies", "20"}}));

    test::ExpectDialog([](wxDialog& ask) {
        // The name offered for a copy is the source's name with " copy" after it.
        EXPECT_EQ(test::Find<wxTextCtrl>(&ask).GetValue(), "Flyers copy");
        test::Click(&ask, "OK");
    });
    test::ExpectDialog([](wxDialog& settings) { test::Click(&settings, "OK"); });
    EXPECT_EQ(editor.DuplicatePreset(&Window(), &named, &rights), wxID_OK);
    ASSERT_TRUE(PresetNamed(presets, "Flyers copy"));
    EXPECT_EQ(PresetNamed(presets, "Flyers copy")->properties, PresetNamed(presets, "Flyers")->properties);

    // A copy under a name that is taken is refused in words, and without the right nothing opens.
    test::ExpectDialog([](wxDialog& ask) {
        test::Type(test::Find<wxTextCtrl>(&ask), "Office");
        test::Click(&ask, "OK");
    });
    // The settings dialog opens even though the name is taken; the refusal comes as a message, and
    // the result is -1.
    test::ExpectDialog([](wxDialog& settings) { test::Click(&settings, "OK"); });
    test::ExpectMessage("exists already");
    EXPECT_EQ(editor.DuplicatePreset(&Window(), &named, &rights), -1);
    // Managing workflows is not enough for a copy, which also needs the right to create server
    // presets.
    JobPresetsFeatureProvider editOnly{.canManageWorkflow = true, .canCreateServerPreset = false};
    EXPECT_EQ(editor.DuplicatePreset(&Window(), &named, &editOnly), -1);
    // The 3 sample presets, "Flyers" and "Flyers copy"; the two refused copies added nothing.
    EXPECT_EQ(presets.GetPresets().size(), 5u);

    editor.UnLoad();
    // Provider and rights are the ones that worked before, so the -1 comes from the unloading
    // alone.
    EXPECT_EQ(editor.EditPreset(&Window(), &named, &rights), -1);
}

TEST_F(JobPresetsPage, AnEditOfAPresetThatAnotherOperatorDeletedSaysSo)
{
    Connect(SampleServer::Monochrome);
    auto& presets = Server().Get<ServerPresetsManager>();
    ASSERT_TRUE(PresetNamed(presets, "Office"));
    JobPresetSettingsWrapper editor;
    editor.Load();
    JobPresetsFeatureProvider rights{.canManageWorkflow = true, .canCreateServerPreset = true};
    JobPresetsDataProvider named(presets, &Server().DataSource(), "Office");
    // The deletion runs inside the handler, when EditPreset() has already opened the preset. Done
    // earlier, it would test opening a missing preset and not saving one.
    test::ExpectDialog([&](wxDialog& settings) {
        ASSERT_EQ(test::RunOtherProcess(Server().File(), "delete-office"), "deleted\n");
        test::Type(dynamic_cast<wxTextCtrl&>(*wxWindow::FindWindowByName("num copies", &settings)), "20");
        test::Click(&settings, "OK");
    });
    test::ExpectMessage("The preset Office was deleted by another operator");
    EXPECT_EQ(editor.EditPreset(&Window(), &named, &rights), -1);
    // The failed save must not bring the deleted preset back.
    EXPECT_FALSE(PresetNamed(presets, "Office"));
    editor.UnLoad();
}

} // namespace
