/*
 * Drives the application's Spot Colors page for the tests, through the selections, commands, keys
 * and pointer moves an operator would make. Names, Groups and Cell read what the lists display,
 * while Stored and StoredGroups ask the server's manager, so a test can compare the two. Helpers
 * that select, choose or send a command finish with WaitForIdle, so a test can read the result
 * straight after them. The page has to be open before the view's helpers are used, since they look
 * the view up in the window on each call.
 */
#pragma once

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsSwatchPropertiesPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"
#include "controls/CustomChoiceBox.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/Fixtures.h"

#include <wx/timer.h>

/// The application on its Spot Colors page.
class SpotColorsPage : public test::AppTest
{
protected:
    using Texts = std::vector<wxString>;

    void Open(const wxString& server = SampleServer::Color, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        OpenPage<SpotColorsView>("Spot Colors");
    }
    void RestartAndOpen()
    {
        // The name is read before the restart and handed to Open, so that the page comes back on
        // the same server rather than on the default one.
        const wxString server = Server().Name();
        Restart();
        Open(server);
    }
    SpotColorsView& View() { return test::Find<SpotColorsView>(&Window()); }
    SpotColorsSwatchListPanel& Swatches() { return View().GetSwatchList(); }
    ProfilesListCtrl& SwatchRows() { return Swatches().List(); }
    SimulatedSpotColors& Manager() { return Server().Get<SimulatedSpotColors>(); }

