/*
 * Checks a choice, a text field and a combo box on a small page. The choice and the combo box
 * offer their selected text as a tooltip once that is turned on, the field selects its content on
 * entry and reports being left, and the combo box treats Return by whether its list is open. The
 * fixture shows the page first; each test then adds its controls and, where it listens for events,
 * binds its handlers to the page, which the command events reach from the child.
 */
#include "controls/CustomCNTextCtrl.h"
#include "controls/CustomChoiceBox.h"
#include "controls/CustomComboBox.h"
#include "support/Fixtures.h"

using testing::ElementsAre;

namespace
{

class ChoiceAndText : public test::GuiTest
{
protected:
    // The member initialisers below run before this body, so the page exists by the time it is
    // shown.
    ChoiceAndText() { ShowAlone(m_page, {320, 120}); }

    wxPanel* m_page = new wxPanel(&Frame());
    const wxString m_longEntry = "Coated paper with a name that is far too long";
};

} // namespace

TEST_F(ChoiceAndText, AChoiceShowsItsSelectionAsItsTooltipOnceAskedTo)
{
    auto* choice = new CustomChoiceBox(m_page);
    choice->Append(m_longEntry);
    test::Choose(*choice, m_longEntry);
    test::Pump();
    EXPECT_EQ(choice->GetToolTipText(), "");

    choice->EnableTooltip(true);
    test::real::MoveTo(*choice, {10, 10});
    EXPECT_EQ(choice->GetToolTipText(), m_longEntry);

    // Clearing the selection leaves the last tooltip in place.
    choice->SetSelection(wxNOT_FOUND);
    test::Pump();
    EXPECT_EQ(choice->GetToolTipText(), m_longEntry);
}

TEST_F(ChoiceAndText, AFieldSelectsItsTextOnEntryAndReportsBeingLeft)
{
    auto* first = new CustomCNTextCtrl(m_page, 11, {10, 10});
    auto* second = new CustomCNTextCtrl(m_page, 12, {10, 60});
    second->ChangeValue("45");
    test::real::Focus(*first);
    std::vector<int> left;
    m_page->Bind(wxEVT_CNTEXTCTRLKILLFOCUS, [&](wxCommandEvent& event) { left.push_back(event.GetId()); });

    test::real::PressKey(WXK_TAB);
    // The window system delivers focus changes in its own time, so this waits for the event.
    ASSERT_TRUE(test::WaitUntil([&] { return !left.empty(); }));
    EXPECT_THAT(left, ElementsAre(11));
    EXPECT_EQ(second->GetStringSelection(), "45");
    // The handler writes to a local vector. The page goes while that still exists, as the second
    // field may yet report that it loses the focus.
    m_page->Destroy();
}

TEST_F(ChoiceAndText, ReturnChoosesInAnOpenComboBoxAndConfirmsInAClosedOne)
{
    auto* combo = new CustomComboBox;
    combo->CreateControl(m_page, wxID_ANY, {10, 10}, {160, -1});
    combo->Append("Plain");
    combo->Append(m_longEntry);
    combo->SetSelection(0);
    combo->EnableTooltip(true);
    std::vector<wxString> events;
    m_page->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent& event) { events.push_back(event.GetString()); });
    m_page->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { events.emplace_back("OK"); }, wxID_OK);

    test::real::Focus(*combo);
    combo->Popup();
    test::WaitUntilDrawn(combo->GetPopupWindow());
    test::Screenshot(m_page, "combo-box-open");
    // Down moves from the first entry to the long one, and Return then takes it and closes the
    // list.
    test::real::PressKey(WXK_DOWN);
    test::real::PressKey(WXK_RETURN);
    ASSERT_TRUE(test::WaitUntil([&] { return !combo->IsPopupShown() && !events.empty(); }));
    // The choice may be reported more than once. What matters is that this Return did not also
    // press OK.
    EXPECT_THAT(events, testing::Each(m_longEntry));

    // With the list closed, Return becomes a click on the page's OK button.
    test::PressKey(*combo, WXK_RETURN);
    test::Pump();
    EXPECT_EQ(events.back(), "OK");
    test::SendMouse(*combo, wxEVT_MOTION, {5, 5});
    EXPECT_EQ(combo->GetToolTipText(), m_longEntry);
    test::WaitUntilDrawn(combo);
    test::Screenshot(m_page, "combo-box");
}
