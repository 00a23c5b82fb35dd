#include "UIPlugins/Backup/Wizard/Pages/BackupCompletePage.h"

#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/ChangeFailure.h>
#include <orvane/ui/QelLinkText.h>

#include <wx/sizer.h>

namespace
{
constexpr int LinkWidth = 320;
constexpr int TextBorder = 15;
} // namespace

BackupCompletePage::BackupCompletePage(BackupRestoreWizard& wizard) : SummaryPage(wizard, _("Backup Summary"))
{
}

void BackupCompletePage::CreateControls()
{
    SetBackgroundColour(GetTheme().background);
    SummaryPage::CreateControls();
}

void BackupCompletePage::Populate()
{
    const WizardState& state = Wizard().State();
    Clear();
    if (state.cancelConfirmed)
    {
        AddHeadline(_("Backup Cancelled."));
        UpdateChildren();
        return;
    }
    const int status = state.lastStatus;
    if (status == BR_STATUS_DISK_FULL)
        ShowMessage(nullptr, _("Backup could not be completed, as there is not enough disk space."),
                    wxMessageBoxCaptionStr, wxOK | wxCENTRE);
    const RunOutcome outcome = Outcome();
    if (status != BR_STATUS_DONE)
    {
        AddHeadline(_("Backup failed"));
        if (status == BR_STATUS_BUSY)
            AddText(ChangeFailureSentence(ChangeFailure::Busy));
        UpdateChildren();
        return;
    }

    if (outcome.succeeded.empty())
        AddHeadline(_("Backup failed"));
    else
    {
        AddText(_("Successfully backed up:"));
        ContentSizer()->AddSpacer(FromDIP(5));
        std::vector<wxString> entries;
        for (const wxString& name : outcome.succeeded)
            entries.push_back(" " + name);
        AddBulletList(entries);
        if (!outcome.failed.empty())
            AddWarning(_("Backup failed for the following items:"), outcome.failed);
        ContentSizer()->AddSpacer(FromDIP(10));
        AddText(_("Backup is available at:"));
        ContentSizer()->AddSpacer(FromDIP(5));
        AddLink();
    }
    // A backup whose every category failed is kept all the same: the file is there.
    Wizard().UpdateRecentBackupList(state.BackupPath());
    UpdateChildren();
}

void BackupCompletePage::AddLink()
{
    const WizardState& state = Wizard().State();
    const wxString label =
        VyrHelper::TruncateLongName(state.backupFileName, TruncateType::Middle, Content(), FromDIP(LinkWidth));
    auto* link = new QelLinkText(Content(), wxID_ANY, label, FileUrlOf(state.backupFolder));
    ContentSizer()->Add(link, wxSizerFlags().Border(wxLEFT, FromDIP(TextBorder)));
}
