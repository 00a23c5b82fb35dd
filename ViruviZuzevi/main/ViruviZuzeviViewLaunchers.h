#pragma once

#include "main/DialogSlot.h"
#include "main/JobDefaultLists.h"
#include <orvane/framework/FeatureViewInfo.h>

#include <wx/weakref.h>

#include <memory>
#include <optional>

class FeatureHost;
class JobDefaults;

/// The features' dialogs and tools that the window's commands open. Its source is the one file of main/
/// that knows the features' folders: each launcher there is a few lines that hand over to its feature, and
/// the dialogs that a lost server must end are kept here, in slots.
class ViruviZuzeviViewLaunchers
{
public:
    explicit ViruviZuzeviViewLaunchers(FeatureHost& host);
    ~ViruviZuzeviViewLaunchers();
    ViruviZuzeviViewLaunchers(const ViruviZuzeviViewLaunchers&) = delete;
    ViruviZuzeviViewLaunchers& operator=(const ViruviZuzeviViewLaunchers&) = delete;

    /// Runs a command that a feature serves, with the job it is for where it takes one. Nothing when no
    /// feature serves `command`; false when it failed.
    std::optional<bool> Run(const wxString& command, const wxString& jobId = {});

    /// Runs the paper catalogue's dialog, once at a time, in the state that the user level allows.
    void ShowPaperCatalog(enumViewState state);
    /// The backup wizard. False when it failed, or the server went meanwhile.
    bool LaunchBackupWizard(int mode, int item);
    bool DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh);
    void GetJobDefaults(const JobDefaultLists& lists) const;

    /// Waits for the work that a launcher has left running.
    void WaitForWork();
    /// Ends the dialogs that a lost server leaves nothing to do for.
    void EndDialogs();
    /// Destroys the calibrator's view, which lives as long as the pages.
    void DestroyViews();

private:
    enum class CalibratorTask
    {
        Calibrate,
        Management,
        Preferences
    };

    bool RunCalibrator(CalibratorTask task, const wxString& jobId = {});
    bool AlignTray();
    /// Runs a new dialog once, and tells the host when it has closed.
    void RunFeatureDialog(DialogSlot& slot, wxDialog* dialog);

    FeatureHost& m_host;
    wxWeakRef<wxWindow> m_calibratorView;
    DialogSlot m_jobLogDialog;
    DialogSlot m_trayAlignmentDialog;
    DialogSlot m_paperCatalogDialog;
    DialogSlot m_backupWizard;
    std::unique_ptr<JobDefaults> m_jobDefaults;
};
