#include "util/Modal.h"

#include "util/DCData.h"
#include "util/MessageDialog.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

namespace
{

struct ModalRun
{
    wxWeakRef<wxDialog> dialog;
    bool aborted = false;
    std::function<Saved()> save; ///< of the dialog's OK, if it saves
    bool saved = false;          ///< by AcceptModal()
};

/// From the outermost to the innermost.
std::vector<ModalRun> g_runs;

// Only the innermost modal loop can be left, so aborted dialogs end one at a time.
void EndInnermostIfAborted()
{
    if (g_runs.empty())
        return;
    const ModalRun& run = g_runs.back();
    if (run.aborted && run.dialog && run.dialog->IsModal())
        run.dialog->EndModal(wxID_ABORT);
}

void AbortRunsFrom(std::vector<ModalRun>::iterator first)
{
    std::for_each(first, g_runs.end(), [](ModalRun& run) { run.aborted = true; });
    EndInnermostIfAborted();
}

/// Keeps a dialog's entry in `g_runs` for a scope.
class RunScope
{
public:
    explicit RunScope(wxDialog& dialog, std::function<Saved()> save = {})
    {
        g_runs.push_back({&dialog, false, std::move(save)});
    }

    ~RunScope()
    {
        g_runs.pop_back();
        // The handler that opened this dialog finishes first; it may well end its own.
        if (!g_runs.empty() && g_runs.back().aborted)
            wxTheApp->CallAfter(&EndInnermostIfAborted);
    }

private:
    ModalScope m_modal;
};

} // namespace

ModalScope::ModalScope()
{
    DCData::Instance().ModalWndOpened(true);
}

ModalScope::~ModalScope()
{
    DCData::Instance().ModalWndOpened(false);
}

bool ServerHasGone()
{
    const DCData& data = DCData::Instance();
    return data.GetDataSource() && !data.IsValidDataSource();
}

int RunModal(wxDialog& dialog)
{
    return RunModalSaving(dialog, {});
}

int RunModalSaving(wxDialog& dialog, std::function<Saved()> save)
{
    // A dialog starts or goes on with a work flow: the reason of a refusal before it, which no error box told,
    // belongs to no error that follows.
    TakeLastChangeFailure();
    const bool saves = static_cast<bool>(save);
    const RunScope scope(dialog, std::move(save));
    for (;;)
    {
        g_runs.back().saved = false;
        const int result = dialog.ShowModal();
        if (g_runs.back().aborted || ServerHasGone())
            return wxID_ABORT;
        if (result != wxID_OK || !saves || g_runs.back().saved)
            return result;
        // Ended with OK by another way than its own, as a modal hook answers: saved now, and shown again while
        // the save is refused.
        switch (std::function<Saved()>(g_runs.back().save)())
        {
        case Saved::Yes:
            return wxID_OK;
        case Saved::Never:
            return wxID_CANCEL;
        case Saved::Refused:
            break;
        }
        if (g_runs.back().aborted || ServerHasGone())
            return wxID_ABORT;
    }
}

void AcceptModal(wxDialog& dialog)
{
    const auto run =
        std::ranges::find(g_runs, &dialog, [](const ModalRun& each) { return each.dialog.get(); });
    if (run != g_runs.end() && run->save)
    {
        // The dialog stays open while its values are saved, so that a refusal leaves the operator's entries.
        const wxWeakRef<wxDialog> alive(&dialog);
        const auto index = run - g_runs.begin(); // the save's own dialogs may move the runs
        const Saved saved = std::function<Saved()>(run->save)();
        if (!alive || !dialog.IsModal())
            return; // ended meanwhile, as when the server went
        if (saved == Saved::Refused)
            return;
        if (saved == Saved::Never)
        {
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        g_runs[static_cast<size_t>(index)].saved = true;
    }
    if (dialog.IsModal())
    {
        dialog.EndModal(wxID_OK);
    }
    else
    {
        dialog.SetReturnCode(wxID_OK);
        dialog.Hide();
    }
}

void RunPopupMenu(wxWindow& window, wxMenu& menu, const wxPoint& position)
{
    const ModalScope modal;
    window.PopupMenu(&menu, position);
}

void RunPopupMenuThenCommand(wxWindow& window, wxMenu& menu, const wxPoint& position)
{
    int chosen = wxID_NONE;
    {
        const ModalScope modal;
        chosen = window.GetPopupMenuSelectionFromUser(menu, position);
    }
    // A dialog opened inside the menu's own event would take the rest of that key press from GTK before it
    // is realized. Queued, the command also finds the window gone rather than freed.
    if (chosen == wxID_NONE)
        return;
    auto* command = new wxCommandEvent(wxEVT_MENU, chosen);
    command->SetEventObject(&window);
    window.GetEventHandler()->QueueEvent(command);
}

void AbortModal(wxDialog& dialog)
{
    const auto run =
        std::ranges::find(g_runs, &dialog, [](const ModalRun& each) { return each.dialog.get(); });
    if (run != g_runs.end())
        AbortRunsFrom(run);
    else if (dialog.IsModal())
        dialog.EndModal(wxID_ABORT);
}

void AbortAllModals()
{
    AbortRunsFrom(g_runs.begin());
}

int ShowMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style)
{
    // An error follows a refused change, whose reason the server has left, if it is one that the operator can
    // do something about.
    MessageDialog dialog(parent, style & wxICON_ERROR ? WithLastChangeFailure(text) : text, caption, style);
    return RunModal(dialog);
}

void ShowInfo(wxWindow* parent, const wxString& text, const wxString& caption)
{
    ShowMessage(parent, text, caption, wxOK | wxICON_INFORMATION);
}

void ShowWarning(wxWindow* parent, const wxString& text, const wxString& caption)
{
    ShowMessage(parent, text, caption, wxOK | wxICON_WARNING);
}

void ShowError(wxWindow* parent, const wxString& text, const wxString& caption)
{
    ShowMessage(parent, text, caption, wxOK | wxICON_ERROR);
}

bool Confirm(wxWindow* parent, const wxString& text, const wxString& caption, long style)
{
    return ShowMessage(parent, text, caption, wxYES_NO | style) == wxID_YES;
}

Answer AnswerOf(int dialogResult)
{
    if (dialogResult == wxID_ABORT)
        return Answer::Aborted;
    return dialogResult == wxID_OK ? Answer::Accepted : Answer::Declined;
}

void PauseResponsively(std::chrono::milliseconds pause)
{
    const ModalScope modal;
    const wxWindowDisabler noInput;
    wxEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    timer.StartOnce(static_cast<int>(pause.count()));
    loop.Run();
}
