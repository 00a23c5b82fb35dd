#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/View/SpotColorsBottomPanel.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"
#include "support/ProfilingSuite.h"

#include <wx/button.h>

using namespace testing;

TEST_F(SpotColorsPage, WithoutTheProfilingSuiteTheFooterIsEmpty)
{
    Open();
    SpotColorsBottomPanel& footer = View().GetBottomPanel();
    EXPECT_EQ(footer.GetInspectButton(), nullptr);
    EXPECT_TRUE(footer.GetChildren().empty());
    footer.EnableInspectButton(true);
    footer.HideControls();
}

TEST_F(SpotColorsPage, TheFooterAndTheMenuHandAGroupToTheProfilingSuite)
{
    test::InstallProfilingSuite();
    Connect();
    // Two groups that the operator may not export.
    ASSERT_TRUE(Server().ChangeElsewhere([](Store& store) {
        Json::Value document = store.Get(SpotDocuments::GroupsKey(false));
        for (Json::Value& group : document["groups"])
        {
            if (group["name"] == SampleSpotGroup::Brand || group["name"] == SampleSpotGroup::Empty)
                group["uploadable"] = false;
        }
        store.Put(SpotDocuments::GroupsKey(false), document);
        return true;
    }));
    OpenPage<SpotColorsView>("Spot Colors");
    SpotColorsBottomPanel& footer = View().GetBottomPanel();
    wxButton* inspect = footer.GetInspectButton();
    ASSERT_NE(inspect, nullptr);
    SelectGroup(SampleSpotGroup::House);
    EXPECT_TRUE(inspect->IsEnabled());
    test::Screenshot(&Window(), "spot-colors-footer");
    const wxString output = View().GetCurrentSelectedOutputProfileID();

    // An uploadable group goes by its name.
    test::Click(*inspect);
    WaitForIdle();
    const std::string server = Server().Name().utf8_string() + "|192.0.2.10|" + output.utf8_string();
    EXPECT_THAT(test::SuiteCalls(), ElementsAre("LaunchCompareProfileInspector|" + server + "|House Colors"));

    // One that is not goes as a file made for it, twice the same, and another one's is its own.
    const auto inspectGroup = [&](const wxString& group) {
        SelectGroup(group);
        ViewCommand(SpotColorsView::InspectId);
        const std::string call = test::SuiteCalls().back();
        return call.substr(call.rfind('|') + 1);
    };
    const std::string brand = inspectGroup(SampleSpotGroup::Brand);
    EXPECT_TRUE(wxFileExists(wxString::FromUTF8(brand))) << brand;
    EXPECT_NE(inspectGroup(SampleSpotGroup::Empty), brand);
    EXPECT_EQ(inspectGroup(SampleSpotGroup::Brand), brand);

    SelectGroup(SampleSpotGroup::Overprint);
    EXPECT_FALSE(inspect->IsEnabled()) << "not for a superimposed group";

    // Leaving the page removes the files, so that a later inspection shows the group as it is then.
    OpenPage("Profiles");
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(brand)));
    OpenPage<SpotColorsView>("Spot Colors");
    EXPECT_TRUE(wxFileExists(wxString::FromUTF8(inspectGroup(SampleSpotGroup::Brand))));
}
