/*
 * Opens the tool bars' menus with simulated mouse and keyboard input and checks that an entry
 * chosen there is both heard as a menu event and opens its dialog. For each case the window gets
 * its width, the page is opened, and the expected dialog is registered before the click that leads
 * to it. The menu is worked on inside a callback while it is open.
 */
#include "controls/DCToolBar.h"
#include "support/Fixtures.h"

#include <wx/menu.h>

namespace
{

class ToolBarMenus : public test::AppTest
{
protected:
    /// The page's tool-bar button with that text, or its chevron for none.
    static DCToolButton& ButtonOf(wxWindow* page, const char* text)
    {
        // Hidden buttons are passed over, since a button that does not fit the bar still exists as
        // a window. Without a text the chevron is found by its id. If nothing matches, the
        // exception ends the test at once.
        for (DCToolButton* button : test::FindAll<DCToolButton>(page))
        {
            if (button->IsShownOnScreen() &&
                (text ? button->GetText() == text : button->GetId() == DCToolBar::ChevronId))
                return *button;
        }
        throw std::runtime_error(std::string("The page shows no button ") + (text ? text : "chevron"));
    }

    /// Chooses the menu's entry by the keyboard, which walks over the entries that can be chosen.
    static void Choose(wxMenu& menu, const wxString& label)
    {
        // Counts the Down presses needed to reach the entry, itself included. With the enabled
        // entries A and B and a separator between them, B takes two: A makes 1, the separator is
        // skipped, B makes 2.
        int downs = 0;
        for (const wxMenuItem* item : menu.GetMenuItems())
        {
            if (item->IsSeparator() || !item->IsEnabled())
                continue;
            ++downs;
            if (item->GetItemLabelText() == label)
            {
                for (; downs > 0; --downs)
                    test::real::PressKey(WXK_DOWN);
                test::real::PressKey(WXK_RETURN);
                return;
            }
        }
        ADD_FAILURE() << "The menu has no entry " << label << " to choose.";
        // Closes the menu after the failure, so it does not stay open for the steps that follow.
        test::real::PressKey(WXK_ESCAPE);
    }

    static void CancelTheDialog()
    {
        // Only registers the answer; it is given when the dialog appears.
        test::ExpectDialog([](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
    }
};

TEST_F(ToolBarMenus, APersonsClickOpensEachMenuOfTheToolBarsAndItStaysUntilAnEntryIsChosen)
{
    constexpr int Wide = 1280;
    constexpr int Narrow = 880; // the window's least width
    const struct
    {
        const char* page;
        int width;
        const char* button; ///< none: the chevron
        const char* entry;
        void (*expect)(); ///< what the entry opens
    } cases[] = {
        {"Spot Colors", Wide, "New", "Group", CancelTheDialog},
        {"Size Catalog", Wide, "Export", "Export All...", [] { test::ExpectFileDialog({}); }},
        {"Virtual Printers", Wide, "New...", "Virtual Printer", CancelTheDialog},
        {"Virtual Printers", Narrow, nullptr, "Duplicate...", CancelTheDialog},
    };
    Connect(SampleServer::Color);
    for (const auto& each : cases)
    {
        // Comes before the button is looked up, because the width decides what the bar shows: at
        // 880 the entry for duplicating is reached through the chevron.
        test::Resize(Window(), {each.width, Window().GetClientSize().y});
        wxWindow* page = OpenPage(each.page);
        const std::string what = std::string(each.page) + ", " + (each.button ? each.button : "the chevron");

        std::vector<int> heard;
        const auto hear = [&](wxCommandEvent& event) {
            // Lets the event go on to the page's real handlers. Without it the listener would
            // swallow the choice and no dialog would open.
            event.Skip();
            heard.push_back(event.GetId());
        };
        page->Bind(wxEVT_MENU, hear);
        each.expect();
        int entry = wxID_NONE;
        const testing::AssertionResult menu =
            test::real::ClickOpensMenu(ButtonOf(page, each.button), {5, 5}, [&](wxMenu& open) {
                // The id is noted while the menu is open, since the comparison with the events
                // heard takes place after it has closed.
                entry = open.FindItem(each.entry);
                Choose(open, each.entry);
            });
        EXPECT_TRUE(menu) << what;
        if (menu)
        {
            EXPECT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); })) << what << ": " << each.entry;
            EXPECT_NE(std::ranges::find(heard, entry), heard.end())
                << what << ": " << each.entry << " was heard";
        }
        // The listener refers to a list that ends with this turn of the loop, so it must go first.
        // wxWidgets recognises a functor by its address, which is why Bind and Unbind get the same
        // named object.
        page->Unbind(wxEVT_MENU, hear);
    }
}

} // namespace
