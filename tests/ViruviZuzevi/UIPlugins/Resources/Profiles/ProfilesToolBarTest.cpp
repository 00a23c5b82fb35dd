#include "controls/DCToolBar.h"
#include "support/ProfilesPage.h"

namespace
{

using namespace testing;

constexpr int Wide = 1280;
constexpr int Height = 600;

class ProfilesToolBar : public test::ProfilesPageTest
{
protected:
    DCToolBar& Bar() { return test::Find<DCToolBar>(&View()); }
    wxWindow& Chevron() { return *Bar().FindWindow(DCToolBar::ChevronId); }

    /// What the bar needs for what it shows before that command, or for all that it shows.
    int Needs(int before = 0)
    {
        int width = 10; // the room that it keeps free
        for (const DCToolButton* button : test::FindAll<DCToolButton>(&Bar()))
        {
            if (button->GetId() == before)
                break;
            width += button->GetEffectiveMinSize().x;
        }
        return width;
    }

    void NarrowBarTo(int width)
    {
        test::Resize(Window(), {Window().GetClientSize().x - Bar().GetClientSize().x + width, Height});
    }

    /// Makes the window just too narrow for a command and those after it, once the commands show their icons
    /// alone.
    void NarrowTo(int id)
    {
        // The title and count stay, and a translation may make the title this long: so the commands give way
        // while the window is still as wide as it can be made.
        Bar().SetHeader("Gestionnaire des profils ICC du serveur", "(Total:20)");
        Window().SetMinSize(wxDefaultSize);
        test::Resize(Window(), {Wide, Height});
        NarrowBarTo(Needs() - 1);
        ASSERT_FALSE(Chevron().IsShown());
        NarrowBarTo(Needs(id) + Chevron().GetEffectiveMinSize().x + 1);
    }

    Texts ShownCommands()
    {
        Texts labels;
        for (const DCToolButton* button : test::FindAll<DCToolButton>(&Bar()))
        {
            if (button->GetId() > DCToolBar::ChevronId)
                labels.push_back(button->GetText());
        }
        return labels;
    }

    Texts ChevronEntries()
    {
        Texts entries;
        for (const wxMenuItem* item : Bar().FillChevronMenu().GetMenuItems())
        {
            entries.push_back(item->GetItemLabelText() + (item->IsEnabled() ? "" : " (grey)") +
                              (item->IsSubMenu() ? " >" : ""));
        }
        return entries;
    }

    /// Returns when the menu has closed again.
    void OpenChevronMenu(const std::function<void()>& whileOpen)
    {
        bool done = false;
        Bar().FillChevronMenu().Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent&) {
            wxTheApp->CallAfter([&] {
                whileOpen();
                done = true;
            });
        });
        test::Click(Chevron());
        ASSERT_TRUE(test::WaitUntil([&] { return done; }));
    }
};

TEST_F(ProfilesToolBar, ANarrowWindowOffersTheCommandsUnderTheChevron)
{
    Open();
    const wxSize wide = Window().GetClientSize();
    const Texts all = ShownCommands();
    Select({SampleProfile::Newsprint});

    EXPECT_THAT(all, ElementsAre("Settings", "Import", "Export", "Paper Simulation", "Delete"));
    NarrowTo(ProfilesView::DeleteId);
    EXPECT_THAT(ShownCommands(), ElementsAre("Settings", "Import", "Paper Simulation", "Delete"))
        << "what changes the server stays: the export goes first";

    NarrowTo(ProfilesView::ExportId);
    EXPECT_THAT(ShownCommands(), ElementsAre("Settings", "Import"));
    EXPECT_TRUE(Window().GetScreenRect().Contains(Chevron().GetScreenRect()));
    test::Screenshot(&Window(), "profiles-narrow");

    test::ExpectMessage("delete the selected profile?", wxID_NO);
    OpenChevronMenu([] {
        test::real::PressKey(WXK_END);
        test::real::PressKey(WXK_RETURN);
    });
    EXPECT_TRUE(test::WaitUntil(test::DialogsAreDone));

    Select({SampleProfile::StandardRGB});
    NarrowTo(ProfilesView::ImportId);
    EXPECT_THAT(ChevronEntries(), IsSupersetOf({"Import >", "Paper Simulation (grey)", "Delete (grey)"}));

    test::Resize(Window(), wide);
    EXPECT_EQ(ShownCommands(), all);
    EXPECT_FALSE(Chevron().IsShown());
}

TEST_F(ProfilesToolBar, ThePageOutlivesALostConnectionWhileTheChevronsMenuIsOpen)
{
    Open();
    NarrowTo(ProfilesView::ExportId);
    const wxWeakRef<DCToolBar> bar(&Bar());
    OpenChevronMenu([&] {
        DropConnection();
        WaitForIdle();
        EXPECT_TRUE(bar);
        test::real::PressKey(WXK_ESCAPE);
    });
}

} // namespace
