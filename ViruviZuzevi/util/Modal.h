#pragma once

// Every modal dialog and message box of the plug-in runs through here. A disconnection then ends it,
// and leaves the pages under it alive until it has returned.

#include <orvane/framework/ChangeFailure.h>

#include <wx/dialog.h>

#include <chrono>
#include <functional>

/// The window ids of the modal dialogs: a dialog opened from another has a higher one.
namespace DialogId
{
constexpr int Level1 = 4038;
constexpr int Level2 = 4039;
constexpr int Level3 = 4040;
constexpr int Level4 = 4041;
} // namespace DialogId

/// Marks modal work that is no dialog of ours, such as a call into a bundle that shows its own.
class ModalScope
{
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

/// How a step of a work flow ended.
enum class Answer
{
    Accepted,
    Declined,
    Aborted ///< the server has gone; the whole work flow ends
};

/// For the result of a dialog, or of a message with an OK button.
Answer AnswerOf(int dialogResult);

/// Whether a server was selected and can no longer be used.
bool ServerHasGone();

/// Runs the dialog and gives its result, or wxID_ABORT when the server has gone meanwhile.
int RunModal(wxDialog& dialog);

/// How the save of a dialog's OK went.
enum class Saved
{
    Yes,
    Refused, ///< for now, as while another operator holds the server's file: the operator may press OK again
    Never    ///< the dialog's values cannot be saved any more, as when what it edits has gone
};

/// RunModal() of a dialog whose OK saves to the server: `save` runs at each OK that the dialog accepts
/// (AcceptModal()), while the dialog stays open, and tells the operator of a refusal. A refused save keeps the
/// dialog open as the operator left it; a save that can never be made ends it. Gives wxID_OK only once saved.
int RunModalSaving(wxDialog& dialog, std::function<Saved()> save);

/// For a dialog's OK, once it has checked and taken in what the operator entered: ends it with wxID_OK, after
/// the save that RunModalSaving() gave it, unless that save is refused. A dialog shown without a modal loop is
/// hidden with its result.
void AcceptModal(wxDialog& dialog);

/// Pops a menu up, at the pointer by default. The page stays alive for as long as the menu is open.
void RunPopupMenu(wxWindow& window, wxMenu& menu, const wxPoint& position = wxDefaultPosition);
/// RunPopupMenu() whose command comes after the menu has closed and the toolkit has done with the key or the
/// click that chose it, for a command that opens a dialog. Nothing comes when nothing was chosen.
void RunPopupMenuThenCommand(wxWindow& window, wxMenu& menu, const wxPoint& position = wxDefaultPosition);

/// Waits in an event loop of its own: the windows go on drawing themselves and the host's events are
/// handled, while the operator's input is held back. The pages stay until the wait is over.
void PauseResponsively(std::chrono::milliseconds pause);

/// Ends a dialog with wxID_ABORT if it is running, after the dialogs that were opened over it.
void AbortModal(wxDialog& dialog);
/// AbortModal() of everything that RunModal() is running.
void AbortAllModals();

/// A message box in the toolkit's `style`. An error box also tells why the server refused the last change,
/// where the server has left a reason for the operator. Gives wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL or, as
/// RunModal(), wxID_ABORT. For buttons with other labels, run a MessageDialog.
int ShowMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style = wxOK);
void ShowInfo(wxWindow* parent, const wxString& text, const wxString& caption);
void ShowWarning(wxWindow* parent, const wxString& text, const wxString& caption);
void ShowError(wxWindow* parent, const wxString& text, const wxString& caption);
/// Asks with Yes and No; true only for Yes.
bool Confirm(wxWindow* parent, const wxString& text, const wxString& caption, long style = wxICON_QUESTION);
