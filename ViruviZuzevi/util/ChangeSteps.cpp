#include "util/ChangeSteps.h"

#include "util/Modal.h"

#include <wx/intl.h>

namespace
{

wxString Joined(const std::vector<wxString>& names)
{
    wxString text;
    for (const wxString& name : names)
        text << (text.empty() ? "" : ", ") << name;
    return text;
}

} // namespace

ChangeSteps& ChangeSteps::Then(const wxString& what, const std::function<StepAnswer()>& change)
{
    if (!AllMade())
    {
        m_skipped.push_back(what);
        return *this;
    }
    if (const StepAnswer answer = change(); answer.made)
        m_made.push_back(what);
    else
    {
        m_refused = what;
        m_reason = answer.reason;
    }
    return *this;
}

wxString ChangeSteps::Explanation() const
{
    if (AllMade())
        return {};
    wxString text = wxString::Format(_("The server did not save %s."), m_refused);
    if (!m_reason.empty())
        text << ' ' << m_reason;
    if (!m_made.empty())
        text << "\n\n" << wxString::Format(_("Saved before it: %s."), Joined(m_made));
    if (!m_skipped.empty())
        text << (m_made.empty() ? "\n\n" : "\n") << wxString::Format(_("Left as before: %s."), Joined(m_skipped));
    return text;
}

bool ChangeSteps::ReportRefusal(wxWindow* parent, const wxString& caption) const
{
    if (AllMade())
        return true;
    return ShowMessage(parent, Explanation(), caption, wxOK | wxICON_ERROR) != wxID_ABORT;
}
