#pragma once

#include <wx/string.h>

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
