/*
 * Starts a backup or restore through functions looked up by name in the bundle and turns the
 * bundle's reports into interface updates. Entering the page calls Start, which hands over static
 * callbacks with `this` as their context. ProgressbarUpdate stores the result in the shared
 * WizardState and queues an EVT_BACKUP, which UpdateProgressBar handles on the interface thread. A
 * confirmed cancel queues a marker of the same event type. The first report of 100 gathers the
 * run's problems, removes the temporary list of folders and shows the next page.
 */
#include "UIPlugins/Backup/Wizard/Pages/ProgressPage.h"

#include "UIPlugins/Backup/Wizard/Pages/ClientPreferences.h"
#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/BackupLibrary.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "util/OutsideFile.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CFSProgressBar.h>
#include <orvane/ui/CNProgressBar.h>

#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

wxDEFINE_EVENT(EVT_BACKUP, wxCommandEvent);

/// The extra long of an EVT_BACKUP: a progress report, the start of a cancel, or a report that the restore waits
/// for another restore of the server.
constexpr long ProgressReport = 0;
constexpr long CancelStarted = 1;
constexpr long WaitingReport = 2;
constexpr int Complete = 100;
constexpr int ConfirmedCancel = 1;
constexpr auto ProgressCanceled = "ProgressCanceled";

constexpr int BarBorder = 20;
constexpr int CancelTextBorder = 90;
const wxSize AnimationSize(300, 15);
constexpr int FramesPerSecond = 50;

// `page` must be the `this` that Start handed over, as the cast back from void does no check of
// the type.
BackupRestoreProgressPage& PageOf(void* page)
{
    return *static_cast<BackupRestoreProgressPage*>(page);
}

} // namespace

BackupRestoreProgressPage::BackupRestoreProgressPage(BackupRestoreWizard& wizard)
    : wxWizardPageSimple(&wizard), m_wizard(wizard)
{
}

void BackupRestoreProgressPage::CreateControls()
{
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_title = CreateTitle(this, _("Backup..."));
    sizer->Add(m_title, wxSizerFlags().Border(wxALL, FromDIP(PageLayout::Margin)));
    sizer->AddSpacer(FromDIP(40));

    CNProgressBarCustomInfo look;
    look.font = GetTheme("Dialog").barFont;
    look.background = theme.band;
    look.border = theme.line;
    look.text = theme.text;
    look.progress = {theme.accent, theme.accent};
    m_progressBar = new CNProgressBar(look, this, wxID_ANY, "0%", 0);
    m_progressBar->UpdateProgress({}, 0);
    sizer->Add(m_progressBar, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(BarBorder)));

    auto* cancelColumn = new wxBoxSizer(wxVERTICAL);
    m_cancelAnimation = new CFSProgressBar(this, wxID_ANY, GetBitmapResource("indef_progress.png"), AnimationSize,
                                           FramesPerSecond);
    cancelColumn->Add(m_cancelAnimation, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(BarBorder)));
    cancelColumn->AddSpacer(FromDIP(5));
    m_cancelText = new wxStaticText(this, wxID_ANY, _("Canceling..."));
    cancelColumn->Add(m_cancelText, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(CancelTextBorder)));
    sizer->Add(cancelColumn, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(BarBorder)));
    m_status = new wxStaticText(this, wxID_ANY, {});
    sizer->Add(m_status, wxSizerFlags().Border(wxLEFT, FromDIP(BarBorder)));
    SetSizer(sizer);
    sizer->SetSizeHints(this);
    // Hidden after SetSizeHints has measured the page, so that its minimum size includes them; a
    // sizer gives hidden windows no room.
    m_cancelAnimation->Hide();
    m_cancelText->Hide();

    Bind(wxEVT_WIZARD_CANCEL, &BackupRestoreProgressPage::OnWizEvent, this);
    Bind(EVT_BACKUP, &BackupRestoreProgressPage::UpdateProgressBar, this, 0);
}