    static Texts Column(const ProfilesListCtrl& list, int column)
    {
        Texts texts;
        for (long row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(list.GetItemText(row, column));
        return texts;
    }
    Texts Groups() { return Column(View().GetGroupList(), 0); }
    Texts Names() { return Column(SwatchRows(), NameColumn()); }
    // Finds the position of the name among the displayed columns, comparing by kind, so it does
    // not depend on the column's title or place. Gives -1 if no name column is displayed.
    int NameColumn()
    {
        const auto& columns = Swatches().Columns().Displayed();
        for (size_t i = 0; i < columns.size(); ++i)
        {
            if (Swatches().Columns().KindOf(columns[i].name) == SwatchColumnKind::Name)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Reads the text of a row in the first displayed column of this kind. An empty result can mean
    // an empty cell or a kind that is not displayed.
    wxString Cell(long row, SwatchColumnKind kind)
    {
        const auto& columns = Swatches().Columns().Displayed();
        for (size_t i = 0; i < columns.size(); ++i)
        {
            if (Swatches().Columns().KindOf(columns[i].name) == kind)
                return SwatchRows().GetItemText(row, static_cast<int>(i));
        }
        return {};
    }

    void SelectGroup(const wxString& name)
    {
        const Texts groups = Groups();
        const auto found = std::ranges::find(groups, name);
        // The name has to match exactly. A failed ASSERT leaves this helper only, and the calling
        // test goes on with the group that was selected before.
        ASSERT_NE(found, groups.end()) << name << " among " << ::testing::PrintToString(groups);
        // The distance from the start of the texts is the row, because Groups reads the list from
        // row 0 without gaps.
        View().SelectIndexInList(found - groups.begin());
        WaitForIdle();
    }
    void ChooseOutput(const wxString& name)
    {
        test::Choose(View().GetOutputProfileChoice(), name);
        WaitForIdle();
    }
    /// Selects these rows of the swatch list, the first as a plain click would.
    void SelectSwatches(std::initializer_list<long> rows)
    {
        // Every row is deselected first, as setting a row's state adds to the selection instead of
        // replacing it. The focus goes to the first row given, not the first in the list, so
        // `rows` must not be empty.
        ProfilesListCtrl& list = SwatchRows();
        for (long row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (const long row : rows)
            list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        list.SetItemState(*rows.begin(), wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        WaitForIdle();
    }
    /// A command of the swatch list, as its menu sends it.
    void Command(int id)
    {
        // ProcessEvent runs the handler before it returns, so a message that the command will show
        // has to be expected before this call.
        wxCommandEvent command(wxEVT_MENU, id);
        Swatches().GetEventHandler()->ProcessEvent(command);
        WaitForIdle();
    }
    /// The swatch list holds the keyboard.
    void FocusSwatches()
    {
        test::real::Focus(SwatchRows());
        ASSERT_TRUE(test::WaitUntil([&] {
            // The focus may rest on a child of the list, such as its row window, so the walk goes
            // up through the parents until it meets the list.
            for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
            {
                if (focus == &SwatchRows())
                    return true;
            }
            return false;
        }));
    }
    /// Renames a row through the list's own editor.
    void RenameInPlace(long row, const wxString& name)
    {
        // The rename command works on the selection, so the row is selected first. The text
        // control can be found only once the command has opened it inside the list, and Return
        // commits the name.
        SelectSwatches({row});
        Command(SpotColorsSwatchListPanel::RenameId);
        auto& editor = test::Find<wxTextCtrl>(&SwatchRows());
        editor.SetValue(name);
        test::PressKey(editor, WXK_RETURN);
        WaitForIdle();
    }

    /// The middle of a row of a list, in its row window.
    static wxPoint RowPointOf(ProfilesListCtrl& list, long row)
    {
        // Row 0 gives the height for all rows, so the list must have at least one. With rows 20 px
        // high, row 2 gives y = 2 * 20 + 10 = 50. The list must not be scrolled, as the count
        // starts at the top of the row window.
        wxRect rect;
        list.GetItemRect(0, rect);
        return {60, static_cast<int>(row) * rect.height + rect.height / 2};
    }
    /// Drags a row of a list with the real pointer to `to` in the row window, holding `modifiers` once the
    /// drag is under way. The drag runs a loop of its own, so the rest of the gesture is made from inside it.
    void DragRowOf(ProfilesListCtrl& list, long row, wxPoint to, int modifiers = 0)
    {
        namespace real = test::real;
        wxWindow& rows = *list.GetRowWindow();
        // The gesture needs to know when the drag is over the list, and this type of drop target
        // tells it through IsDragOver.
        auto* target = dynamic_cast<SpotColorsDropTarget*>(list.GetDropTarget());
        ASSERT_NE(target, nullptr);

        bool released = false;
        bool held = false;
        int overTicks = 0;
        int step = 0;
        wxTimer gesture;
        // Each tick starts the next one, 30 ms later, until the button is released. The timer
        // keeps firing inside the drag's own loop, where the code after Press() could not act.
        gesture.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (released)
                return;
            // The modifiers get a tick of their own and are not counted in overTicks. The release
            // comes on the fourth counted tick over the target, which leaves the drag time to take
            // in the modifiers and the position.
            if (target->IsDragOver() && modifiers && !held)
            {
                real::HoldModifiers(modifiers, true);
                held = true;
            }
            else if (target->IsDragOver() && ++overTicks > 3)
            {
                released = true;
                real::Release();
                return;
            }
            // The x offset alternates between 1 and 0, so every tick is a real movement. A pointer
            // that stood still would give the drag nothing to react to.
            real::MoveSoon(rows, to + wxPoint(++step % 2, 0));
            gesture.StartOnce(30);
        });

        real::MoveTo(rows, RowPointOf(list, row));
        real::Press();
        gesture.StartOnce(30);
        ASSERT_TRUE(test::WaitUntil([&] { return released; })) << "the drag did not reach the list";
        if (held)
            real::HoldModifiers(modifiers, false);
        WaitForIdle();
    }

    /// A command of the page, as its menus send it.
    void ViewCommand(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        View().GetEventHandler()->ProcessEvent(command);
        WaitForIdle();
    }
    void FocusGroups()
    {
        test::real::Focus(View().GetGroupList());
        ASSERT_TRUE(test::WaitUntil([&] {
            for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
            {
                if (focus == &View().GetGroupList())
                    return true;
            }
            return false;
        }));
    }
    void RenameGroupInPlace(const wxString& group, const wxString& name)
    {
        // The group is selected first, as the rename command is sent without saying which group it
        // means.
        SelectGroup(group);
        ViewCommand(SpotColorsView::RenameGroupId);
        auto& editor = test::Find<wxTextCtrl>(&View().GetGroupList());
        editor.SetValue(name);
        test::PressKey(editor, WXK_RETURN);
        WaitForIdle();
    }
    /// The names of the groups that the server holds, in its order.
    Texts StoredGroups()
    {
        wxArrayString names, ids;
        Manager().GetProfiles(enumProfileType::SpotColorGroup, names, ids);
        return Texts(names.begin(), names.end());
    }

    /// The colour names that the server holds for a group.
    Texts Stored(const wxString& group)
    {
        SpotColorsManager::SwatchList list;
        // The colours are read for the output profile now selected on the page, so the result
        // belongs to the same choice as the rows on screen.
        Manager().GetAllColorSwatches(View().GetCurrentSelectedOutputProfileID(),
                                      Manager().GetProfileIdFromName(group), list);
        Texts names;
        for (const stSwatch* swatch : list)
            names.push_back(swatch->name);
        // The names are copied out before the swatches are given back to the manager, since the
        // pointers in the list are not to be used after that.
        Manager().ReleaseAllColorSwatches(list);
        return names;
    }
};
