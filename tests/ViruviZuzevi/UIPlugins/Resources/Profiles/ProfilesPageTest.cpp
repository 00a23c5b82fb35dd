/*
 * Exercises the profiles page as a whole: its groups and columns, scrolling, menus, following of
 * the server and calls to the profiling suite. Tests open the page, select profiles or change the
 * server's catalog, and then compare the lists, the details panel and the tools with what the
 * server holds. Capabilities and faults set on the server, and an installed suite, stay in force
 * for the rest of a test, so the order of its steps matters. The fixture adds short ways to read
 * the side panels and menus and to send a menu command.
 */
#include "support/ProfilesPage.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfileDetailsPanel.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfileHeaderPanel.h"
#include "controls/CollapseButton.h"
#include "support/ProfilingSuite.h"

namespace
{

using namespace SampleProfile;
using namespace testing;

class ProfilesPage : public test::ProfilesPageTest
{
protected:
    std::string Details() { return test::TextOf(&test::Find<ProfileDetailsPanel>(&View())); }
    wxWindow* Header() { return &test::Find<ProfileHeaderPanel>(&View()); }

    /// The enabled entries of a menu and its enabled sub-menus.
    static std::string Enabled(const wxMenu& menu)
    {
        // Sub-menus are flattened into the same text, and a disabled one hides its entries too.
        // Only single entries add the bar, since the text of a sub-menu already ends with one:
        // "Settings|Export|".
        std::string text;
        for (const wxMenuItem* item : menu.GetMenuItems())
        {
            if (item->IsEnabled())
                text += item->IsSubMenu() ? Enabled(*item->GetSubMenu())
                                          : item->GetItemLabelText().utf8_string() + '|';
        }
        return text;
    }

