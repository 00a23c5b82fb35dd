/*
 * Checks which sub-tabs a server's capabilities, the user's level and the host's settings leave
 * visible, and how the same choice looks as bit masks. The policy tests compare whole sets of
 * sub-tab ids, with and without one change. The last test asks the fixed table of tabs directly
 * and needs no server.
 */
#include "main/TabPolicy.h"

#include "main/DCUIFeatureInfo.h"
#include "main/ServerFeatureKeys.h"
#include "support/Fixtures.h"

#include <orvane/appdata/Settings.h>

using testing::ElementsAre;

namespace
{

class TabPolicyTest : public test::ServerTest
{
protected:
    // Builds a new policy for each call, so a capability changed in between is taken into account
    // by the next one.
    TabPolicy Policy() { return {CurrentSession(), CurrentSession().GetServerFeatureList()}; }

    std::set<long> VisibleSubTabs()
    {
        SubTabRows subTabs;
        Policy().GetTabs(subTabs);
        std::set<long> ids;
        // Puts the rows of all main tabs into one set. Order and parent tab are lost, which lets
        // the tests compare plain sets of ids.
        for (const auto& [tab, rows] : subTabs)
            std::ranges::transform(rows, std::inserter(ids, ids.end()), &stDCFeatureViewInfo::subTabId);
        return ids;
    }
};

TEST_F(TabPolicyTest, EachCapabilityHidesItsOwnSubTabs)
{
    using namespace SubTab;
    const struct
    {
        const char* capability;
        // The setting that hides the tabs. It must be the opposite of what the sample server
        // starts with, because the loop puts !value back afterwards and compares each case with
        // the same starting set.
        bool value;
        std::set<long> hidden;
    } cases[] = {
        {SERVER_FEATURE_KEY_BLACKANDWHITE,
         true,
         {ColorManagement, ControlBar, Trapping, Halftone, Profiles, SpecialityColors}},
        {SERVER_FEATURE_KEY_HALVODRISK,
         true,
         {Tools, ColorManagement, VdpResources, Profiles, SpecialityColors, Fonts, Updates, Patches,
          History}},
        {SERVER_FEATURE_KEY_HALVO_PELLAM, true, {SpecialityColors, Updates, Patches, History}},
        {"PressRGB", true, {Trapping, Halftone}},
        {Capability::NoUpdates, true, {Updates, Patches, History}},
        {"RemotePatching", false, {Updates, Patches, History}},
        {SERVER_FEATURE_KEY_COLOR_HALFTONES_1, false, {}},
        {SERVER_FEATURE_KEY_COLOR_CONTROLBAR, false, {ControlBar}},
        {SERVER_FEATURE_KEY_USER_DEFINED_PAGESIZE, false, {SizeCatalog}},
        {SERVER_FEATURE_KEY_JOB_PRESET, false, {JobPresets}},
        {"MarrovelSpecialityColors", false, {SpecialityColors}},
    };

    HalvoServer& server = Connect();
    const std::set<long> all = VisibleSubTabs();
    for (const auto& [capability, value, hidden] : cases)
    {
        server.SetCapability(capability, value);
        std::set<long> gone;
        // set_difference needs sorted ranges, which std::set provides. What is left are the ids
        // that were visible at the start and are not now; an empty set, as for the halftone key,
        // means that the change hides nothing.
        std::ranges::set_difference(all, VisibleSubTabs(), std::inserter(gone, gone.end()));
        EXPECT_EQ(gone, hidden) << capability;
        server.SetCapability(capability, !value);
    }

    server.SetCapability(SERVER_FEATURE_KEY_USER_DEFINED_PAGESIZE, false);
    // The key switched off above hides the size catalogue on its own, as its row in the table
    // says. This capability alone is enough to bring it back.
    server.SetCapability(Capability::SizeCatalog, true);
    EXPECT_EQ(VisibleSubTabs(), all);
    Settings::Update([](HostSettings& settings) { settings.updaterEnabled = false; });
    EXPECT_FALSE(VisibleSubTabs().contains(Updates));
}

TEST_F(TabPolicyTest, MasksSeparateWhatTheServerCanFromWhatTheUserMay)
{
    Connect(SampleServer::Monochrome, UserLevel::Guest);
    // -1 has every bit set, so a mask that was never written fails the check of the Profiles bit
    // or the exact comparison of the user's mask.
    long long server = -1;
    long long user = -1;
    Policy().GetFeatureFlags(server, user);

    // Bits that the server's mask must have although the guest's mask lacks them. The LL is needed
    // because bit 41 does not fit into 32 bits.
    const long long guestLacks = MaskOfSubTab(SubTab::JobLog) | 1LL << 27 | 1LL << 29 | 1LL << 41;
    EXPECT_EQ(server & guestLacks, guestLacks);
    EXPECT_EQ(server & MaskOfSubTab(SubTab::Profiles), 0);
    // Compared exactly, so that one bit too many fails as well: bits 0, 28 and 37 make 1 +
    // 268435456 + 137438953472 = 137707388929.
    EXPECT_EQ(user, 1LL << 0 | 1LL << 28 | 1LL << 37);
}

TEST_F(TabPolicyTest, NothingIsOfferedWithoutAFeatureListOrToAnUnknownLevel)
{
    // 7 is no known user level. It gets no tabs at all, not those of some default level.
    Connect(SampleServer::Color, 7);
    EXPECT_TRUE(VisibleSubTabs().empty());

    SubTabRows subTabs;
    EXPECT_TRUE(TabPolicy(CurrentSession(), nullptr).GetTabs(subTabs).empty());
}

TEST(TabTable, LooksUpTheFirstRowOrNone)
{
    const DCUIFeatureInfo& table = DCUIFeatureInfo::Instance();
    EXPECT_THAT(table.GetAllSubTabIdsForTab(MainTab::General), ElementsAre(4010, 4011, 4012, 4013));
    EXPECT_EQ(table.GetSubTabIdForManager(ManagerId::Updates), SubTab::Updates);
    // A sub-tab without a row in the table gives None, just as a main tab without one gives an
    // empty name below.
    EXPECT_EQ(table.GetParentTabIdForSubTab(SubTab::Progressives), DCUIFeatureInfo::None);
    EXPECT_EQ(table.GetTabName(MainTab::Resources), "Resources");
    EXPECT_EQ(table.GetTabName(MainTab::Users), "");
}

} // namespace
