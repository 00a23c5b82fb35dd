#pragma once

#include <wx/string.h>

#include <stdexcept>
#include <string>

/// Why the server could not make a change, where the reason is one that the operator can do something about.
/// A manager answers a refused change with a code alone; the server leaves its reason here, on the thread that
/// asked for the change, for the client that tells the operator. A worker that makes a change for the
/// interface thread takes its reason as it ends and hands it over with its answer; a task of the server's
/// thread whose answer is a text that a page shows puts the reason into that text (WithLastChangeFailure()).
enum class ChangeFailure
{
    None,
    Busy,     ///< another operator held the server's file for longer than a change waits
    DiskFull, ///< the server's disk had no room for the change
    ReadOnly  ///< the server's file could not be written
};

/// What a manager's read throws where the server refuses it, as while another operator holds its file for longer
/// than a read waits. A page that knows what the operator asked for catches it and says what was not done.
class ServerRefusal : public std::runtime_error
{
public:
    explicit ServerRefusal(const std::string& text, ChangeFailure failure = ChangeFailure::None)
        : runtime_error(text), m_failure(failure)
    {
    }
    ChangeFailure Failure() const { return m_failure; }
    /// The reason for the operator: the failure's sentence, or else the refusal's own text.
    wxString Reason() const;

private:
    ChangeFailure m_failure;
};

/// For the server: the reason of the change that it has just refused on this thread, or None as it starts a
/// change.
void SetLastChangeFailure(ChangeFailure failure);
/// For the client: the reason of the last change that was refused on this thread, which is then forgotten.
ChangeFailure TakeLastChangeFailure();

/// The sentence that tells the operator a reason, in the program's texts for any thread (EnglishText());
/// empty for None.
wxString ChangeFailureSentence(ChangeFailure failure);
/// `text` followed by the sentence of TakeLastChangeFailure(), if it has one: after a blank line when `text`
/// has lines of its own.
wxString WithLastChangeFailure(const wxString& text);
