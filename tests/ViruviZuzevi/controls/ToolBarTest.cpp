/*
 * Checks how a tool bar shares out a limited width: when commands shrink to icons, which ones move
 * into the chevron's menu, and how clicks, keys and the focus reach them. A fixture builds a bar
 * with four commands inside a page, and the page records the commands that arrive there. Most
 * tests resize the frame to widths computed from the buttons' own minimum sizes, so they do not
 * depend on a certain font. A click only queues its command, so a test has to pump or wait before
 * it looks at the record.
 */
#include "controls/DCToolBar.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/framework/Files.h>

#include <wx/tooltip.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// Window ids and menu ids at once. They have to be above zero, because the helpers below take a
// tool button without a positive id for a mere text.
enum Command
{
    New = 401,
    Import,
    Delete,
    Refresh,
    NewFromFile
};

// At this width all four commands fit with their texts, so going back to it undoes any narrowing.
constexpr int Wide = 900;

class ToolBar : public test::GuiTest
{
protected:
    ToolBar()
    {
        m_page->SetName("Fonts");
        // Command events of the bar travel up to the page and end here, since the handler does not
        // skip them.
        m_page->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            m_commands.push_back(event.GetId());
            m_lastText = event.GetString();
        });
        m_bar->SetHeader("Fonts", "(Total: 3)");
        m_bar->AddDummyButton();
        m_bar->AddButton(New, "New", "New", enumButtonType::New)->SetAsDropDown();
        // The trailing spaces belong to the label; the tool tip and the text of the command event
        // are expected without them.
        m_bar->AddButton(Import, "Import & Check  ", "Import", enumButtonType::Import);
        m_bar->AddButton(Delete, "Delete", "Delete", enumButtonType::Delete)->Disable();
        m_bar->AddButton(Refresh, "Refresh", "Refresh", enumButtonType::Refresh);
        m_bar->Realize();

        m_page->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_page->GetSizer()->Add(m_bar, wxSizerFlags().Expand());
        ShowAlone(m_page, {Wide, 200});
    }

    // Finds a button whether it is shown or not, so a test can still ask about one that gave way.
    // The id has to exist in the bar; a window of another type makes the cast throw std::bad_cast.
    DCToolButton& Button(int id) { return dynamic_cast<DCToolButton&>(*m_bar->FindWindow(id)); }

    /// The title or the count, shown or not.
    DCToolButton& Text(const wxString& label)
    {
        for (wxWindow* child : m_bar->GetChildren())
        {
            if (auto* text = dynamic_cast<DCToolButton*>(child); text && text->GetText() == label)
                return *text;
        }
        throw std::runtime_error("No text " + label.utf8_string());
    }

    /// Makes the window just too narrow for a button and those after it, once the commands show their icons
    /// alone.
    void NarrowTo(int id)
    {
        // Starting from the full width clears what an earlier call did. One pixel less than
        // everything needs then turns the commands into icons, and the sums below are only right
        // in that state.
        test::Resize(Frame(), {Wide, 200});
        test::Resize(Frame(), {Needs() - 1, 200});
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(Button(id).IsCompact());
        int going = 0;
        // Siblings come in the order of the bar, so this adds up the button and the commands after
        // it.
        for (const wxWindow* button = &Button(id); button; button = button->GetNextSibling())
        {
            if (const auto* command = dynamic_cast<const DCToolButton*>(button);
                command && command->GetId() > 0)
                going += command->GetEffectiveMinSize().x;
        }
        const int chevron = Button(DCToolBar::ChevronId).GetEffectiveMinSize().x;
        // Half a button's width is left over: too little to keep the button, enough for what
        // stands before it. Say the icons need 300, the two that go take 30 each and the chevron
        // 20. The width is then 300 - 60 + 20 + 15 = 275, while the rest with the chevron needs
        // 260 and one button more would need 290.
        test::Resize(Frame(), {Needs() - going + chevron + Button(id).GetSize().x / 2, 200});
    }

    /// The width that the bar needs to show everything that it shows now, less these.
    int Needs(std::initializer_list<const wxWindow*> less = {})
    {
        int width = 10; // the room it keeps free
        // There is no check of IsShown() here, so FindAll() has to leave out hidden buttons. The
        // sum therefore shrinks with each button that gives way, and the tests build their next
        // width on that.
        for (const DCToolButton* button : test::FindAll<DCToolButton>(m_bar))
            width += button->GetEffectiveMinSize().x;
        for (const wxWindow* window : less)
            width -= window->GetEffectiveMinSize().x;
        return width;
    }

    // Gives the ids of the commands on the bar, or with onlyCompact just those that show an icon
    // alone. The chevron has a positive id too, so it is listed while it is shown.
    std::vector<int> ShownCommands(bool onlyCompact = false)
    {
        std::vector<int> ids;
        for (const DCToolButton* button : test::FindAll<DCToolButton>(m_bar))
        {
            if (button->GetId() > 0 && (button->IsCompact() || !onlyCompact))
                ids.push_back(button->GetId());
        }
        // Sorted by id and not by position, so the results say nothing about the order on the bar.
        // The chevron's id is below 401 and comes first.
        std::ranges::sort(ids);
        return ids;
    }

    // Fills the menu and reads it without opening it. The label text comes without mnemonic marks,
    // so an escaped ampersand reads as a single one.
    std::vector<wxString> ChevronEntries()
    {
        std::vector<wxString> entries;
        for (const wxMenuItem* item : m_bar->FillChevronMenu().GetMenuItems())
            entries.push_back(item->GetItemLabelText().Trim());
        return entries;
    }

    // Members are initialised in the order of their declaration, so the page has to stand before
    // the bar, which takes it as its parent. The parents delete both windows.
    wxPanel* m_page = new wxPanel(&Frame());
    DCToolBar* m_bar = new DCToolBar(m_page);
    std::vector<int> m_commands;
    wxString m_lastText;
};

} // namespace

