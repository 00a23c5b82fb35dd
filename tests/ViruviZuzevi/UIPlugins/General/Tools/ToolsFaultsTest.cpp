// The tray alignment's prints and values, each refused in turn: the operator is told, and a refused value is
// not stored.

#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentDlg.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayRules.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

namespace
{

constexpr auto Question = "Do you want to apply changes to the adjusted values?";

class ToolsFaults : public test::AppTest, public testing::WithParamInterface<test::Refusal>
{
protected:
    /// Lets the alignment dialog run, and leaves values unapplied when asked on closing.
    static std::optional<int> Answer(wxDialog& dialog)
    {
        const auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog);
        if (!box)
            return wxID_NONE;
        return box->GetMessage() == Question ? std::optional(wxID_NO) : std::nullopt;
    }

    stTrayInfo Stored() { return FindTray(&Server().Get<ToolsnUtilitiesManager>(), "Tray 1").value(); }
};

TEST_P(ToolsFaults, TheAlignmentPageIsPrintedAndTheValuesApplied)
{
    Connect();
    const stTrayInfo original = Stored();
    const std::string paper = original.media.empty() ? "" : original.media.front().key.utf8_string();
    test::RunFaultTable(
        Server().GetFaults(), GetParam(),
        {.setUp = [&] { ASSERT_TRUE(Server().Get<ToolsnUtilitiesManager>().SetAlignmentValues(original, paper)); },
         .run =
             [&] {
                 test::ExpectDialog<TrayAlignmentDlg>([&](TrayAlignmentDlg& dialog) {
                     test::Click(&dialog, "Continue");
                     test::Type(*test::FindAll<wxTextCtrl>(&dialog).at(0), "12");
                     test::Click(&dialog, "Apply");
                     test::Click(&dialog, "Close");
                 });
                 test::Click(OpenPage("Tools"), "Tray Alignment");
                 WaitForIdle();
             },
         .answers = Answer,
         .check =
             [&](const test::FaultCase& run) {
                 const bool valuesRefused = run.Refused() && (run.refusal == test::Refusal::ForGood ||
                                                              run.change != "Print");
                 EXPECT_EQ(Stored().values[0] == 12, !valuesRefused);
             }});
}

INSTANTIATE_TEST_SUITE_P(, ToolsFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
