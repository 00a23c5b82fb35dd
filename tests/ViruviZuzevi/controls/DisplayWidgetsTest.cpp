/*
 * Checks the section headers, link texts, widgets with tooltips, the timed message and the
 * progress dialog. The fixture supplies a page in the theme's background colour with a vertical
 * sizer; tests create widgets on it, place them with Add and call ShowAlone when the page has to
 * be seen. Commands from the widgets are caught on the page. The preferences are global, and the
 * tooltip test changes them while its widgets exist.
 */
#include "controls/CustomProgressDialog.h"
#include "controls/GAHeaderPanel.h"
#include "controls/LinkTexts.h"
#include "controls/TimerMessageBox.h"
#include "support/Fixtures.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

namespace
{

using testing::ElementsAre;

class DisplayWidgets : public test::GuiTest
{
protected:
    DisplayWidgets() : m_page(new wxPanel(&Frame()))
    {
        m_page->SetBackgroundColour(GetTheme().background);
        m_page->SetSizer(new wxBoxSizer(wxVERTICAL));
    }

    // A positive proportion also lets the widget fill the width, while 0 keeps its own size.
    // Giving the widget back lets a test create, place and name it in one statement.
    template <class Widget>
    Widget& Add(Widget* widget, int proportion = 0)
    {
        m_page->GetSizer()->Add(widget, proportion, wxALL | (proportion > 0 ? wxEXPAND : 0), 8);
        return *widget;
    }

    wxPanel* m_page;
};

TEST_F(DisplayWidgets, OnlyAClickableHeadersTitleReportsClicks)
{
    auto& plain = Add(new GAHeaderPanel(m_page, 11, GAHeaderPanel::Trapping, "Trap Width"), 1);
    auto& clickable = Add(new GAHeaderPanel(m_page, 12, GAHeaderPanel::Clickable, "Sheet 1"), 1);
    m_page->GetSizer()->Add(new GABottomBar(m_page, wxID_ANY), wxSizerFlags().Expand());
    std::vector<int> clicks;
    m_page->Bind(wxEVT_UPDATE_CHECKBOX, [&](wxCommandEvent& event) { clicks.push_back(event.GetInt()); });

    // This release has no press before it and must not count, which the single entry at the end
    // confirms.
    test::SendMouse(clickable, wxEVT_LEFT_UP, {40, 12});
    ShowAlone(m_page, {420, 260});
    test::WaitUntilDrawn(&clickable);
    test::Screenshot(m_page, "section-headers");
    test::ClickAt(plain, {20, 12});
    // 27 is just before the title, 28 is its first pixel, 300 is past its end and y 40 is below
    // it. One of the four may report, with the header's id.
    for (const wxPoint point : {wxPoint(27, 12), wxPoint(28, 12), wxPoint(300, 12), wxPoint(40, 40)})
        test::ClickAt(clickable, point);
    EXPECT_THAT(clicks, ElementsAre(12));
}

TEST_F(DisplayWidgets, RealClicksFollowTheLinks)
{
    auto& link = Add(new CustomLinkText(m_page, wxID_ANY, "Support", "https://support.example/a b;c"));
    // With an empty address the text itself is opened.
    auto& bare = Add(new CustomLinkText(m_page, wxID_ANY, "www.halvo.example", {}));
    auto& command = Add(new CustomStaticText(m_page, 77, "Learn more"));
    int commandId = 0;
    m_page->Bind(wxEVT_CUSTOMSTATICTEXT, [&](wxCommandEvent& event) { commandId = event.GetId(); });
    ShowAlone(m_page, {300, 140});

    test::real::MoveTo(link, {5, 5});
    EXPECT_TRUE(test::WaitUntil([&] { return link.GetForegroundColour() == GetTheme().alertText; }));
    test::Screenshot(m_page, "link-texts");
    // Going on to the next text also takes the pointer off the first link, so by the end that one
    // must have its normal colour back.
    for (wxWindow* text : std::initializer_list<wxWindow*>{&link, &bare, &command})
        test::real::Click(*text, {5, 5});

    EXPECT_TRUE(test::WaitUntil([&] { return commandId == 77; }));
    EXPECT_THAT(test::OpenedUrls(), ElementsAre("https://support.example/a b;c", "www.halvo.example"));
    EXPECT_EQ(link.GetForegroundColour(), GetTheme().link);
    EXPECT_FALSE(link.GetCursor().IsOk());
}

TEST_F(DisplayWidgets, ToolTipsFollowThePreferenceAtTheNextMove)
{
    // The text is set once and the preference changes after that. The next mouse move has to read
    // the preference again and show or blank the text.
    const auto check = [](auto& widget) {
        widget.SetToolTipString("The whole name");
        for (const bool wanted : {true, false})
        {
            Preferences preferences = CurrentPreferences();
            preferences.showToolTips = wanted;
            PreferencesManager::GetInstance()->SetCurrentPreferences(preferences);
            test::SendMouse(widget, wxEVT_MOTION, {2, 2});
            EXPECT_EQ(widget.GetToolTipText(), wanted ? "The whole name" : "");
        }
    };
    check(Add(new CustomStaticToolTipText(m_page, wxID_ANY, "The wh...")));
    check(Add(new CustomWXStaticBitmap(m_page, wxID_ANY, GetBundleResource("help_16"))));
    check(Add(new CustomWXAnimationCtrl(m_page, wxID_ANY, wxNullAnimation)));
}

TEST_F(DisplayWidgets, TimedMessageFitsEachTextAndHidesItself)
{
    // In milliseconds, and long enough that the timer cannot be what hides the first message.
    constexpr int Hour = 3'600'000;
    auto* box = new TimerMessageBox(&Frame(), wxID_ANY, "Print Pages");
    box->Start("The configuration page has been sent to the server.", Hour);
    test::WaitUntilDrawn(box);
    test::Screenshot(box, "timed-message");
    const int wide = box->GetClientSize().x;
    test::Click(box, "OK");
    EXPECT_FALSE(box->IsShown());

    box->Start("Sent to the server.", Hour);
    // The same box is used again and must shrink to the shorter text, not just grow.
    EXPECT_TRUE(test::WaitUntil([&] { return box->GetClientSize().x < wide; }));
    // The new time replaces the hour still running, or the box would not hide. The timer needs the
    // event loop to fire, so the box is still shown right after the call.
    box->Start("Sent again.", 1);
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(test::WaitUntil([&] { return !box->IsShown(); }));
}

TEST_F(DisplayWidgets, ProgressDialogsCloseBoxOnlyCancels)
{
    auto* dialog = new CustomProgressDialog("Fonts", &Frame());
    dialog->Show();
    // Closing just records the wish to cancel. The window stays, and the running work can read the
    // flag and end at a point of its own.
    dialog->Close();
    EXPECT_TRUE(dialog->IsProgressCancelled());
    EXPECT_TRUE(dialog->IsShown());
}

} // namespace