TEST_F(ToolBar, ButtonsGiveWayFromTheRightAndComeBack)
{
    EXPECT_THAT(ShownCommands(), ElementsAre(New, Import, Delete, Refresh));
    EXPECT_GT(Button(Refresh).GetRect().GetRight(), Wide - 15)
        << "The spacer pushes the buttons to the right.";
    test::Screenshot(m_bar, "tool-bar");

    NarrowTo(Delete);
    EXPECT_THAT(ShownCommands(), ElementsAre(DCToolBar::ChevronId, New, Import));
    EXPECT_TRUE(Text("Fonts").IsShown() && Text("(Total: 3)").IsShown());
    EXPECT_LE(Button(Import).GetRect().GetRight(), Button(DCToolBar::ChevronId).GetPosition().x);
    test::Screenshot(m_bar, "tool-bar-narrow");

    test::Resize(Frame(), {Wide, 200});
    EXPECT_THAT(ShownCommands(), ElementsAre(New, Import, Delete, Refresh));
    EXPECT_TRUE(Text("Fonts").IsShown() && Text("(Total: 3)").IsShown());
}

TEST_F(ToolBar, TheCommandsShowTheirIconsAloneThenGoLeastUsedFirstAndChangesLastWhileTheTextsStay)
{
    // The order of giving way is now Import, then Refresh as the only one without a rank, then
    // Delete and New, of which the right one goes first.
    m_bar->GiveWayFirst(&Button(Import));
    m_bar->GiveWayLast(&Button(New));
    m_bar->GiveWayLast(&Button(Delete));
    test::Resize(Frame(), {Wide, 200});
    // Measured while the texts are shown; once the commands are icons, Needs() gives a smaller
    // sum.
    const int everything = Needs();
    const int importWidth = Button(Import).GetSize().x;

    test::Resize(Frame(), {everything, 200});
    EXPECT_THAT(ShownCommands(true), IsEmpty()) << "the commands fit with their texts";
    EXPECT_EQ(Button(Import).GetToolTip(), nullptr);

    // A single missing pixel takes the text from all four commands, and none has to leave the bar
    // yet.
    test::Resize(Frame(), {everything - 1, 200});
    EXPECT_TRUE(Text("Fonts").IsShown() && Text("(Total: 3)").IsShown());
    EXPECT_THAT(ShownCommands(true), ElementsAre(New, Import, Delete, Refresh)) << "all together";
    EXPECT_FALSE(Button(DCToolBar::ChevronId).IsShown());
    EXPECT_LT(Button(Import).GetSize().x, importWidth / 2);
    ASSERT_NE(Button(Import).GetToolTip(), nullptr);
    EXPECT_EQ(Button(Import).GetToolTip()->GetTip(), "Import & Check");
    EXPECT_EQ(Button(Import).GetLabel(), "Import & Check  ") << "the name that a screen reader gives";
    test::WaitUntilDrawn(m_bar);
    test::Screenshot(m_bar, "tool-bar-compact");

    // Then one at a time: the least used, the others from the right, and last those that change the server.
    constexpr int Chevron = DCToolBar::ChevronId;
    const std::vector<std::vector<int>> steps = {
        {Chevron, New, Delete, Refresh}, {Chevron, New, Delete}, {Chevron, New}, {Chevron}};
    for (const std::vector<int>& shown : steps)
    {
        // Needs() is asked again in each round and counts what is still shown, so one pixel less
        // pushes out just one more command.
        test::Resize(Frame(), {Needs() - 1, 200});
        EXPECT_THAT(ShownCommands(), ElementsAreArray(shown));
    }
    EXPECT_THAT(ChevronEntries(), ElementsAre("New", "Import & Check", "Delete", "Refresh"))
        << "in the bar's order";
    EXPECT_TRUE(Text("Fonts").IsShown() && Text("(Total: 3)").IsShown()) << "the title and count never go";

    test::Resize(Frame(), {Wide, 200});
    EXPECT_THAT(ShownCommands(), ElementsAre(New, Import, Delete, Refresh));
    EXPECT_THAT(ShownCommands(true), IsEmpty());
    EXPECT_EQ(Button(Import).GetToolTip(), nullptr);
    EXPECT_EQ(Button(Import).GetSize().x, importWidth);
    EXPECT_TRUE(Text("Fonts").IsShown() && Text("(Total: 3)").IsShown());
}