    void ContextCommand(int id)
    {
        // Sends the command straight to the lists, with no menu opened.
        wxCommandEvent event(wxEVT_MENU, id);
        Lists().ProcessWindowEvent(event);
    }
};

TEST_F(ProfilesPage, OpensOnTheFirstProfileOfTheFirstGroup)
{
    Open();
    ExpectListsShowServer();
    // The last field tells whether the group is open: at the start that is the first one alone.
    EXPECT_THAT(Lists().GetGroups(),
                ElementsAre(FieldsAre(Kind::RGBSource, "RGB Source Profiles", _, _, _, true),
                            FieldsAre(Kind::CMYKSource, "CMYK Source Profiles", _, _, _, false),
                            FieldsAre(Kind::Output, "Output Profiles", _, _, _, false),
                            FieldsAre(Kind::DeviceLink, "Device Link Profiles", _, _, _, false),
                            FieldsAre(Kind::GraySource, "Grayscale Source Profiles", _, _, _, false)));
    EXPECT_THAT(Selected(), ElementsAre(StandardRGB));
    EXPECT_THAT(test::TextOf(Header()), HasSubstr(StandardRGB));
    EXPECT_THAT(Details(), HasSubstr("Standard\nType:\nRGB Source\nDevice Class:\nDisplay\n"));
    // The standard profile, which stands first, can be neither deleted nor given a paper
    // simulation; Newsprint below allows both.
    EXPECT_FALSE(IsToolEnabled(ProfilesView::DeleteId));
    EXPECT_FALSE(IsToolEnabled(ProfilesView::PaperSimulationId));
    EXPECT_FALSE(test::Find<wxButton>(Header()).IsEnabled());
    test::Screenshot(&Window(), "profiles-first");

    Select({Newsprint});
    EXPECT_THAT(Selected(), ElementsAre(Newsprint));
    EXPECT_TRUE(IsToolEnabled(ProfilesView::DeleteId));
    EXPECT_TRUE(IsToolEnabled(ProfilesView::PaperSimulationId));
    EXPECT_TRUE(test::Find<wxButton>(Header()).IsEnabled());

    OpenGroup(Kind::DeviceLink);
    Select({Gloss});
    EXPECT_THAT(Details(), HasSubstr("Calibration:\nCoated / 175 Dot\n"));
    test::Screenshot(&Window(), "profiles-output");
}

TEST_F(ProfilesPage, ListsEachProfileOnceAfterLeavingAndAfterSwitchingServers)
{
    Open();
    OpenPage("General Info");
    OpenPage("Profiles");
    ExpectListsShowServer();
    // One button for each group; a second set left over from the first visit would make ten.
    EXPECT_THAT(test::FindAll<CollapseButton>(&View()), SizeIs(5));

    Open(SampleServer::Older);
    ExpectListsShowServer();
    EXPECT_THAT(test::FindAll<CollapseButton>(&View()), SizeIs(5));
    test::Screenshot(&Window(), "profiles-older");

    // The server that was left no longer reaches the page.
    Server(SampleServer::Color).Get<SimulatedProfilesManager>().ChangeElsewhere([](ProfileCatalog& catalog) {
        return catalog.Delete(*catalog.FindByDescription(Gloss));
    });
    ExpectListsShowServer();
}

TEST_F(ProfilesPage, ColumnsFollowTheServer)
{
    Open();
    // Capabilities add up from call to call, so each expected line builds on the ones before it.
    // The column without a title comes first, which is why the joined text starts with a bar.
    const auto outputColumnsWith = [&](const char* capability, bool value) {
        Server().SetCapability(capability, value);
        View().Populate();
        ExpectListsShowServer();
        const Texts titles = ColumnTitles(Kind::Output);
        return wxJoin(wxArrayString(titles.size(), titles.data()), '|');
    };
    EXPECT_THAT(ColumnTitles(Kind::CMYKSource), ElementsAre("", "Description", "Label in Driver"));
    EXPECT_THAT(ColumnTitles(Kind::DeviceLink),
                ElementsAre("", "Description", "Source Profile", "Output Profile"));
    EXPECT_THAT(ColumnTitles(Kind::GraySource), ElementsAre("", "Description"));
    EXPECT_EQ(outputColumnsWith("PressColorMode", true),
              "|Press color mode|Description|Label in Driver|Calibration|Media type");
    EXPECT_EQ(outputColumnsWith("PressColorMode", false),
              "|Color Mode|Description|Label in Driver|Calibration|Media type");
    // Has to come before NColorant is switched off, which removes this column.
    EXPECT_EQ(Cell(SixColor, "Color Mode"), "Cyan, Magenta, Yellow, Black, Orange, Green");
    EXPECT_EQ(outputColumnsWith("NColorant", false), "|Description|Label in Driver|Calibration|Media type");
    EXPECT_EQ(outputColumnsWith("Tarvo3", true), "|Description|Calibration|Media type");
    EXPECT_THAT(Details(), Not(HasSubstr("Label in Driver:")));
    EXPECT_EQ(outputColumnsWith("NonHalvoCalibration", true), "|Description|Media type");
}

TEST_F(ProfilesPage, GroupsOpenCloseAndScrollAsOne)
{
    Open();
    // The low window makes the opened groups taller than the page. The assertion below guards
    // this, because without at least 100 pixels to spare the scrolling checks would prove nothing.
    test::Resize(Window(), {1100, 600});
    for (const stProfileScrollItem& group : Lists().GetGroups())
        OpenGroup(group.kind);
    ASSERT_GT(Lists().GetVirtualSize().y, Lists().GetClientSize().y + 100);
    // Each list is tall enough for its rows, so only the page around them has anything to scroll.
    for (const stProfileScrollItem& group : Lists().GetGroups())
        EXPECT_GE(group.list->GetCountPerPage(), group.list->GetItemCount()) << group.title;

    constexpr int WheelDown = 5; // the button that X makes of it
    WaitForIdle();
    test::real::Click(*List(Kind::RGBSource).GetRowWindow(), {40, 10}, 0, WheelDown);
    ASSERT_TRUE(test::WaitUntil([&] { return Lists().GetViewStart().y > 0; }));
    // The view start counts scroll units, not pixels, and one wheel step moves it by ten.
    EXPECT_EQ(Lists().GetViewStart().y, 10);

    // The row that the keyboard reaches is brought into view.
    Select({Gray22});
    test::PressKey(*List(Kind::GraySource).GetRowWindow(), WXK_DOWN);
    WaitForIdle();
    EXPECT_THAT(Selected(), ElementsAre(Gray18));
    EXPECT_LT(Lists().CalcScrolledPosition(List(Kind::GraySource).GetPosition()).y + 50,
              Lists().GetClientSize().y);
    test::Screenshot(&Window(), "profiles-scrolled");

    // All groups were opened at the start, so one click on each closes them all. Nothing is left
    // to scroll then, and the offset from the earlier steps must return to 0.
    for (const stProfileScrollItem& group : Lists().GetGroups())
        test::Click(test::Find<HyperBitmap>(group.button));
    WaitForIdle();
    EXPECT_THAT(test::FindAll<ProfilesListCtrl>(&View()), IsEmpty());
    EXPECT_EQ(Lists().GetViewStart().y, 0);
}

TEST_F(ProfilesPage, TheSmallestWindowLeavesTheListsAsMuchRoomAsTheSidePanel)
{
    Open();
    test::Resize(Window(), Window().GetMinClientSize());
    OpenGroup(Kind::Output);
    const wxWindow& side = *test::Find<ProfileHeaderPanel>(&View()).GetParent();
    // At the smallest size the side panel may take no more width than the lists and must still lie
    // wholly inside the view.
    EXPECT_GE(Lists().GetClientSize().x, side.GetSize().x);
    EXPECT_TRUE(View().GetScreenRect().Contains(side.GetScreenRect()));
    test::Screenshot(&Window(), "profiles-smallest-window");
}

TEST_F(ProfilesPage, FollowsChangesMadeElsewhere)
{
    Open();
    Select({Gloss});
    Elsewhere([](ProfileCatalog& catalog) {
        catalog.Delete(*catalog.FindByDescription(Recycled));
        // The waiting link names a source profile that the server lacks; importing one with that
        // description fills the cell checked below.
        catalog.Import(Kind::CMYKSource, "g", GenerateProfile({.description = MissingSource}));
        ProfileEntry& gloss = *catalog.FindByDescription(Gloss);
        catalog.Rename(gloss, {{"en_US", "Silk"}});
        catalog.SetDefault(gloss);
        catalog.SetLabel(gloss, "Output-1");
        catalog.SetMediaTypes(gloss, wxSplit("Plain 80 gsm", '|'));
        catalog.SetCalibrations(gloss, wxSplit("Textured|200 Line", '|'));
        catalog.SetPressColorMode(gloss, "CMYK+Clear");
        catalog.SetDefault(*catalog.FindByDescription(Gray18));
        catalog.Link(*catalog.FindByDescription(OffsetLink), LinkSide::Output, Coated);
    });
    ExpectListsShowServer();
    EXPECT_EQ(Cell(WaitingLink, "Source Profile"), MissingSource);
    // The selected profile was renamed and recalibrated, and the side panel must follow it under
    // its new description.
    EXPECT_THAT(Details(), AllOf(HasSubstr("Silk"), HasSubstr("Textured")));

    // Several changes that arrive together, and notices that name nothing.
    Server().GetFaults().Hold(true);
    for (const char* name : {"Silk", Newsprint, PhotoLink})
        Manager().ChangeElsewhere(
            [&](ProfileCatalog& all) { return all.Delete(*all.FindByDescription(name)); });
    // These notices carry codes from 0 to 40 with values that match no profile. They are held back
    // with the three deletions and must leave the lists correct when all are let through together.
    for (int code = 0; code <= 40; ++code)
        Manager().Announce({.code = code, .value1 = 99, .value2 = -7, .text1 = {}, .text2 = {}});
    Server().GetFaults().Hold(false);
    ExpectListsShowServer();
    // The selected profile was among those deleted, so its details go and there is nothing to open
    // settings for.
    EXPECT_THAT(Details(), Not(HasSubstr("Silk")));
    EXPECT_FALSE(IsToolEnabled(ProfilesView::SettingsId));
}

TEST_F(ProfilesPage, TheContextMenuOffersWhatTheSelectionAllows)
{
    Open();
    const auto menuFor = [&](const Texts& profiles) {
        Select(profiles);
        return Enabled(*Lists().CreateContextMenu());
    };
    EXPECT_EQ(menuFor({Gloss}), "Settings|Edit Profile|Export|Delete|");
    EXPECT_EQ(menuFor({SixColor}), "Settings|Export|Delete|");
    EXPECT_EQ(menuFor({StandardRGB}), "Settings|Export|");

    test::InstallProfilingSuite();
    // With the suite installed, the single edit entry gives way to the entries that start its
    // tools. The profile editor is offered for the output profile but not for Newsprint.
    EXPECT_EQ(menuFor({Gloss}), "Settings|Color Editor...|Halvo Profile Editor...|Inspect...|Export|Delete|");
    EXPECT_EQ(menuFor({Newsprint}), "Settings|Color Editor...|Inspect...|Export|Delete|");
    EXPECT_EQ(menuFor({PhotoLink}), "Settings|Export|Delete|");
    // Comparing takes exactly two profiles and is not offered for a pair with a grayscale one. A
    // single profile that cannot be deleted, here the standard one, takes Delete away from the
    // whole selection.
    EXPECT_EQ(menuFor({Gloss, StandardRGB}), "Compare Profiles...|Export|");
    EXPECT_EQ(menuFor({Gray18, StudioRGB}), "Export|Delete|");
    EXPECT_EQ(menuFor({Gloss, Matte, Recycled}), "Export|Delete|");
    // Comes last, since the capability stays on; it takes the color editor away from Newsprint.
    Server().SetCapability("PressRGB", true);
    EXPECT_EQ(menuFor({Newsprint}), "Settings|Inspect...|Export|Delete|");
}

TEST_F(ProfilesPage, TheImportMenuHasAnEntryForEachKindThatCanBeImported)
{
    Open();
    std::string entries;
    // An open menu holds up the command until it closes. The entries are therefore read as it
    // opens, and the Escape key is put off with CallAfter() until the menu is up to receive it;
    // otherwise the test would hang.
    View().FindWindow(ProfilesView::ImportId)->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        entries = Enabled(*event.GetMenu());
        View().CallAfter([] { test::real::PressKey(WXK_ESCAPE); });
    });
    Command(ProfilesView::ImportId);
    EXPECT_EQ(entries,
              "Import RGB Source|Import CMYK Source and Simulation|Import Output|Import Device Link|");
}

