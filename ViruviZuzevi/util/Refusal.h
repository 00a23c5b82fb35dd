#pragma once

#include <orvane/framework/ChangeFailure.h>

#include <wx/string.h>

#include <functional>
#include <optional>

class wxWindow;

/// Tells the operator over `parent` that `notDone`, and why the server refused what it had to read for it.
void TellRefusal(wxWindow* parent, const wxString& notDone, const wxString& caption, const ServerRefusal& refusal);

/// Runs `work`, a step of what the operator asked for that reads from the server. Where the server refuses what
/// it reads, as while another operator holds its file, the operator is told that `notDone`, and why, and the
/// answer is false; what `work` did before the refusal stays.
[[nodiscard]] bool DoneUnlessRefused(wxWindow* parent, const wxString& notDone, const wxString& caption,
                                     const std::function<void()>& work);

/// The answer of `read`, or none where the server refused what it read, which the operator is then told as
/// DoneUnlessRefused() tells it.
template <class Read>
auto AnswerUnlessRefused(wxWindow* parent, const wxString& notDone, const wxString& caption, Read&& read)
    -> std::optional<decltype(read())>
{
    std::optional<decltype(read())> answer;
    if (!DoneUnlessRefused(parent, notDone, caption, [&] { answer = read(); }))
        return std::nullopt;
    return answer;
}
