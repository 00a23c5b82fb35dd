/*
 * Tests the find dialog without a real colour list: a scripted walk decides whether each search
 * hits and writes down every call it gets. The dialog is shown without a modal loop, so the tests
 * type and click directly and compare its whole visible state as one short string after each step.
 * The recorded calls then show when the dialog starts a new search and when it only changes
 * direction.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

#include <deque>

using testing::ElementsAre;

namespace
{

/// Answers each walk with the next of its scripted hits, and records what it was asked.
class ScriptedWalk : public ColorFindWalk
{
public:
    std::deque<bool> hits;
    // Holds -1, -1 until the first hit and is not touched by a miss, so the dialog can still ask
    // for the last place found.
    std::pair<int, int> lastHit{-1, -1};
    std::vector<std::string> calls;

    bool FindNextColor(const wxString& text) override { return Walk("next " + text); }
    bool FindPreviousColor(const wxString& text) override { return Walk("previous " + text); }
    void GetColorAndSwatchIndex(int& group, int& swatch) const override
    {
        group = lastHit.first;
        swatch = lastHit.second;
    }
    void StartNewColorSearch() override { calls.push_back("new search"); }
    void ResetFindStartIndex() override { calls.push_back("restart"); }

private:
    bool Walk(const wxString& call)
    {
        calls.push_back(call.utf8_string());
        // Once the script is used up, every further walk is a miss.
        const bool hit = !hits.empty() && hits.front();
        if (!hits.empty())
            hits.pop_front();
        if (hit)
            lastHit = {1, 2};
        return hit;
    }
};

class FindDialog : public test::GuiTest
{
protected:
    FindDialog() : m_dialog(new SpotColorsFindDlg(&Frame(), &m_walk, DialogId::Level1, "Find"))
    {
        m_dialog->Show();
        test::WaitUntilDrawn(m_dialog);
    }
    // A wx top-level window is ended with Destroy and not with delete, which is why m_dialog is a
    // plain pointer.
    ~FindDialog() override { m_dialog->Destroy(); }

    wxButton& Next() { return test::Find<wxButton>(m_dialog, "Next"); }
    wxButton& Previous() { return *static_cast<wxButton*>(m_dialog->FindWindow(216)); }
    wxTextCtrl& Field() { return test::Find<wxTextCtrl>(m_dialog); }

    /// Next, Previous, the default button and the status line, as "next previous default: status".
    std::string State()
    {
        const auto* byDefault = m_dialog->GetDefaultItem();
        wxString status;
        for (wxStaticText* text : test::FindAll<wxStaticText>(m_dialog))
        {
            // The status is recognised as the text that is not the "Find:" label. Buttons show as
            // a letter when enabled and as a dash when not, so "- P Previous: Reached end of
            // list." means that only Previous can be pressed and is also the default.
            if (text->GetLabel() != "Find:")
                status = text->GetLabel();
        }
        return wxString::Format(
                   "%s %s %s: %s", Next().IsEnabled() ? "N" : "-", Previous().IsEnabled() ? "P" : "-",
                   byDefault ? static_cast<const wxButton*>(byDefault)->GetLabel() : "none", status)
            .utf8_string();
    }

    ScriptedWalk m_walk;
    SpotColorsFindDlg* m_dialog;
};

TEST_F(FindDialog, TheButtonsAndTheStatusFollowTheWalk)
{
    EXPECT_EQ(State(), "- - Cancel: ");
    test::Type(Field(), "Re");
    EXPECT_EQ(State(), "N P Next: ");
    test::Type(Field(), "Red");
    test::Type(Field(), "");
    // Emptying the field disables both buttons, but the default stays at Next and does not return
    // to Cancel.
    EXPECT_EQ(State(), "- - Next: ");
    test::Type(Field(), "Red");
    EXPECT_THAT(m_walk.calls, testing::Contains("new search"));
    // Drops the calls made by typing, so that the list at the end holds only what the clicks
    // caused.
    m_walk.calls.clear();

    // Three answers serve the clicks on Next and two those on Previous. The last click on Next
    // finds the script empty and misses.
    m_walk.hits = {true, true, false, true, false};
    test::Click(Next());
    EXPECT_EQ(State(), "N P Next: ");
    test::Click(Next());
    test::Click(Next());
    // Running off one end disables that direction and makes the other button the default; the next
    // hit enables both again.
    EXPECT_EQ(State(), "- P Previous: Reached end of list.");
    test::Screenshot(m_dialog, "spot-find-end");
    test::Click(Previous());
    EXPECT_EQ(State(), "N P Next: ");
    test::Click(Previous());
    EXPECT_EQ(State(), "N - Next: Reached beginning of list.");
    test::Click(Next());

    // Each change of direction starts again from the selected group; each new text starts a new search.
    EXPECT_THAT(m_walk.calls, ElementsAre("next Red", "next Red", "next Red", "restart", "previous Red",
                                          "previous Red", "restart", "next Red"));
}

TEST_F(FindDialog, ATextFoundNowhereIsQuotedInTheStatusAndShortenedToFit)
{
    const wxString text = wxString('x', 120) + "end";
    test::Type(Field(), text);
    // No hits are scripted, so the very first walk misses. That reads as "not found" with both
    // buttons disabled, not as the end of the list.
    test::Click(Next());
    const std::string state = State();
    EXPECT_THAT(state, testing::StartsWith("- - Next: \"xxx"));
    EXPECT_THAT(state, testing::EndsWith("....end\" was not found."));
    // The status keeps the beginning and the end of the 123 letters and leaves out the middle, so
    // the whole state is shorter than the text alone.
    EXPECT_LT(state.size(), text.size());
    test::Screenshot(m_dialog, "spot-find-not-found");

    test::Type(Field(), "y");
    EXPECT_EQ(State(), "N P Next: ");
}

} // namespace
