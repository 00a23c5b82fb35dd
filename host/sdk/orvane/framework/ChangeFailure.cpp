#include <orvane/framework/ChangeFailure.h>

#include <orvane/framework/PlainTexts.h>

#include <utility>

namespace
{
// Each change's own: a change on one thread neither clears nor replaces the reason of another's. A thread that
// makes a change for another hands its reason over with its answer.
thread_local ChangeFailure t_lastFailure = ChangeFailure::None;
} // namespace

void SetLastChangeFailure(ChangeFailure failure)
{
    t_lastFailure = failure;
}

ChangeFailure TakeLastChangeFailure()
{
    return std::exchange(t_lastFailure, ChangeFailure::None);
}

wxString ChangeFailureSentence(ChangeFailure failure)
{
    switch (failure)
    {
    case ChangeFailure::Busy:
        return EnglishText("The server is busy with another operator.");
    case ChangeFailure::DiskFull:
        return EnglishText("The server's disk is full.");
    case ChangeFailure::ReadOnly:
        return EnglishText("The server's file is read-only.");
    case ChangeFailure::None:
        break;
    }
    return {};
}

wxString ServerRefusal::Reason() const
{
    const wxString sentence = ChangeFailureSentence(m_failure);
    return sentence.empty() ? wxString::FromUTF8(what()) : sentence;
}

wxString WithLastChangeFailure(const wxString& text)
{
    const wxString reason = ChangeFailureSentence(TakeLastChangeFailure());
    if (reason.empty())
        return text;
    return text + (text.empty() ? "" : text.Contains('\n') ? "\n\n" : " ") + reason;
}
