#pragma once

// A work flow that makes several changes on the server makes them through one of these: it stops at the first
// that is refused, and tells the operator which one it was and what had been saved before it.

#include <wx/string.h>
#include <wx/window.h>

#include <functional>
#include <utility>
#include <vector>

/// What a change of a flow answers: whether the server took it, and when not, why, where the operator can be
/// told more than that it was refused.
struct StepAnswer
{
    StepAnswer(bool made) : made(made) {}
    /// A refusal for that reason, a sentence.
    static StepAnswer RefusedBecause(wxString reason)
    {
        StepAnswer answer(false);
        answer.reason = std::move(reason);
        return answer;
    }

    bool made;
    wxString reason;
};

class ChangeSteps
{
public:
    /// Makes the change unless one before it was refused. `what` names it for the operator, as "the
    /// calibration"; `change` answers whether the server took it.
    ChangeSteps& Then(const wxString& what, const std::function<StepAnswer()>& change);

    bool AllMade() const { return m_refused.empty(); }
    /// What was refused; empty when nothing was.
    const wxString& Refused() const { return m_refused; }
    /// The changes that the server took, in order.
    const std::vector<wxString>& Made() const { return m_made; }
    /// Those that were not tried, after the refused one.
    const std::vector<wxString>& Skipped() const { return m_skipped; }

    /// The operator's words for the refusal: what was not saved and why, what was saved before it and what was
    /// left.
    wxString Explanation() const;
    /// Shows Explanation() in an error box if a change was refused. False when the server went while it was
    /// open.
    bool ReportRefusal(wxWindow* parent, const wxString& caption) const;

private:
    std::vector<wxString> m_made;
    std::vector<wxString> m_skipped;
    wxString m_refused;
    wxString m_reason;
};
