// The General pages' changes, each refused in turn: the operator is told, and the server keeps what it had.

#include "UIPlugins/General/GeneralMainView.h"
#include "controls/DCToolButton.h"
#include "server/GeneralState.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

namespace
{

/// Lets every dialog but a message box run as the test expects it.
std::optional<int> RunDialogs(wxDialog& dialog)
{
    // No answer is given for a message box, so the message that tells the operator of a refusal is
    // not swallowed here.
    if (dynamic_cast<wxMessageDialogBase*>(&dialog))
        return std::nullopt;
    return wxID_NONE;
}

class GeneralFaults : public test::AppTest, public testing::WithParamInterface<test::Refusal>
{
protected:
    // Written by the run step and read by the check step. It is a member so that both lambdas
    // reach the same flag through this.
    bool m_printed = false;
};

TEST_P(GeneralFaults, ConfigureMarksTheSetupComplete)
{
    HalvoServer& server = Server(SampleServer::Color);
    Connect();
    // Reads the stored Setup document and not the page, so the check sees what the server kept.
    const auto complete = [&] { return server.Data().Get(GeneralDocument::Setup)["Complete"].asBool(); };
    // The flag starts from false, so a true in the check can only come from the run. A refused run
    // must leave false and an accepted one true.
    test::RunFaultTable(server.GetFaults(), GetParam(),
                        {.setUp = [&] { SetSetupComplete(server, false); },
                         .run =
                             [&] {
                                 test::ExpectDialog([](wxDialog& dialog) {
                                     test::Click(&dialog, "The initial setup is complete");
                                     test::Click(&dialog, "OK");
                                     // An accepted OK has already ended the modal loop. After a
                                     // refusal the dialog is still up, and the click on Configure
                                     // would not return until Cancel closes it.
                                     if (dialog.IsModal())
                                         test::Click(&dialog, "Cancel");
                                 });
                                 test::Click(&test::Find<GeneralMainView>(&Window()), "Configure");
                                 WaitForIdle();
                             },
                         .answers = RunDialogs,
                         .check = [&](const test::FaultCase& run) { EXPECT_EQ(complete(), !run.Refused()); }});
}

TEST_P(GeneralFaults, TheServerConfigurationIsPrinted)
{
    Connect(SampleServer::Monochrome);
    OpenPage("Server Configuration");
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.run =
                             [&] {
                                 // Growth is measured from here, so jobs already listed do not
                                 // pass for a new one.
                                 const size_t jobs = Server().Jobs().size();
                                 test::Click(test::Find<DCToolButton>(&Window(), "Print"));
                                 WaitForIdle();
                                 m_printed = Server().Jobs().size() > jobs;
                             },
                         .answers = RunDialogs,
                         .check = [&](const test::FaultCase& run) { EXPECT_EQ(m_printed, !run.Refused()); }});
}

// Two parameters and two tests make four runs, told apart by the name of the refusal.
INSTANTIATE_TEST_SUITE_P(, GeneralFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
