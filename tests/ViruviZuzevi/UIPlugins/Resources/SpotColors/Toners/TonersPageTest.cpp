/*
 * Works the specialty colors page against the sample server through its tools, menu events and
 * name dialog. After each change the tests compare the names in the page's list with those read
 * back from the server, so a list that was not refreshed after a refusal shows up. Expected
 * dialogs and messages have to be registered before the click that opens them. Further tests cover
 * a limited login, refused changes and column widths across a restart.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/Toners/TonersView.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

#include <orvane/managers/SpotColorsRegConfig.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace
{

class SpecialityColorsPage : public test::AppTest
{
protected:
    // Connects before it opens the page, so the page is built with the rights of the given login
    // level.
    SpecialityTonersView& Open(int level = UserLevel::Administrator)
    {
        Connect(SampleServer::Color, level);
        return OpenPage<SpecialityTonersView>("Specialty Colors");
    }

    static wxArrayString Rows(const ProfilesListCtrl& list)
    {
        wxArrayString rows;
        for (long row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row));
        return rows;
    }

    static wxArrayString Colours(SpecialityTonersView& page)
    {
        wxArrayString names;
        for (const auto& swatch : page.GetSwatchList().Swatches())
            names.push_back(swatch->name);
        return names;
    }

    /// The names that the server holds in the selected group.
    wxArrayString ServerColours(SpecialityTonersView& page)
    {
        auto* manager = page.GetSpotColorsManager();
        SpotColorsManager::SwatchList swatches;
        wxString output;
        manager->GetDefaultProfile(enumProfileType::Output, output);
        manager->GetSpecialColorSwatches(manager->GetOutputProfileFromID(output)->GetDisplayName(),
                                         page.GetCurrentSelectedColorProfile()->id, swatches);
        wxArrayString names;
        for (const stSwatch* swatch : swatches)
            names.push_back(swatch->name);
        // The manager owns the swatches behind these pointers. The names are copied out first,
        // because the pointers must not be used after the release.
        manager->ReleaseAllColorSwatches(swatches);
        return names;
    }

    static bool Enabled(SpecialityTonersView& page, int id) { return page.GetTool(id)->IsEnabled(); }

    static void SelectColour(SpecialityTonersView& page, const wxString& name)
    {
        // The search is case-sensitive, and a missing name gives wxNOT_FOUND, which is -1 and
        // fails the assertion below before it can be used as a row.
        const long row = Colours(page).Index(name, true);
        ASSERT_GE(row, 0) << name;
        page.GetSwatchList().SelectIndexInList(row);
        // Handles the pending events, so that the tools match the new selection when the caller
        // looks at them.
        test::Pump();
    }

    /// Opens the name dialog with `tool` and types `name` in it.
    static void Name(SpecialityTonersView& page, int tool, const wxString& name, const char* message = nullptr)
    {
        test::ExpectDialog<NewClearTonerDialog>([=](NewClearTonerDialog& dialog) {
            test::Type(test::Find<wxTextCtrl>(&dialog), name);
            // Registered before OK is clicked, because the message appears during that click.
            if (message)
                test::ExpectMessage(message);
            test::Click(&dialog, "OK");
            if (message)
                test::Click(&dialog, "Cancel");
        });
        test::Click(*page.GetTool(tool));
        test::Pump();
    }
};

TEST_F(SpecialityColorsPage, ColoursAreAddedRenamedAndDeletedButTheBuiltInOneStays)
{
    SpecialityTonersView& page = Open();
    EXPECT_THAT(Rows(page.GetGroupList()), ElementsAre(SampleSpotGroup::Gold, SampleSpotGroup::Silver));
    EXPECT_EQ(Colours(page).front(), "Gold");
    EXPECT_TRUE(Enabled(page, SpecialityTonersView::NewId));
    EXPECT_FALSE(Enabled(page, SpecialityTonersView::EditId));
    EXPECT_FALSE(Enabled(page, wxID_DELETE));

    // The spaces around the name have to be trimmed; the next two checks look for it without them,
    // in the list and on the server.
    Name(page, SpecialityTonersView::NewId, " Copper Glow ");
    EXPECT_NE(Colours(page).Index("Copper Glow"), wxNOT_FOUND);
    EXPECT_NE(ServerColours(page).Index("Copper Glow"), wxNOT_FOUND);
    EXPECT_THAT(page.GetInfoPanel().GetDateLine().utf8_string(), testing::HasSubstr("3"));
    test::Screenshot(&Window(), "speciality-colors");

    // The built-in colour can be neither renamed nor deleted.
    SelectColour(page, "Gold");
    EXPECT_FALSE(Enabled(page, SpecialityTonersView::EditId));
    EXPECT_FALSE(Enabled(page, wxID_DELETE));

    SelectColour(page, "Copper Glow");
    ASSERT_TRUE(Enabled(page, SpecialityTonersView::EditId));
    // "Pale Gold" is already in the group, so the rename is rejected in the dialog and the server
    // must still hold the old name.
    Name(page, SpecialityTonersView::EditId, "Pale Gold",
         "The specialty color \"Pale Gold\" already exists, please enter a different name.");
    EXPECT_NE(ServerColours(page).Index("Copper Glow"), wxNOT_FOUND);
    // Selected again, so that the second rename does not depend on what the cancelled one left
    // selected.
    SelectColour(page, "Copper Glow");
    Name(page, SpecialityTonersView::EditId, "Copper");
    EXPECT_THAT(ServerColours(page), UnorderedElementsAre("Gold", "Pale Gold", "Copper"));

    SelectColour(page, "Copper");
    // Deleting asks for confirmation, so the answer has to be in place before the tool is clicked.
    test::ExpectMessage("", wxID_YES);
    test::Click(*page.GetTool(wxID_DELETE));
    WaitForIdle();
    EXPECT_THAT(ServerColours(page), ElementsAre("Gold", "Pale Gold"));
    EXPECT_THAT(Colours(page), ElementsAre("Gold", "Pale Gold"));
}

TEST_F(SpecialityColorsPage, ALimitedLoginCanChangeNothing)
{
    SpecialityTonersView& page = Open(UserLevel::Operator);
    ASSERT_GT(page.GetGroupList().GetItemCount(), 0);
    // An ordinary colour is chosen on purpose: for the built-in "Gold" the edit and delete tools
    // are off for an administrator too, which would prove nothing about the login.
    SelectColour(page, "Pale Gold");
    // The casts give the braced list a single element type; the IDs come from different
    // enumerations, and the loop could not deduce one otherwise.
    for (const int tool : {int(SpecialityTonersView::NewId), int(SpecialityTonersView::EditId), int(wxID_DELETE)})
        EXPECT_FALSE(Enabled(page, tool)) << tool;
    // Even a direct request to enable the tools must not override the limits of the login.
    page.EnableEditBtn(true);
    page.EnableDeleteBtn(true);
    EXPECT_FALSE(Enabled(page, SpecialityTonersView::EditId));
    EXPECT_FALSE(Enabled(page, wxID_DELETE));

    // The commands themselves refuse as well.
    for (const int command : {int(SpecialityTonersView::NewId), int(SpecialityTonersView::EditId), int(wxID_DELETE)})
    {
        // An event sent to the handler bypasses the disabled tools, so each command has to check
        // the rights for itself.
        wxCommandEvent event(wxEVT_MENU, command);
        page.GetEventHandler()->ProcessEvent(event);
    }
    WaitForIdle();
    EXPECT_THAT(ServerColours(page), ElementsAre("Gold", "Pale Gold"));
}

TEST_F(SpecialityColorsPage, EachRefusedNewRenameOrDeleteTellsTheOperatorAndTheListShowsTheServer)
{
    SpecialityTonersView& page = Open();
    // Counts across all runs, so every dialog gets a name that no earlier run can have stored:
    // "Shimmer 1", "Shimmer 2" and so on.
    int named = 0;
    // The name dialog takes the next free name, as the operator would type it.
    const auto typeName = [&](wxDialog& dialog) -> std::optional<int> {
        // Other dialogs are left to the fault table, which has to see the messages that report a
        // refusal.
        if (!dynamic_cast<NewClearTonerDialog*>(&dialog))
            return std::nullopt;
        auto& name = test::Find<wxTextCtrl>(&dialog);
        // A refused new colour shows its dialog again with the name that was typed: the operator gives up.
        if (dialog.GetTitle() == "New Specialty Color" && !name.GetValue().empty())
            return wxID_CANCEL;
        name.SetValue(wxString::Format("Shimmer %d", ++named));
        return wxID_OK;
    };
    const auto command = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        page.GetEventHandler()->ProcessEvent(event);
        WaitForIdle();
    };
    // Adds a colour that may be changed before any fault is set, since "Gold" can be neither
    // renamed nor deleted.
    Name(page, SpecialityTonersView::NewId, "Copper Glow");
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        for (const int tool : {int(SpecialityTonersView::NewId), int(SpecialityTonersView::EditId), int(wxID_DELETE)})
        {
            SCOPED_TRACE(tool);
            // The setup runs again for each fault. A deletion that went through leaves "Gold" and
            // "Pale Gold", which is fewer than three, so a new colour is added before the next
            // run.
            test::RunFaultTable(Server().GetFaults(), refusal,
                                {.setUp =
                                     [&] {
                                         // A colour of the operator's own, which may be renamed and deleted.
                                         if (Colours(page).size() < 3)
                                             Name(page, SpecialityTonersView::NewId, "Copper Glow");
                                         // The built-in colour is at the front of the list, so the
                                         // last entry is one that can be renamed or deleted.
                                         SelectColour(page, Colours(page).back());
                                         page.SetSwatchListSelected();
                                     },
                                 .run = [&] { command(tool); },
                                 .answers = typeName,
                                 .check =
                                     [&](const test::FaultCase&) {
                                         // The page puts the group's built-in colour first.
                                         EXPECT_THAT(Colours(page),
                                                     testing::UnorderedElementsAreArray(ServerColours(page)));
                                     }});
        }
    }
}

TEST_F(SpecialityColorsPage, EditingAColourInItsNameDialogOnlyRenamesIt)
{
    SpecialityTonersView& page = Open();
    Name(page, SpecialityTonersView::NewId, "Copper Glow");
    int named = 0;
    test::RunFaultTable(
        Server().GetFaults(), test::Refusal::Once,
        {.setUp = [&] { SelectColour(page, Colours(page).back()); },
         .run =
             [&] {
                 wxCommandEvent edit(wxEVT_MENU, SpecialityTonersView::EditId);
                 page.GetEventHandler()->ProcessEvent(edit);
                 WaitForIdle();
             },
         .answers = [&](wxDialog& dialog) -> std::optional<int> {
             if (!dynamic_cast<NewClearTonerDialog*>(&dialog))
                 return std::nullopt;
             // A new number each time makes every attempt a real change of name, also after a run
             // whose rename was accepted.
             test::Find<wxTextCtrl>(&dialog).SetValue(wxString::Format("Copper Glow %d", ++named));
             return wxID_OK;
         },
         .check = [&](const test::FaultCase& fault) {
             // Exactly one kind of change may reach the server, once: a rename that also stored
             // the colour's values would add a second entry here.
             EXPECT_THAT(fault.changes, ElementsAre("RenameSwatches"));
             EXPECT_THAT(Colours(page), testing::UnorderedElementsAreArray(ServerColours(page)));
         }});
    // `named` holds the number typed last, so this also requires that the final run's rename went
    // through.
    EXPECT_EQ(Colours(page).back(), wxString::Format("Copper Glow %d", named));
}

TEST_F(SpecialityColorsPage, TheColumnWidthsSurviveARestart)
{
    SpecialityTonersView& page = Open();
    std::vector<SCColumnInfo> columns;
    page.GetSwatchList().GetDisplayColumnInfo(columns);
    ASSERT_GE(columns.size(), 2U);
    page.GetSwatchList().List().SetColumnWidth(1, 234);
    wxString name;
    // The width is read back from the list after it was set, and this reported value is what the
    // restarted page has to show, not the literal 234.
    page.GetSwatchList().GetDisplayColumnInfo(columns);
    const int width = columns[1].width;

    // Leaving the page comes before the restart, so the widths have to survive both.
    OpenPage("Profiles");
    Restart();
    // The restart replaces the window, so from here on the test uses `again` and no longer touches
    // `page`.
    SpecialityTonersView& again = Open();
    again.GetSwatchList().GetDisplayColumnInfo(columns);
    EXPECT_EQ(columns[1].width, width);
}

} // namespace
