/*
 * Changes spot colour groups through the page's commands, menus, in-place edits and drags, and
 * compares the page's list with the groups that the server stores. Most checks read both sides,
 * because a page that updates itself without the server, or the server without the page, would
 * otherwise pass. Dialog expectations are registered before the command that opens the dialog. For
 * refused changes a fault table runs a set-up, the command and a check, so a set-up has to find a
 * usable group whatever the run before it left behind.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/PrefixSuffixDialog.h"
#include "controls/DCToolButton.h"
#include "support/FaultTable.h"
#include "support/ProfilingSuite.h"

#include <wx/menu.h>

using namespace testing;

namespace
{
constexpr auto House = SampleSpotGroup::House;
constexpr auto Library = SampleSpotGroup::Library;
constexpr auto Brand = SampleSpotGroup::Brand;

/// The entries of a menu in order, each disabled one in brackets, a separator as "-".
std::string Entries(const wxMenu& menu)
{
    std::string text;
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        const std::string label = item->IsSeparator() ? "-" : item->GetItemLabelText().utf8_string();
        // A separator may count as disabled, so it is asked for first and never gets brackets. An
        // enabled "Copy" and a disabled "Cut" after a separator give "Copy|-|[Cut]|".
        text += (item->IsEnabled() || item->IsSeparator() ? label : "[" + label + "]") + '|';
    }
    return text;
}

void ExpectNewGroupName(const wxString& name)
{
    // The name is captured by value, since the handler runs when the dialog opens, after this
    // function has returned.
    test::ExpectDialog<SpotColorsNewGroupDialog>([=](SpotColorsNewGroupDialog& dialog) {
        test::Find<wxTextCtrl>(&dialog).SetValue(name);
        dialog.EndModal(wxID_OK);
    });
}
} // namespace

TEST_F(SpotColorsPage, GroupsAreMadeRenamedCopiedMovedAndDeletedAndStaySo)
{
    Open();
    SelectGroup(Brand);
    ExpectNewGroupName("Packaging");
    ViewCommand(SpotColorsView::NewGroupId);
    RenameGroupInPlace("Packaging", "Packaging 2027");

    // The library offers its prefix and suffixes to the copy's colours.
    test::ExpectDialog<SpotColorsRenameColorDlg>(
        [](SpotColorsRenameColorDlg& dialog) { test::Click(test::Find<wxButton>(&dialog, "OK")); });
    SelectGroup(Library);
    ViewCommand(SpotColorsView::DuplicateGroupId);
    EXPECT_TRUE(test::DialogsAreDone());
    // The library is the first row and its copy goes directly below it, hence row 1.
    const wxString copy = Groups()[1];
    EXPECT_THAT(copy.ToStdString(), HasSubstr("Copy"));
    EXPECT_THAT(Stored(copy)[0].ToStdString(), StartsWith("HV ")) << "prefix and suffix from the library";

    // Deleting works on groups as well as on colours, so the focus is put on the groups before the
    // commands that follow.
    FocusGroups();
    SelectGroup(House);
    ViewCommand(SpotColorsView::MoveGroupUpId);
    test::ExpectMessage("delete the Color Group \"Brand Refresh\"", wxID_YES);
    SelectGroup(Brand);
    ViewCommand(wxID_DELETE);
    EXPECT_TRUE(test::DialogsAreDone());

    // The server's list is the measure for the page now and again after the restart, which shows
    // that the order and the names were stored and not just displayed.
    const Texts expected = StoredGroups();
    EXPECT_EQ(Groups(), expected);
    EXPECT_THAT(expected, Contains("Packaging 2027"));
    EXPECT_THAT(expected, Not(Contains(Brand)));
    RestartAndOpen();
    EXPECT_EQ(Groups(), expected);
}

TEST_F(SpotColorsPage, UnderSixColorantsTheSelectedGroupIsDeletedThoughASubstituteGroupAboveIsHidden)
{
    Open();
    // With the first row selected, the new substitute group is stored at the very top, above the
    // groups that the test goes on to use.
    View().SelectIndexInList(0);
    WaitForIdle();
    ExpectNewGroupName("Early Substitutes");
    ViewCommand(SpotColorsView::NewSubstituteGroupId);
    ASSERT_EQ(StoredGroups()[0], "Early Substitutes");

    ChooseOutput("Extended Gamut");
    // The next reading of the groups leaves the substitute groups out.
    RenameGroupInPlace(SampleSpotGroup::Empty, "Still Empty");
    // The page now has no row for the first stored group, so a row number no longer equals the
    // position on the server. A delete that used the row as position would remove a group above
    // House.
    EXPECT_THAT(Groups(), Not(Contains("Early Substitutes")));
    test::ExpectMessage("delete the Color Group \"House Colors\"", wxID_YES);
    SelectGroup(House);
    ViewCommand(wxID_DELETE);
    EXPECT_THAT(StoredGroups(), Not(Contains(House)));
    // The hidden groups must survive: the one above House would be lost if positions were mixed
    // up.
    EXPECT_THAT(StoredGroups(), Contains("Early Substitutes"));
    EXPECT_THAT(StoredGroups(), Contains(SampleSpotGroup::Overprint));
}

TEST_F(SpotColorsPage, EachRefusedGroupChangeTellsTheOperatorAndTheListShowsTheServer)
{
    Open();
    // The last group that the operator made can go.
    const auto lastOwnGroup = [&] {
        const Texts groups = Groups();
        // The search runs from the end and passes over the three sample groups named here. An
        // empty name comes back if nothing else is left.
        for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        {
            if (*group != SampleSpotGroup::Substitutes && *group != Library &&
                *group != SampleSpotGroup::Overprint)
                return *group;
        }
        return wxString();
    };
    // The list names its type because the ids come from different enumerations, which share no
    // type that could be deduced.
    for (const int command : std::initializer_list<int>{SpotColorsView::NewGroupId,
                                                        SpotColorsView::DuplicateGroupId, wxID_DELETE})
    {
        for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
        {
            // The group is looked up again in each set-up, since a delete that got through has
            // removed the one used before.
            test::RunFaultTable(
                Server().GetFaults(), refusal,
                {.setUp = [&] { SelectGroup(lastOwnGroup()); },
                 .run = [&] { ViewCommand(command); },
                 .answers = {},
                 .check = [&](const test::FaultCase&) { EXPECT_EQ(Groups(), StoredGroups()); }});
        }
    }
}

TEST_F(SpotColorsPage, TheNewButtonOpensTheNewMenuByAClickAndByTheKeyboard)
{
    Open();
    SelectGroup(House);
    DCToolButton& button = *View().GetTool(SpotColorsView::NewId);
    std::vector<std::string> opened;
    button.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        opened.push_back(Entries(*event.GetMenu()));
        // The menu is still opening while this event is handled, so the key press waits for the
        // event loop. Without Escape the menu would stay open and hold up the test.
        View().CallAfter([&] {
            if (opened.size() == 1)
                test::Screenshot(&View(), "spotcolors-new-menu");
            test::real::PressKey(WXK_ESCAPE);
        });
    });

    test::real::Click(button, wxPoint(button.GetSize().x / 2, button.GetSize().y / 2));
    ASSERT_TRUE(test::WaitUntil([&] { return opened.size() == 1; }));
    // The keyboard way needs the focus on the button itself, as the space bar goes to whichever
    // control has it.
    test::real::Focus(button);
    test::real::PressKey(WXK_SPACE);
    ASSERT_TRUE(test::WaitUntil([&] { return opened.size() == 2; }));
    // House is no substitute group, so a substitute colour cannot be added to it and that entry is
    // disabled.
    EXPECT_EQ(opened[0], "Group|Spot Color|Substitute Group|[Substitute Color]|");
    EXPECT_EQ(opened[1], opened[0]);
}

TEST_F(SpotColorsPage, ALimitedLoginBrowsesButChangesNothing)
{
    Open(SampleServer::Color, UserLevel::Operator);
    ASSERT_TRUE(View().IsReadOnly());
    SelectGroup(House);
    const Texts colours = Names();
    SelectSwatches({1});
    // These go to the colour list, the next ones to the view. Delete is in both lists because
    // colours and groups each have their own.
    for (const int command :
         {int(SpotColorsSwatchListPanel::DuplicateId), int(wxID_DELETE),
          int(SpotColorsSwatchListPanel::MoveUpId), int(SpotColorsSwatchListPanel::RenameId), int(wxID_COPY),
          int(wxID_PASTE), int(wxID_CUT)})
        Command(command);
    for (const int command :
         {int(SpotColorsView::NewGroupId), int(SpotColorsView::DuplicateGroupId), int(wxID_DELETE),
          int(SpotColorsView::RevertGroupId), int(SpotColorsView::ImportId)})
        ViewCommand(command);
    EXPECT_EQ(Names(), colours);
    // An empty change log says more than equal names: it also rules out a change that was sent and
    // left the names alone.
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), IsEmpty());
    EXPECT_FALSE(View().GetTool(SpotColorsView::NewId)->IsEnabled());
    // Finding changes nothing, so a limited login keeps it.
    EXPECT_TRUE(View().GetTool(SpotColorsView::FindId)->IsEnabled());
}

TEST_F(SpotColorsPage, EachRefusedRevertPasteOrImportTellsTheOperatorAndTheListShowsTheServer)
{
    Open();
    const auto folder = test::Home() / "exchange";
    std::filesystem::create_directories(folder);
    // The manager writes the file directly, so the import has its input before any fault is set.
    ASSERT_EQ(Manager().ExportProfile(enumProfileType::SpotColorGroup, Manager().GetProfileIdFromName(House),
                                      folder.string(), "Imported.icc"),
              0);
    // What a command needs beforehand is kept apart in prepare, which belongs to the set-up and
    // not to the step under test.
    struct Flow
    {
        int command;
        wxString group;
        std::function<void()> prepare;
    };
    const Flow flows[] = {
        {SpotColorsView::RevertGroupId, Library, [] {}},
        {wxID_PASTE, House, [&] { ViewCommand(wxID_COPY); }},
        {SpotColorsView::ImportId, House, [&] { test::ExpectFileDialog({folder / "Imported.icc"}); }},
    };
    for (const Flow& flow : flows)
    {
        for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
        {
            SCOPED_TRACE(flow.command);
            test::RunFaultTable(Server().GetFaults(), refusal,
                                {.setUp =
                                     [&] {
                                         SelectGroup(flow.group);
                                         // The focus has to be on the groups before prepare runs,
                                         // because Copy and Paste are ids that the colour list
                                         // uses too.
                                         FocusGroups();
                                         flow.prepare();
                                     },
                                 .run = [&] { ViewCommand(flow.command); },
                                 .answers = {},
                                 .check =
                                     [&](const test::FaultCase&) {
                                         EXPECT_TRUE(test::DialogsAreDone());
                                         EXPECT_EQ(Groups(), StoredGroups());
                                         // The group is taken from the selected row and not from
                                         // the flow, so the check holds whichever group the
                                         // command leaves selected.
                                         EXPECT_EQ(Names(),
                                                   Stored(Groups()[View().GetGroupList().GetNextItem(
                                                       -1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)]));
                                     }});
        }
    }
}

TEST_F(SpotColorsPage, TheGroupMenuHasTheFormOfTheServerAndInspectComesFirst)
{
    test::InstallProfilingSuite();
    Open();
    const auto menuOf = [&](const wxString& group) {
        SelectGroup(group);
        const long row = View().GetGroupList().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        // The caller owns the menu. A row without a menu gives an empty string, which matches none
        // of the expected texts.
        const std::unique_ptr<wxMenu> menu = View().CreateGroupMenu(row);
        return menu ? Entries(*menu) : std::string();
    };
    // The print entry's text comes from the server, so it is read and not written out here.
    const std::string print = Manager().GetPrintDisplayValue().utf8_string();
    EXPECT_EQ(menuOf(House), "Inspect|Add Color|Rename|Duplicate|Delete|Export|" + print +
                                 "|-|[Cut]|Copy|-|Move Up|Move Down|");
    // The library's own rules disable adding, renaming and deleting, while Move Up is disabled
    // because nothing lies above the first row. Only this group offers the way back to the factory
    // state.
    EXPECT_EQ(menuOf(Library), "Inspect|[Add Color]|[Rename]|Duplicate|[Delete]|Export|" + print +
                                   "|-|[Cut]|Copy|-|[Move Up]|Move Down|-|Revert to Factory|")
        << "the first row";

    // A press-RGB server inspects, prints and reverts nothing.
    Server().SetCapability("PressRGB", true);
    // The menu is built anew on each call, so the changed capability shows without opening the
    // page again.
    EXPECT_EQ(menuOf(House), "Add Color|Rename|Duplicate|Delete|Export|-|[Cut]|Copy|-|Move Up|Move Down|");
    EXPECT_EQ(menuOf(Library),
              "[Add Color]|[Rename]|Duplicate|[Delete]|Export|-|[Cut]|Copy|-|[Move Up]|Move Down|");
}

TEST_F(SpotColorsPage, RefusedGroupRenamesMovesAndNewSubstituteGroupsLeaveTheListShowingTheServer)
{
    Open();
    int renamed = 0;
    // The group's present name is kept outside the loop, because a rename that succeeds under one
    // refusal changes what the next set-up has to select.
    wxString brand = Brand;
    const auto listShowsServer = [&](const test::FaultCase&) { EXPECT_EQ(Groups(), StoredGroups()); };
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        SCOPED_TRACE(test::NameOf(refusal));
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.setUp = [&] { FocusGroups(); },
                             .run = [&] { ViewCommand(SpotColorsView::NewSubstituteGroupId); },
                             .check = listShowsServer});
        // A refused rename keeps the old label and says nothing, as does a refused move.
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.setUp = [&] { SelectGroup(brand); },
                             .run =
                                 [&] {
                                     // The counter gives each attempt a name not used before, so
                                     // finding it on the server can only mean that this attempt
                                     // went through.
                                     const wxString name = wxString::Format("Brand %d", ++renamed);
                                     RenameGroupInPlace(brand, name);
                                     // The name is taken over only once the server has it. If
                                     // "Brand 1" is refused, the next run still selects the old
                                     // name and tries "Brand 2"; if that is accepted, later runs
                                     // select "Brand 2".
                                     if (std::ranges::count(StoredGroups(), name) == 1)
                                         brand = name;
                                 },
                             .silent = true,
                             .check = listShowsServer});
        for (const int command : {int(SpotColorsView::MoveGroupUpId), int(SpotColorsView::MoveGroupDownId)})
            test::RunFaultTable(Server().GetFaults(), refusal,
                                {.setUp =
                                     [&] {
                                         SelectGroup(House);
                                         FocusGroups();
                                     },
                                 .run = [&] { ViewCommand(command); },
                                 .silent = true,
                                 .check = listShowsServer});
    }
}

TEST_F(SpotColorsPage, ARefusedGroupMoveByDragIsSilentByDesignAndARefusedCopyIsTold)
{
    Open();
    ProfilesListCtrl& groups = View().GetGroupList();
    const auto listShowsServer = [&](const test::FaultCase&) { EXPECT_EQ(Groups(), StoredGroups()); };
    // To the top, or from the top to the second row.
    const auto dragHouse = [&](int modifiers) {
        SelectGroup(House);
        FocusGroups();
        const long row = groups.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        // A drop on the first row would not move a group that is there already. From the top the
        // target is row 2, and as the group lands above it, House ends in row 1.
        DragRowOf(groups, row, RowPointOf(groups, row == 0 ? 2 : 0), modifiers);
    };
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        SCOPED_TRACE(test::NameOf(refusal));
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.run = [&] { dragHouse(0); },
                             .silent = true,
                             .check = listShowsServer});
        // With Control held the drag copies, and a refused copy is told, so this run is not marked
        // as silent.
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.run = [&] { dragHouse(wxMOD_CONTROL); }, .check = listShowsServer});
    }
}