TEST_F(ProfilesPage, HandsProfilesToTheProfilingSuite)
{
    test::InstallProfilingSuite();
    Open();
    Select({Gloss});
    test::Screenshot(&Window(), "profiles-suite");
    Command(ProfilesView::OutputProfileId);
    Command(ProfilesView::DeviceLinkId);
    ContextCommand(ProfilesScrollPanel::ProfileEditorId);
    ContextCommand(ProfilesScrollPanel::InspectId);
    Select({Gloss, Matte});
    ContextCommand(ProfilesScrollPanel::CompareId);

    // Calls about the server alone end after its name and address; those about profiles add one id
    // for each, in the order of the selection.
    const std::string server = "|Aurora|192.0.2.10";
    const std::string gloss = server + '|' + Held(Gloss).id.utf8_string();
    EXPECT_THAT(test::SuiteCalls(),
                ElementsAre("LaunchPrinterProfile" + server, "LaunchDeviceLinker" + server,
                            "LaunchProfileEditor" + gloss, "LaunchProfileInspector" + gloss,
                            "LaunchCompareProfileInspector" + gloss + '|' + Held(Matte).id.utf8_string()));

    Select({Recycled});
    test::Click(Header(), "Info");
    // The text after the first bar is the path of the file exported for viewing.
    const std::string viewed = wxString(test::SuiteCalls().back()).AfterFirst('|').utf8_string();
    EXPECT_TRUE(std::filesystem::exists(viewed));

    Server().GetFaults().Refuse("ExportProfile");
    test::Click(Header(), "Info");
    // The five calls above and the first Info make six, so the refused export started nothing. The
    // file from the earlier click is gone as well.
    EXPECT_THAT(test::SuiteCalls(), SizeIs(6));
    EXPECT_FALSE(std::filesystem::exists(viewed));

    // A grayscale profile gets no button in the header at all.
    Select({Gray18});
    EXPECT_THAT(test::FindAll<wxButton>(Header()), IsEmpty());
}

} // namespace
