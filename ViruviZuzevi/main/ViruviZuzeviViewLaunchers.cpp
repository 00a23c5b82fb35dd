// The one place at which the frame opens the features' dialogs. A feature plugs in where its command
// now calls NotAvailable().

#include "main/ViruviZuzeviView.h"

#include "UIPlugins/ColorSetup/Calibrator/CalibratorView.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentDlg.h"
#include "UIPlugins/Workflows/VirtualPrinters/JobDefaults.h"
#include "util/Modal.h"

#include <orvane/appdata/Logger.h>
#include <orvane/managers/JobPresetsManager.h>
#include <orvane/managers/VirtualPrinterManager.h>

namespace
{

bool NotAvailable(const char* feature)
{
    ORVANE_LOG(Warning) << feature << " is not available yet";
    return false;
}

/// Whether the editor ended with OK or Cancel, after which the defaults are read again; nothing when it
/// could not be opened.
std::optional<bool> EditJobDefaults(wxWindow* parent, wxWindow* window, VirtualPrinterManager& printers,
                                    Session* session, long selectColorTab)
{
    if (!DefineJobDefaults(parent, window, &printers, session->Get<JobPresetsManager>(), session, selectColorTab,
                           true))
        return std::nullopt;
    return true;
}

} // namespace

bool ViruviZuzeviView::RunCalibrator(CalibratorTask task, const wxString& jobId)
{
    if (!m_calibratorView)
        m_calibratorView = new CalibratorView(this, m_session);
    auto& calibrator = static_cast<CalibratorView&>(*m_calibratorView);

    if (task == CalibratorTask::Management)
        calibrator.OnCalibManagement();
    else if (task == CalibratorTask::Preferences)
        calibrator.OnCalibPreferences();
    else
        calibrator.OnCalibrate(jobId);
    return true;
}

bool ViruviZuzeviView::AlignTray()
{
    if (m_trayAlignmentDialog.IsRunning())
        return true;
    auto* dialog = new TrayAlignmentDlg(this, m_session, DialogId::Level1);
    dialog->CentreOnScreen();
    RunFeatureDialog(m_trayAlignmentDialog, dialog);
    return true;
}

bool ViruviZuzeviView::ShowJobLog()
{
    if (m_jobLogDialog.IsRunning())
        return true;
    // Its dialog stays in the slot between runs; SendFeatureClosedEvent() follows each.
    return NotAvailable("The job log dialog");
}

bool ViruviZuzeviView::LaunchBackupAndRestore(int /*mode*/, int /*item*/)
{
    if (!GetDataSource()->HasCapability(Capability::WebBackup))
        return NotAvailable("The backup wizard");
    LaunchNewBackupAndRestore();
    return true;
}

bool ViruviZuzeviView::DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh)
{
    VirtualPrinterManager* printers = InitializedPrinterManager();
    if (!printers)
        return true;

    const std::optional<bool> changed = EditJobDefaults(parent, this, *printers, m_session, selectColorTab);
    if (changed == true && refresh)
    {
        m_jobDefaultsRefresh = {}; // waits for the earlier refresh
        m_jobDefaultsRefresh = std::async(std::launch::async, &VirtualPrinterManager::RefreshData, printers);
    }
    return changed.has_value();
}
