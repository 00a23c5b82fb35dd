/*
 * Runs a flow again and again, with the server refusing a later change each time, and checks that
 * the operator hears of each refusal, or of none if the flow is silent by design. A
 * ScriptedOperator answers the flow's dialogs and collects their messages during one step. The
 * table ends at the first step at which nothing was refused.
 */
#include "support/FaultTable.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace
{

/// More steps than any flow has: one that keeps asking is retrying a refused change for ever.
constexpr int MostSteps = 200;

wxString TextOf(const wxMessageDialogBase& box)
{
    return box.GetExtendedMessage().empty() ? box.GetMessage()
                                            : box.GetMessage() + "\n\n" + box.GetExtendedMessage();
}

std::string Listed(const std::vector<wxString>& texts)
{
    std::string list;
    for (const wxString& text : texts)
        list += "\n  \"" + text.utf8_string() + '"';
    return list.empty() ? " none" : list;
}

} // namespace

namespace test
{

ScriptedOperator::ScriptedOperator(Script script) : m_script(std::move(script))
{
    // The toolkit asks the hook registered last first, so this one comes before those already
    // there, and wxID_NONE passes a dialog on to them.
    Register();
}

ScriptedOperator::~ScriptedOperator()
{
    Unregister();
}

int ScriptedOperator::Enter(wxDialog* dialog)
{
    const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
    if (box)
    {
        m_messages.push_back(TextOf(*box));
        // An error box always counts as a complaint. A warning with just OK counts too, but one
        // with Yes and No or with Cancel doesn't.
        const long style = box->GetMessageDialogStyle();
        // A warning that asks is a question, not news of a failure.
        if (style & wxICON_ERROR || (style & wxICON_WARNING && !(style & (wxYES_NO | wxCANCEL))))
            m_complaints.push_back(TextOf(*box));
    }
    if (dynamic_cast<wxFileDialog*>(dialog))
        return wxID_NONE; // it takes its paths from the test's expectations
    if (m_script)
    {
        if (const std::optional<int> answer = m_script(*dialog))
            return *answer;
    }
    if (box)
        return box->GetMessageDialogStyle() & wxYES ? wxID_YES : wxID_OK;
    // Once something has gone wrong, other dialogs are cancelled, so that a flow can leave a
    // dialog that stays open after a refusal.
    return WasTold() ? wxID_CANCEL : wxID_OK;
}

void RunFaultTable(Faults& faults, Refusal refusal, const FaultFlow& flow)
{
    // A flow with three changes has them refused in turn at steps 0, 1 and 2. Step 3 lies past the
    // end of the log, so the run is complete and must have stayed quiet.
    for (int step = 0; step < MostSteps; ++step)
    {
        if (flow.setUp)
            flow.setUp();
        ScriptedOperator user(flow.answers);
        // Throws away what the set-up has logged, so that the indices count the flow's own changes
        // only.
        faults.TakeChangeLog();
        refusal == Refusal::ForGood ? faults.RefuseAllChanges(step) : faults.RefuseNextChange(step);
        flow.run();
        const bool toldInPlace = flow.toldInPlace && flow.toldInPlace();
        FaultCase run;
        run.step = step;
        run.refusal = refusal;
        run.changes = faults.TakeChangeLog();
        run.user = &user;
        // Lifted before the check, which may then use the server without refusals.
        faults.Clear();
        if (step < std::ssize(run.changes))
            run.change = run.changes[step];
        SCOPED_TRACE(run.Refused() ? "refused: " + run.change : "nothing refused");
        if (flow.check)
            flow.check(run);

        if (!run.Refused())
        {
            EXPECT_GT(step, 0) << "The flow asked the server for no change.";
            EXPECT_FALSE(user.WasTold() || toldInPlace)
                << "With nothing refused, the operator was told:" << Listed(user.Complaints());
            return;
        }
        if (flow.silent)
            EXPECT_FALSE(user.WasTold() || toldInPlace)
                << "The server refused " << run.change << ", silently by design, and the operator was told:"
                << Listed(user.Complaints());
        else
            EXPECT_TRUE(user.WasTold() || toldInPlace) << "The server refused " << run.change
                                        << " and the operator was told nothing. Messages:" << Listed(user.Messages());
        // Stops at the first step that fails, as later ones would mostly repeat its message.
        if (testing::Test::HasFailure())
            return;
    }
    ADD_FAILURE() << "The flow asked for more than " << MostSteps << " changes.";
}

std::string NameOf(Refusal refusal)
{
    return refusal == Refusal::ForGood ? "CutOff" : "Refused";
}

} // namespace test