TEST_F(ToolBar, ChevronMenuMirrorsTheHiddenButtons)
{
    // Only New gets an entry: the && stops before Append() for other ids, and the item that
    // Append() returns counts as true.
    m_bar->SetSubMenuCallBack(
        [](int id, wxMenu* menu) { return id == New && menu->Append(NewFromFile, "From File"); });
    NarrowTo(New);
    // This first filling is not looked at. The second one must not repeat its entries, and has to
    // notice that Refresh was disabled in between.
    m_bar->FillChevronMenu();
    Button(Refresh).Disable();

    std::vector<wxString> entries;
    for (const wxMenuItem* item : m_bar->FillChevronMenu().GetMenuItems())
    {
        entries.push_back(item->GetItemLabelText().Trim() + (item->IsEnabled() ? "" : " (grey)"));
        if (item->IsSubMenu())
            entries.back() << " > " << item->GetSubMenu()->GetMenuItemCount();
    }
    EXPECT_THAT(entries, ElementsAre("New > 1", "Import & Check", "Delete (grey)", "Refresh (grey)"));
}

TEST_F(ToolBar, ADropDownWithNothingToOfferIsItsOwnCommandInTheChevron)
{
    NarrowTo(New);
    // The callback either declines or accepts and adds nothing. Both have to give a plain entry
    // with New's own id, which can still be chosen.
    const struct
    {
        const char* what;
        DCToolBar::SubMenuCallBack callBack;
    } cases[] = {
        {"declined", [](int, wxMenu*) { return false; }},
        {"left empty", [](int, wxMenu*) { return true; }},
    };
    for (const auto& test : cases)
    {
        m_bar->SetSubMenuCallBack(test.callBack);
        // New stands first in the bar, so its entry is at position 0.
        const wxMenuItem* item = m_bar->FillChevronMenu().FindItemByPosition(0);
        EXPECT_EQ(item->GetId(), New) << test.what;
        EXPECT_FALSE(item->IsSubMenu()) << test.what << ": an empty sub-menu cannot be chosen";
    }
}

TEST_F(ToolBar, ChoosingFromTheChevronRunsTheButtonsCommand)
{
    NarrowTo(Delete);
    // Bound before the click, because the keys make sense only once the menu is opening;
    // CallAfter() puts them behind the opening itself. End goes to the last entry, which is
    // Refresh.
    m_bar->FillChevronMenu().Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent&) {
        m_bar->CallAfter([] {
            test::real::PressKey(WXK_END);
            test::real::PressKey(WXK_RETURN);
        });
    });
    test::real::Click(Button(DCToolBar::ChevronId), {5, 5});
    ASSERT_TRUE(test::WaitUntil([this] { return !m_commands.empty(); }));
    EXPECT_THAT(m_commands, ElementsAre(Refresh));
}

TEST_F(ToolBar, APersonsClickOpensTheMenusOfTheDropDownAndTheChevronUntilAnEntryIsChosen)
{
    // As a page does it: the drop-down's command pops its menu up under the button.
    m_page->Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // This handler was bound after the fixture's and is tried first. It does not skip the
            // event, so New itself is not recorded, only the entry chosen from its menu.
            wxMenu menu;
            menu.Append(NewFromFile, "From File");
            RunPopupMenu(Button(New), menu, wxPoint(0, Button(New).GetSize().y));
        },
        New);
    const struct
    {
        const char* what;
        int button;
        int narrowTo; ///< 0: wide
        int chosen;
    } cases[] = {
        {"the drop-down", New, 0, NewFromFile},
        {"the chevron", DCToolBar::ChevronId, Delete, Refresh},
    };
    for (const auto& each : cases)
    {
        // The drop-down's turn comes first, while the bar still has its full width.
        if (each.narrowTo)
            NarrowTo(each.narrowTo);
        m_commands.clear();
        const testing::AssertionResult menu =
            test::real::ClickOpensMenu(Button(each.button), {5, 5}, [](wxMenu&) {
                test::real::PressKey(WXK_END);
                test::real::PressKey(WXK_RETURN);
            });
        EXPECT_TRUE(menu) << each.what;
        if (menu)
        {
            EXPECT_TRUE(test::WaitUntil([&] { return std::ranges::count(m_commands, each.chosen) == 1; }))
                << each.what;
        }
    }
}

