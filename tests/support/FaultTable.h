#pragma once

#include "server/Faults.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The fault table: a work flow that changes the server is run once for each change it asks for, with that
/// change refused, once or for good. Each refusal must reach the operator in words, and the page must then show
/// what the server holds.
namespace test
{

/// Answers every modal dialog without showing it, and keeps the error and warning boxes it was shown.
/// Registered for its lifetime, it comes before the dialogs that the test expects (support/Dialogs.h).
class ScriptedOperator : public wxModalDialogHook
{
public:
    /// Gives a dialog's answer: nothing for the usual one, wxID_NONE to let the dialog run as the test
    /// expects it (support/Dialogs.h). The usual answer to a message box is Yes, or OK, and to another dialog
    /// OK, or Cancel once the operator has been told of an error. File dialogs are always left to the test's
    /// expectations.
    using Script = std::function<std::optional<int>(wxDialog&)>;

    explicit ScriptedOperator(Script script = {});
    ~ScriptedOperator() override;
    ScriptedOperator(const ScriptedOperator&) = delete;
    ScriptedOperator& operator=(const ScriptedOperator&) = delete;

    /// The texts of the error boxes, and of the warnings that ask nothing, in order.
    const std::vector<wxString>& Complaints() const { return m_complaints; }
    bool WasTold() const { return !m_complaints.empty(); }
    /// The texts of every message box.
    const std::vector<wxString>& Messages() const { return m_messages; }

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

    Script m_script;
    std::vector<wxString> m_complaints;
    std::vector<wxString> m_messages;
};

enum class Refusal
{
    Once,   ///< the server refuses one change and takes the next
    ForGood ///< the line goes dead at that change
};

/// One run of a flow in the table.
struct FaultCase
{
    int step = 0;       ///< the change refused, counting from 0
    Refusal refusal = Refusal::Once;
    std::string change; ///< its name, empty on the last run, in which the flow asks for fewer changes
    std::vector<std::string> changes; ///< every change the flow asked for
    const ScriptedOperator* user = nullptr;

    bool Refused() const { return !change.empty(); }
};

/// A work flow that changes the server.
struct FaultFlow
{
    /// Before each run: the state the flow starts from. Changes made here are not counted.
    std::function<void()> setUp = {};
    /// What the operator does. The flow has ended when it returns.
    std::function<void()> run = {};
    /// For a flow that tells of a refusal in its own window rather than in a box: whether this run did.
    std::function<bool()> toldInPlace = {};
    /// How the operator answers the dialogs.
    ScriptedOperator::Script answers = {};
    /// Silent by design: the product wants this refusal unspoken, so a refused run must tell the operator
    /// nothing, and `check` must show that the rows went back to what the server holds.
    bool silent = false;
    /// After each run: that the page shows what the server holds, and what else the test holds true.
    std::function<void(const FaultCase&)> check = {};
};

/// Runs `flow` with its first change refused, then its second and so on, until it asks for fewer; that last
/// run, with nothing refused, must tell the operator of no error. Fails the test whenever a change was refused
/// and the operator was told nothing (or, for a silent flow, was told something), or when the flow asked for no
/// change at all.
void RunFaultTable(Faults& faults, Refusal refusal, const FaultFlow& flow);

/// For the names of parameterised tests.
std::string NameOf(Refusal refusal);

} // namespace test