bool BackupRestoreProgressPage::TransferDataToWindow()
{
    // Reset before Start, so that a report of 100 from a new run counts again.
    m_finished = false;
    m_wizard.SetBackupRestoreInProgress(true);
    m_wizard.ShowPrevButton(false, true);
    m_wizard.ShowNextButton(false, true);
    Start();
    return wxWizardPageSimple::TransferDataToWindow();
}

void BackupRestoreProgressPage::Start()
{
    WizardState& state = m_wizard.State();
    if (state.backupMode)
    {
        SetText(*m_title, _("Backup..."));
        const wxString path = state.BackupPath();
        if (auto* backup = BackupLibrary::Find<BR_Backup_t>("BR_Backup"))
            backup(static_cast<int>(state.backupMask), path, &ProgressbarUpdate, &GetPreferencesBackup,
                   &ImpositionCallBack, this);
    }
    else
    {
        SetText(*m_title, _("Restore..."));
        if (auto* restore = BackupLibrary::Find<BR_Restore_t>("BR_Restore"))
            restore(static_cast<int>(state.restoreMask), &ProgressbarUpdate, &SetPreferencesBackup,
                    &ImpositionCallBack, this);
        m_wizard.RestoreItems();
    }
}

bool BackupRestoreProgressPage::TransferDataFromWindow()
{
    m_wizard.SetBackupRestoreInProgress(false);
    return wxWizardPageSimple::TransferDataFromWindow();
}

void BackupRestoreProgressPage::ProgressbarUpdate(_BR_STATUS status, float percent, unsigned int failedMask,
                                                  void* page)
{
    WizardState& state = PageOf(page).m_wizard.State();
    const bool waiting = status == BR_STATUS_WAITING;
    if (status != BR_STATUS_NONE && !waiting)
        state.lastStatus = status;
    if (status == BR_STATUS_DONE || status == BR_STATUS_ENDED)
        state.failedMask = failedMask;
    wxCommandEvent event(EVT_BACKUP, 0);
    event.SetInt(static_cast<int>(percent));
    event.SetExtraLong(waiting ? WaitingReport : ProgressReport);
    // QueueEvent may be called from another thread and takes ownership of the heap copy, so the
    // clone must not be deleted here.
    PageOf(page).QueueEvent(event.Clone());
}

wxString BackupRestoreProgressPage::PreferencesFilePath(const WizardState& state)
{
    return state.temporaryFolder + wxFileName::GetPathSeparator() + ClientPreferences::FileName;
}

void BackupRestoreProgressPage::RemovePreferencesFile(const WizardState& state)
{
    // An empty folder is ruled out first, because the path would then begin with the separator and
    // point to the root directory.
    if (!state.temporaryFolder.empty() && wxFileName::FileExists(PreferencesFilePath(state)))
        wxRemoveFile(PreferencesFilePath(state));
}

// Answers the bundle through both arguments: `paths` gets the client's folders in UTF-8, `xmlPath`
// the path of a file that lists the same folders. The file is written before its path is handed
// back and stays until RemovePreferencesFile. `xmlPath` must have room for CallbackBufferSize
// characters.
int BackupRestoreProgressPage::GetPreferencesBackup(char* xmlPath, std::vector<std::string>& paths, void* page,
                                                    _OPERATION)
{
    const WizardState& state = PageOf(page).m_wizard.State();
    const auto folders = ClientPreferences::FoldersOf(state.serverName);
    paths.clear();
    for (const ClientPreferences::Folder& folder : folders)
        paths.push_back(folder.path.utf8_string());
    const wxString path = PreferencesFilePath(state);
    ClientPreferences::Write(path, folders);
    ClientPreferences::CopyInto(xmlPath, BackupBundle::CallbackBufferSize, path);
    return 0;
}

int BackupRestoreProgressPage::SetPreferencesBackup(char*, std::vector<std::string>&, void*, _OPERATION)
{
    return 0;
}

