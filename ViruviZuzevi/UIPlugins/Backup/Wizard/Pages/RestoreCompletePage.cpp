/*
 * Tells the operator how a restore ended, reading the WizardState that the progress page filled.
 * Populate clears the page and takes one of three ways: a status that is no regular end, an end at
 * which nothing was restored, or a list of what was restored with warnings for the rest. The Add
 * methods append to the content from top to bottom, so their order is the order on the page, and
 * UpdateChildren closes each way.
 */
#include "UIPlugins/Backup/Wizard/Pages/RestoreCompletePage.h"

#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/ChangeFailure.h>
#include <orvane/ui/CNCustomPanel.h>

#include <wx/sizer.h>

namespace
{
constexpr int RebootNoteWidth = 375;
constexpr int NoteMargin = 10;
} // namespace

RestoreCompletePage::RestoreCompletePage(BackupRestoreWizard& wizard) : SummaryPage(wizard, _("Restore Summary"))
{
}

void RestoreCompletePage::CreateControls()
{
    // Set before the base call, which copies the page's background to the scrolled window and its
    // content.
    SetBackgroundColour(*wxWHITE);
    SummaryPage::CreateControls();
}

void RestoreCompletePage::Explain(int status)
{
    wxString text;
    if (status == BR_STATUS_DISK_FULL)
        text = _("Restore could not be completed, as there is not enough disk space.");
    else if (status == BR_STATUS_DATA_MISSING)
        text = _("Restore could not be completed, as the backup .DAT file cannot be found.");
    else if (status == BR_STATUS_INCOMPATIBLE)
        text = _("The backup file selected is not compatible with this server, and cannot be restored.");
    if (!text.empty())
        ShowMessage(nullptr, text, wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}

void RestoreCompletePage::Populate()
{
    const WizardState& state = Wizard().State();
    Clear();
    const int status = state.lastStatus;
    Explain(status);
    // ProgressbarUpdate stores a failed mask for these two statuses alone, so with another status
    // the categories cannot be told apart and are not listed.
    if (status != BR_STATUS_DONE && status != BR_STATUS_ENDED)
    {
        AddHeadline(_("Restore failed"));
        if (status == BR_STATUS_BUSY)
            AddText(ChangeFailureSentence(ChangeFailure::Busy));
        UpdateChildren();
        return;
    }

    const RunOutcome outcome = Outcome();
    // With A and B chosen and both failed, this is empty and the headline stands alone. With B
    // failed, A is listed as restored and B goes into the warning.
    if (outcome.succeeded.empty())
    {
        AddHeadline(state.cancelConfirmed ? _("Restore Cancelled") : _("Restore failed"));
        AddProblems(state.problems);
        AddLeftOut(state.leftOut);
    }
    else
    {
        AddText(_("Successfully restored:"));
        ContentSizer()->AddSpacer(FromDIP(5));
        std::vector<wxString> entries;
        for (const wxString& name : outcome.succeeded)
            entries.push_back(" " + name);
        AddBulletList(entries);
        ContentSizer()->AddSpacer(FromDIP(5));
        if (!outcome.failed.empty())
        {
            AddWarning(" " + (state.cancelConfirmed ? _("Restore cancelled and the following items were not restored.")
                                                    : _("The following items were not restored.")),
                       outcome.failed);
            AddProblems(state.problems);
            ContentSizer()->AddSpacer(FromDIP(10));
        }
        AddLeftOut(state.leftOut);
        // Added just where at least one category was restored.
        AddRebootNote();
    }
    UpdateChildren();
}

void RestoreCompletePage::AddLeftOut(const wxArrayString& leftOut)
{
    if (leftOut.empty())
        return;
    ContentSizer()->AddSpacer(FromDIP(NoteMargin));
    AddText(_("Left out:"));
    AddProblems(leftOut);
}

void RestoreCompletePage::AddRebootNote()
{
    ContentSizer()->AddSpacer(FromDIP(NoteMargin));
    // Takes up the height left over in the content, if there is any, which moves the note to the
    // bottom.
    ContentSizer()->AddStretchSpacer();
    ContentSizer()->Add(CreateNotePanel(Content(), _("Please reboot the Halvo to complete the restore process."),
                                        RebootNoteWidth),
                        wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(NoteMargin)));
    ContentSizer()->AddSpacer(FromDIP(NoteMargin));
}