TEST_F(ToolBar, TheFocusPassesOverTheTitle)
{
    EXPECT_FALSE(test::Find<DCToolButton>(m_bar, "Fonts").AcceptsFocusFromKeyboard());
    test::real::Focus(*m_bar);
    EXPECT_TRUE(test::WaitUntil([this] { return Button(New).HasFocus(); }));
}

TEST_F(ToolBar, AButtonThatItsOwnerHidStaysHiddenWhenTheBarWidens)
{
    NarrowTo(Delete);
    // The bar has already taken Refresh away when its owner hides it, so it has to tell the two
    // reasons apart: on widening Delete returns and Refresh does not.
    Button(Refresh).Hide();
    test::Resize(Frame(), {Wide, 200});
    EXPECT_THAT(ShownCommands(), ElementsAre(New, Import, Delete));
}

TEST_F(ToolBar, AClickIsReportedAndQueuedUnlessTheButtonIsDisabled)
{
    // Delete is disabled by the fixture. Its click runs no command, yet the journal has to name it
    // at the end.
    test::ClickAt(Button(Delete), {5, 5});
    test::Click(Button(Import));
    EXPECT_THAT(m_commands, IsEmpty());
    test::Pump();
    EXPECT_THAT(m_commands, ElementsAre(Import));
    EXPECT_EQ(m_lastText, "Import & Check");

    // A menu's button is heard as the click ends, and only over the button.
    test::SendMouse(Button(New), wxEVT_LEFT_DOWN, {5, 5}, 0, true);
    test::SendMouse(Button(New), wxEVT_LEFT_UP, {-5, 5});
    test::Pump();
    EXPECT_THAT(m_commands, ElementsAre(Import));

    // A disabled page disables its buttons too, so the click on Refresh is lost. The space bar on
    // New afterwards shows that the buttons answer again.
    m_page->Disable();
    test::ClickAt(Button(Refresh), {5, 5});
    m_page->Enable();
    test::PressKey(Button(New), WXK_SPACE);
    test::Pump();
    EXPECT_THAT(m_commands, ElementsAre(Import, New));

    // A journal that cannot be read becomes an empty text, so the checks below fail and nothing
    // throws.
    const std::string journal = ReadWholeFile(Analytics::JournalFile()).value_or("");
    EXPECT_THAT(journal, HasSubstr("Delete\tFonts"));
    EXPECT_THAT(journal, HasSubstr("Import\tFonts"));
}

TEST_F(ToolBar, EmbeddedControlsAndPushButtonsAreNotClipped)
{
    auto* bar = new DCToolBar(m_page);
    bar->SetHeader("Control Bars", {});
    const wxButton* left = bar->AddNormalButtonLeft(wxID_ANY, "Set Defaults...", "Defaults");
    const wxButton* right = bar->AddNormalButton(wxID_ANY, "Apply");

    // The check box and the choice are children of their tool buttons, so each has to fit into its
    // button and not just into the bar.
    auto* withCheck = new DCToolButton(bar);
    auto* check = new wxCheckBox(withCheck, wxID_ANY, {});
    withCheck->SetText("Print by default ");
    withCheck->SetCheckBox(check);
    auto* withCombo = new DCToolButton(bar);
    auto* combo = new wxChoice(withCombo, wxID_ANY, wxDefaultPosition, {130, -1});
    withCombo->SetComboBox(combo);
    auto* fixed = new DCToolButton(bar, wxID_ANY, wxDefaultPosition, {140, 30});
    fixed->SetText("Fixed");
    for (DCToolButton* button : {withCheck, withCombo, fixed})
        bar->AddButton(button);
    bar->Realize();
    m_page->GetSizer()->Add(bar, wxSizerFlags().Expand());
    m_page->Layout();
    test::WaitUntilDrawn(bar);

    EXPECT_EQ(fixed->GetSize().x, 140);
    for (const wxWindow* control : std::initializer_list<const wxWindow*>{left, right, check, combo})
    {
        // GetRect() is relative to the parent and can be compared with its client area directly.
        // The height is checked as well, since a squeezed control would also fit.
        EXPECT_TRUE(control->GetParent()->GetClientRect().Contains(control->GetRect()));
        EXPECT_GE(control->GetSize().y, control->GetBestSize().y);
    }
    test::Screenshot(m_page, "tool-bar-controls");
}
