/*
 * Checks when the optimizer is offered and what is handed to it from the swatch list and from the
 * properties panel. A hand-off is observed in three places: the call recorded for the suite, the
 * page that becomes disabled, and the launch lines in the usage journal. The suite has to be
 * installed before the page's command runs, otherwise nothing is handed over.
 */
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/SwatchList/OptimizerHandOff.h"
#include "support/ProfilingSuite.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/Settings.h>

#include <fstream>

using namespace testing;

namespace
{

constexpr auto House = SampleSpotGroup::House;

class SwatchOptimizer : public SpotColorsPage
{
protected:
    void SetBridge(const wxString& path)
    {
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(Settings::Update([&](HostSettings& settings) { settings.profilingSuiteBridge = path; }));
    }
    /// The hand-offs that the usage journal holds.
    static int JournalledLaunches()
    {
        std::ifstream journal(Analytics::JournalFile());
        int launches = 0;
        // The comparison adds 0 or 1 for each line, so a line counts once however often it holds
        // the word. A journal that cannot be opened gives 0.
        for (std::string line; std::getline(journal, line);)
            launches += line.find("ApplicationLaunched") != std::string::npos;
        return launches;
    }
    // Builds the call as the suite should receive it: the command, server key, output profile,
    // group and rows, joined by '|'. The tests call it before the command, while the page still
    // has its server and selection.
    std::string Expected(const std::string& rows)
    {
        return "LaunchEditOptimizer|" + static_cast<const SwatchListOwner&>(View()).ServerKey().utf8_string() + '|' +
               View().GetCurrentSelectedOutputProfileID().utf8_string() + '|' + House + '|' + rows;
    }
};

} // namespace

TEST_F(SwatchOptimizer, OnlyASuiteWithAnOptimizerOffersIt)
{
    EXPECT_FALSE(OptimizerHandOff::IsOffered()) << "no suite";
    test::InstallProfilingSuite();
    EXPECT_TRUE(OptimizerHandOff::IsOffered()) << "the suite's own folder serves as its bridge";
    // A bridge path in the settings takes precedence over the folder of the installed suite, so
    // this one withdraws the offer although the suite is still there.
    SetBridge("/opt/Spectaro 3/bridge");
    EXPECT_FALSE(OptimizerHandOff::IsOffered());
    SetBridge("/opt/Spectaro 4/bridge");
    EXPECT_TRUE(OptimizerHandOff::IsOffered());
    // A semicolon follows every row number, the last one included, which is why the expected rows
    // below end in one.
    EXPECT_EQ(OptimizerHandOff::RowList({2, 5}), "2;5;");
}

TEST_F(SwatchOptimizer, TheListHandsTheSelectedRowsOverAndThePageLetsTheServerGo)
{
    test::InstallProfilingSuite();
    Open();
    SelectGroup(House);
    SelectSwatches({0, 3});
    const std::string expected = Expected("0;3;");
    Command(SpotColorsSwatchListPanel::OptimizerId);
    EXPECT_THAT(test::SuiteCalls(), ElementsAre(expected));
    EXPECT_FALSE(View().IsEnabled()) << "what the page shows is no longer up to date";
    EXPECT_EQ(JournalledLaunches(), 1);
}

TEST_F(SwatchOptimizer, ThePropertiesPanelHandsTheShownSwatchOver)
{
    test::InstallProfilingSuite();
    Open();
    SelectGroup(House);
    SelectSwatches({2});
    const std::string expected = Expected("2;");
    // The event goes straight to the panel's handler without opening a menu, and the idle wait
    // lets the hand-off finish before the checks.
    wxCommandEvent command(wxEVT_MENU, SpotColorsSwatchPropertiesPanel::OptimizerMenuId);
    View().GetPropertiesPanel().GetEventHandler()->ProcessEvent(command);
    WaitForIdle();
    EXPECT_THAT(test::SuiteCalls(), ElementsAre(expected));
    EXPECT_FALSE(View().IsEnabled());
    EXPECT_EQ(JournalledLaunches(), 0) << "only the list's command notes the launch";
}

TEST_F(SwatchOptimizer, WithoutTheSuiteNothingIsHandedOver)
{
    Open();
    SelectGroup(House);
    SelectSwatches({1});
    // The command is sent although no suite is installed, so the handler itself has to stop before
    // it calls anything or disables the page.
    Command(SpotColorsSwatchListPanel::OptimizerId);
    EXPECT_TRUE(test::SuiteCalls().empty());
    EXPECT_TRUE(View().IsEnabled());
    EXPECT_EQ(Names(), Stored(House));
}
