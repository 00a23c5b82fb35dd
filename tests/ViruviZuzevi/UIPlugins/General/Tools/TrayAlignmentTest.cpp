#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentDlg.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentSettingDlg.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayRules.h"
#include "controls/TimerMessageBox.h"
#include "support/Fixtures.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{

constexpr auto Question = "Do you want to apply changes to the adjusted values?";
constexpr auto Verify = "Print Verification Page";

class TrayAlignment : public test::AppTest
{
protected:
    /// Opens the dialog from the Tools page; `script` has to end it.
    void Align(const std::function<void()>& script)
    {
        test::ExpectDialog<TrayAlignmentDlg>([&](TrayAlignmentDlg& dialog) {
            m_dialog = &dialog;
            script();
        });
        test::Click(OpenPage("Tools"), "Tray Alignment");
        WaitForIdle();
    }

    void Press(const wxString& label) { test::Click(m_dialog, label); }
    bool Offers(const wxString& label) { return test::Find(m_dialog, label).IsEnabled(); }
    wxChoice& Trays() { return *test::FindAll<wxChoice>(m_dialog).at(0); }
    wxChoice& Papers() { return *test::FindAll<wxChoice>(m_dialog).at(1); }
    wxCheckBox& Duplex() { return test::Find<wxCheckBox>(m_dialog); }
    wxTextCtrl& Field(size_t index) { return *test::FindAll<wxTextCtrl>(m_dialog).at(index); }

    wxString Fields()
    {
        wxArrayString texts;
        for (const wxTextCtrl* field : test::FindAll<wxTextCtrl>(m_dialog))
            texts.push_back(field->GetValue());
        return wxJoin(texts, ' ');
    }

    stTrayInfo Stored(const wxString& tray)
    {
        return FindTray(&Server().Get<ToolsnUtilitiesManager>(), tray).value();
    }

    void AwaitNotice(const char* text)
    {
        EXPECT_TRUE(test::WaitUntil([&] {
            return std::ranges::any_of(wxTopLevelWindows, [&](wxWindow* window) {
                return dynamic_cast<TimerMessageBox*>(window) &&
                       test::TextOf(window).find(text) != std::string::npos;
            });
        }));
    }

    wxWeakRef<wxDialog> m_dialog;
};

TEST_F(TrayAlignment, ValuesAreCheckedAppliedAndKeptOverARestart)
{
    Connect(SampleServer::Monochrome);
    const time_t start = std::time(nullptr);
    Align([&] {
        test::Choose(Trays(), "Tray 2");
        test::Choose(Papers(), "A3");
        EXPECT_THAT(test::TextOf(m_dialog), HasSubstr("Never\n"));
        test::Click(Duplex());
        test::Click(Duplex());
        test::Screenshot(m_dialog, "tray-alignment");
        Press("Continue");
        EXPECT_EQ(Server().Jobs().at(0).page, "TrayAlignmentPage");
        EXPECT_EQ(Server().Jobs().at(0).details, *ParseJson(R"({"tray": "TRAY_2", "paper": "SIZE_A3",
            "duplex": true, "values": [25, 25, 25, 25, 25, 25]})"));
        EXPECT_FALSE(Offers("Apply") || Offers("Reset"));

        test::Type(Field(0), "99");
        test::Type(Field(1), "7");
        test::Type(Field(4), "");
        test::ExpectMessage("The value must be between 0 and 50.");
        Press("Apply");
        EXPECT_EQ(Fields(), "25 7 25 25 25 25");
        EXPECT_EQ(Stored("Tray 2").lastAlignment, stTrayInfo::NeverAligned);

        size_t field = 0;
        for (const char* value : {"0", "50", "12", "31", "8", "27"})
            test::Type(Field(field++), value);
        test::Screenshot(m_dialog, "tray-alignment-settings");
        test::ExpectMessage(Question, wxID_YES);
        Press(Verify);
        AwaitNotice("Tray Alignment confirmation page was sent to printer.");
        EXPECT_EQ(Server().Jobs().at(1).page, "TrayConfirmationPage");
        EXPECT_EQ(Server().Jobs().at(1).details["values"], *ParseJson("[0, 50, 12, 31, 8, 27]"));
        Press("Close");
    });
    EXPECT_FALSE(m_dialog);

    Restart();
    Connect(SampleServer::Monochrome);
    Align([&] {
        test::Choose(Trays(), "Tray 2");
        const time_t aligned = Stored("Tray 2").lastAlignment;
        EXPECT_GE(aligned, start);
        EXPECT_THAT(test::TextOf(m_dialog),
                    AllOf(HasSubstr(FormatTimeStamp(aligned, 0).utf8_string()), Not(HasSubstr("Never"))));
        Press("Continue");
        EXPECT_EQ(Fields(), "0 50 12 31 8 27");
        Press("Close");
    });
}

TEST_F(TrayAlignment, DuplexFollowsTheTrayThePaperAndTheServer)
{
    Connect();
    Align([&] {
        const auto state = [&] { return std::pair(Duplex().IsEnabled(), Duplex().GetValue()); };
        EXPECT_EQ(Papers().GetStringSelection(), "Letter");
        EXPECT_EQ(state(), std::pair(true, true));
        test::Choose(Trays(), "Tray 2");
        test::Choose(Papers(), "11 x 17");
        EXPECT_EQ(state(), std::pair(false, false));
        Server().SetCapability("DuplexTrayAlignment", false);
        test::Choose(Papers(), "A4");
        EXPECT_EQ(state(), std::pair(false, true));
        test::Choose(Trays(), "Bypass");
        EXPECT_EQ(Papers().GetStringSelection(), "A3");
        EXPECT_EQ(state(), std::pair(false, false));

        Server().SetCapability("TrayAlignmentTestPage", false);
        Press("Continue");
        EXPECT_TRUE(Field(2).IsEnabled());
        EXPECT_FALSE(Field(3).IsEnabled() || Offers(Verify));
        test::Screenshot(m_dialog, "tray-alignment-one-side");
        Press("Previous");
        Press("Cancel");
    });
}