int BackupRestoreProgressPage::ImpositionCallBack(char* path, void*)
{
    ClientPreferences::CopyInto(path, BackupBundle::CallbackBufferSize,
                                AppsUtils::GetInstance()->GetImposeTemplatePath());
    return 0;
}

void BackupRestoreProgressPage::UpdateProgressBar(wxCommandEvent& event)
{
    // Reports may still be in the queue when the wizard has ended; they are dropped.
    if (m_wizard.HasEnded())
        return;
    // A cancel marker carries no percent, so this is 0 and the check against Complete below
    // returns.
    const int percent = event.GetInt();
    if (event.GetExtraLong() == CancelStarted)
        ShowCanceling();
    else
    {
        if (event.GetExtraLong() == WaitingReport)
            SetText(*m_status, _("Waiting for another restore of this server to end..."));
        else
            SetText(*m_status, m_wizard.State().backupMode
                                   ? _("Creating Backup File...") + wxString::Format(" %d%%", percent)
                                   : _("Restoring..."));
        m_progressBar->UpdateProgress({}, percent);
        m_progressBar->Refresh(true);
    }
    // Just the first 100 of a run goes on; a second one would call ShowNextPage again.
    if (percent != Complete || m_finished)
        return;
    m_finished = true;
    // Paints the full bar now, since the repaint asked for by Refresh would wait until this
    // handler returns.
    m_progressBar->Update();
    WizardState& state = m_wizard.State();
    state.problems.clear();
    if (auto* problems = BackupLibrary::Find<BR_getRunProblems_t>("BR_getRunProblems"))
        (void)problems(state.problems); // nothing to add when it has none
    state.leftOut.clear();
    // The bundle reads the file's header and index again, which a slow disk makes long.
    auto* leftOut = BackupLibrary::Find<BR_getRestoreLeftOut_t>("BR_getRestoreLeftOut");
    if (!state.backupMode && leftOut)
    {
        // The worker fills a local array and gets a copy of the mask, so it does not touch the
        // state. `notes` is captured by reference and read right after, so the call has to finish
        // the work before it returns.
        wxArrayString notes;
        RunOffTheInterfaceThread([&, mask = state.restoreMask] { (void)leftOut(mask, notes); });
        state.leftOut = notes;
    }
    RemovePreferencesFile(state);
    m_wizard.ShowNextPage();
}

void BackupRestoreProgressPage::ShowCanceling()
{
    m_progressBar->Hide();
    m_cancelAnimation->Show();
    m_cancelText->Show();
    m_cancelAnimation->Start();
    m_status->SetLabel({});
    Layout();
}

// An unconfirmed cancel passes AbortOther on and leaves the page as it is. A confirmed one sets
// `cancelConfirmed`, by which the restore summary words its headline, then queues the marker and
// starts the abort.
void BackupRestoreProgressPage::OnWizEvent(wxWizardEvent& event)
{
    event.Skip();
    if (!BackupLibrary::Find<BR_AbortActualBackupRestoreOperation_t>("BR_AbortActualBackupRestoreOperation"))
        return;
    if (event.GetInt() != ConfirmedCancel)
    {
        m_wizard.AbortOperation(BackupBundle::AbortOther);
        return;
    }
    m_wizard.State().cancelConfirmed = true;
    // Queued before the abort begins, so the animation shows before any report the abort brings
    // about. AddPendingEvent stores a copy, so the local event may go out of scope.
    wxCommandEvent marker(EVT_BACKUP, 0);
    marker.SetExtraLong(CancelStarted);
    AddPendingEvent(marker);
    // The animation runs while the bundle ends its run; its last report moves the wizard on.
    event.SetString(ProgressCanceled);
    m_wizard.AbortOperationInBackground(BackupBundle::AbortConfirmed);
}

int BackupRestoreProgressPage::GetShownPercent() const
{
    return m_progressBar->GetValue();
}

// CreateControls hides this text and ShowCanceling shows it, so it doubles as the flag for a
// cancel under way.
bool BackupRestoreProgressPage::IsCanceling() const
{
    return m_cancelText->IsShown();
}
