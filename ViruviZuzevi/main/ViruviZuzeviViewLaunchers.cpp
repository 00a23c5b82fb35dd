// The one place at which the frame opens the features' dialogs. A feature's command is a row of the table
// in Run(), and its launcher a few lines that hand over to the feature's folder.

#include "main/ViruviZuzeviViewLaunchers.h"

#include "UIPlugins/Backup/Wizard/BackupWizardLauncher.h"
#include "UIPlugins/ColorSetup/Calibrator/CalibratorView.h"
#include "UIPlugins/General/ToolsAndUtilities/PrintCommands.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentDlg.h"
#include "UIPlugins/General/ToolsAndUtilities/VideoDiagnosis.h"
#include "UIPlugins/Logs/JobLog/Dialog/JobLogLauncher.h"
#include "UIPlugins/Workflows/VirtualPrinters/JobDefaults.h"
#include "main/FeatureHost.h"
#include "main/HostRequests.h"
#include "util/Modal.h"

#include <orvane/framework/Session.h>

#include <algorithm>
#include <functional>

// Calls back into the host while it may still be under construction. For ViruviZuzeviView this
// works because m_session is declared, and so initialised, before m_launchers.
ViruviZuzeviViewLaunchers::ViruviZuzeviViewLaunchers(FeatureHost& host)
    : m_host(host), m_jobDefaults(std::make_unique<JobDefaults>(host.FeatureSession()))
{
}

// Defined here because the header merely declares JobDefaults, and unique_ptr needs the complete
// type to delete it.
ViruviZuzeviViewLaunchers::~ViruviZuzeviViewLaunchers() = default;

// Looks in the table first and leaves other names to RunPrintCommand, whose answer is passed on as
// it is.
std::optional<bool> ViruviZuzeviViewLaunchers::Run(const wxString& command, const wxString& jobId)
{
    using Launcher = std::function<bool()>;
    // Built anew for each call, since the lambdas refer to this call's `jobId`. Building a row
    // starts nothing; just the one that matches is invoked.
    const std::pair<const char*, Launcher> launchers[] = {
        {"Calibrate",
         [&] {
             const bool started = RunCalibrator(CalibratorTask::Calibrate);
             m_host.SendFeatureClosedEvent();
             return started;
         }},
        {"CalibrateJob", [&] { return RunCalibrator(CalibratorTask::Calibrate, jobId); }},
        {"CalibratorManagement", [&] { return RunCalibrator(CalibratorTask::Management); }},
        {"CalibratorPreferences", [&] { return RunCalibrator(CalibratorTask::Preferences); }},
        {"AlignTray", [&] { return AlignTray(); }},
        {"JobLog", [&] { return ::ShowJobLog(m_host, m_jobLogDialog); }},
        {"RunDiagnostic",
         [&] {
             // The diagnosis hands back no result here, so the command counts as carried out.
             RunVideoDiagnosis(m_host);
             return true;
         }},
    };
    const auto* found =
        std::ranges::find_if(launchers, [&](const auto& row) { return command == row.first; });
    if (found != std::end(launchers))
        return found->second();
    return RunPrintCommand(m_host, command);
}

// Creates the view on first use and reuses it afterwards. The reference is weak because the parent
// window owns the view; once that is destroyed, the next command builds another.
bool ViruviZuzeviViewLaunchers::RunCalibrator(CalibratorTask task, const wxString& jobId)
{
    if (!m_calibratorView)
        m_calibratorView = new CalibratorView(&m_host.DialogParent(), &m_host.FeatureSession());
    // The cast holds because nothing but a CalibratorView is ever stored in this reference.
    auto& calibrator = static_cast<CalibratorView&>(*m_calibratorView);

    // Calibrate is the remaining case; without a job it passes on an empty `jobId`.
    if (task == CalibratorTask::Management)
        calibrator.OnCalibManagement();
    else if (task == CalibratorTask::Preferences)
        calibrator.OnCalibPreferences();
    else
        calibrator.OnCalibrate(jobId);
    return true;
}

bool ViruviZuzeviViewLaunchers::AlignTray()
{
    // A repeated command while the dialog is open counts as done, not as failed.
    if (m_trayAlignmentDialog.IsRunning())
        return true;
    auto* dialog = new TrayAlignmentDlg(&m_host.DialogParent(), &m_host.FeatureSession(), DialogId::Level1);
    dialog->CentreOnScreen();
    RunFeatureDialog(m_trayAlignmentDialog, dialog);
    return true;
}

// The caller works out `state` from the user level; this function refuses Hide and passes other
// states on to the dialog.
void ViruviZuzeviViewLaunchers::ShowPaperCatalog(enumViewState state)
{
    if (m_paperCatalogDialog.IsRunning() || state == ViewState::Hide)
        return;

    Session& session = m_host.FeatureSession();
    ZAZE_ReqObj request = NewRequest(*session.GetApfDataSource());
    request.SetInputParam("State", state);
    request.SetInputParam("Session", &session);
    request.SetInputParam("Parent", &m_host.DialogParent());
    // Zero stands for success; after any other answer there is no dialog to fetch.
    if (request.SendRequest("PAPERCATALOGDLG_Create", SiblingRequestVersion) != 0)
        return;
    if (auto* dialog = request.Output<wxDialog*>("Dlg"))
        RunFeatureDialog(m_paperCatalogDialog, dialog);
}

// Lends the slot to the feature, so that EndDialogs can reach the wizard while it is open.
bool ViruviZuzeviViewLaunchers::LaunchBackupWizard(int mode, int item)
{
    return RunBackupWizard(m_host, m_backupWizard, mode, item);
}

bool ViruviZuzeviViewLaunchers::DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh)
{
    return m_jobDefaults->Define(parent, selectColorTab, refresh);
}

void ViruviZuzeviViewLaunchers::GetJobDefaults(const JobDefaultLists& lists) const
{
    m_jobDefaults->Get(lists);
}

// Discarding after the run empties the slot for the next dialog, and the host hears of the closing
// last.
void ViruviZuzeviViewLaunchers::RunFeatureDialog(DialogSlot& slot, wxDialog* dialog)
{
    slot.Keep(dialog);
    slot.Run();
    slot.Discard();
    m_host.SendFeatureClosedEvent();
}

void ViruviZuzeviViewLaunchers::WaitForWork()
{
    m_jobDefaults->WaitForRefresh();
}

void ViruviZuzeviViewLaunchers::EndDialogs()
{
    for (DialogSlot* slot : {&m_jobLogDialog, &m_trayAlignmentDialog, &m_backupWizard})
        slot->Discard();
}

// Once the view is gone the weak reference reads null, so RunCalibrator can create a new one
// later.
void ViruviZuzeviViewLaunchers::DestroyViews()
{
    if (m_calibratorView)
        m_calibratorView->Destroy();
}