TEST_F(TrayAlignment, FinerServersTakeThreeDigitsAndPreviousDropsWhatWasTyped)
{
    Connect();
    Align([&] {
        Press("Continue");
        test::real::Focus(Field(0));
        Field(0).Clear();
        test::real::Type("-1e0.09");
        EXPECT_EQ(Fields(), "100 53 50 46 51 55");
        Press("Apply");
        EXPECT_EQ(Stored("Tray 1").values[0], 100);

        Press("Reset");
        EXPECT_EQ(Fields(), "50 50 50 50 50 50");
        EXPECT_TRUE(Offers("Apply") && !Offers("Reset"));
        Press("Previous");
        Press("Continue");
        EXPECT_EQ(Fields(), "100 53 50 46 51 55");
        EXPECT_EQ(Server().Jobs().size(), 2U);
        Press("Close");
    });
}

TEST_F(TrayAlignment, RefusalsAreReportedAndRefusedValuesStayPending)
{
    Connect().GetFaults().Refuse("Print");
    Align([&] {
        test::ExpectMessage("Failed to print alignment page!");
        Press("Continue");
        Press(Verify);
        AwaitNotice("Failed to print Tray Alignment confirmation page!");

        test::Type(Field(0), "12");
        Server().GetFaults().RefuseNextChange();
        test::ExpectMessage(Question, wxID_YES);
        test::ExpectMessage("did not accept the adjusted values");
        m_dialog->Close();
        EXPECT_TRUE(m_dialog->IsModal() && Offers("Apply"));
        EXPECT_EQ(Stored("Tray 1").values[0], 48);

        test::ExpectMessage(Question, wxID_YES);
        test::ExpectMessage("must be re-processed");
        test::PressKey(Field(0), WXK_ESCAPE);
    });
    EXPECT_EQ(Stored("Tray 1").values[0], 12);
}

TEST_F(TrayAlignment, ValuesNeverGoToAnEarlierTray)
{
    Connect();
    Align([&] {
        Press("Continue");
        Press("Previous");
        Server().SetCapability("TrayAlignment", false);
        test::Choose(Trays(), "Tray 2");
        Press("Continue");
        test::Type(Field(0), "12");
        EXPECT_FALSE(Offers("Apply") || Offers("Reset") || Offers(Verify));
        Press("Close");
    });
    EXPECT_EQ(Server().Jobs().size(), 1U);

    // Without a list from the start there is nothing to continue with.
    Align([&] {
        Press("Continue");
        EXPECT_TRUE(Trays().IsEmpty());
        EXPECT_THAT(test::TextOf(m_dialog), Not(HasSubstr("2006")));
        m_dialog->Close();
    });
}

TEST_F(TrayAlignment, ADisconnectionUnderTheRangeMessageSendsNothingAndEndsTheDialog)
{
    Connect();
    Align([&] {
        EXPECT_EQ(RunCommand("AlignTray"), 0); // one at a time
        Press("Continue");
        Server().GetFaults().TakeChangeLog();
        test::Type(Field(0), "999");
        test::ExpectMessage("between 0 and 100.", wxID_OK, [&] { DropConnection(); });
        Press("Apply");
    });
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), IsEmpty());
    EXPECT_TRUE(
        test::WaitUntil([&] { return !m_dialog && Server().State() == DataSourceState::Disconnected; }));

    Connect();
    Align([&] { Press("Cancel"); });
}

TEST(TrayRules, AFieldCountsAsTheNumberThatItBeginsWith)
{
    const std::tuple<const char*, long, bool> cases[] = {{"", 0, false},     {"050", 50, true},
                                                         {"51", 51, false},  {"-3", -3, false},
                                                         {"12ab", 12, true}, {"ab", 0, true}};
    for (const auto& [text, number, valid] : cases)
    {
        EXPECT_EQ(AlignmentNumber(text), number) << text;
        EXPECT_EQ(IsValidAlignment(text, 50), valid) << text;
    }
}

TEST(TrayRules, OfTwoPapersWithOneNameTheLastGivesTheKeyAndTheFirstTheDuplexFlag)
{
    stTrayInfo tray;
    tray.duplex = true;
    tray.media = {{"first", "A4", false}, {"last", "A4", true}};
    EXPECT_THAT((std::array{PaperKey(tray, "A4"), PaperKey(tray, "a4")}), ElementsAre("last", ""));
    EXPECT_FALSE(CanPrintDuplex(tray, "A4"));
    EXPECT_TRUE(CanPrintDuplex(tray, "unlisted"));
}

TEST(TrayRules, TimesBefore1991MeanNever)
{
    const time_t newYear = wxDateTime(1, wxDateTime::Jan, 1991).GetTicks();
    const wxString never = FormatTimeStamp(stTrayInfo::NeverAligned, 0);
    EXPECT_EQ(FormatTimeStamp(0, 0), never);
    EXPECT_EQ(FormatTimeStamp(newYear - 1, 0), never);
    EXPECT_NE(FormatTimeStamp(newYear, 0), never);
}

} // namespace
