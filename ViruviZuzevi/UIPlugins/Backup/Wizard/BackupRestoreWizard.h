#pragma once

#include "UIPlugins/Backup/Wizard/WizardState.h"

#include <orvane/managers/BackupnRestoreHandler.h>

#include <wx/wizard.h>

#include <array>
#include <thread>

class BackupnRestoreHandler;
class LeftNavigationPanel;
class QelStaticBitmap;
class Session;
class wxWizardSizerExtended;

/// The wizard that backs a server's resources and settings up into a file and restores them, through the
/// backup bundle: the step list on the left, the page area, and a footer with help, Cancel, Previous and
/// Next. Its seven pages are made once and chained for a backup or for a restore.
class BackupRestoreWizard : public wxWizard
{
public:
    /// What StartWizard() begins with.
    enum Mode
    {
        ChooseMode = 0, ///< the welcome page asks
        BackupOnly = 1,
        RestoreOnly = 2
    };

    BackupRestoreWizard(wxWindow* parent, Session* session, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, long style = wxDEFAULT_DIALOG_STYLE);
    ~BackupRestoreWizard() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, long style);

    /// Prepares the run and runs it modally; true when it ended with Finish. Tells the operator when the
    /// bundle cannot be used.
    bool StartWizard(int mode, int preselectedItem);
    /// StartWizard() up to the run: false, after telling the operator, when the wizard cannot run.
    bool Prepare(int mode, int preselectedItem);
    /// Ends the wizard from outside, and the bundle's run with it.
    void UnInitialize();

    void ShowNextPage();
    void ShowPrevPage();
    /// Steps back from a page that is being entered, without leaving it: nothing of it is taken.
    void ReturnToPreviousPage();
    void ShowPrevButton(bool show, bool enable);
    void ShowNextButton(bool show, bool enable);
    void ShowCancelButton(bool show, bool enable);

    void SetBackupPath(const wxString& folder) { m_state.backupFolder = folder; }
    wxString GetBackupPath() const { return m_state.backupFolder; }
    void SetBackupRestoreInProgress(bool inProgress) { m_state.inProgress = inProgress; }
    /// Ends the bundle's run, once, and waits until it has made its last report: `how` is
    /// BackupBundle::AbortConfirmed or AbortOther.
    void AbortOperation(int how);
    /// The same without waiting, so that the window stays alive while the run winds down; its last report
    /// moves the wizard on as usual.
    void AbortOperationInBackground(int how);

    bool IsBackupSupported(enumBackupItemId item) const;
    bool IsRestoreSupported(enumBackupItemId item) const;
    /// Links the pages of the current mode; with `skipWelcome` false, behind the welcome page.
    void SetPageOrder(bool skipWelcome);
    /// The host's own items of the restore; there are none, so it has nothing to do.
    bool RestoreItems();

    /// The paths of the recent backups, oldest first.
    int GetRecentBackupList(wxArrayString& paths) const;
    /// Records a finished backup as the newest.
    int UpdateRecentBackupList(const wxString& path) const;

    WizardState& State() { return m_state; }
    const WizardState& State() const { return m_state; }
    Session& GetSession() const { return *m_session; }
    BackupnRestoreHandler* GetHandler() const { return m_handler; }
    LeftNavigationPanel& GetStepList() const { return *m_stepList; }
    bool IsStarted() const { return m_started; }
    /// Once the modal run has ended, the pages do nothing more.
    bool HasEnded() const { return m_ended; }

    bool RunWizard(wxWizardPage* firstPage) override;
    wxWizardPage* GetCurrentPage() const override { return m_currentPage; }
    void SetPageSize(const wxSize& size) override;
    wxSize GetPageSize() const override;
    void FitToPage(const wxWizardPage* firstPage) override;
    wxSizer* GetPageAreaSizer() const override;
    void SetBorder(int border) override;
    bool ShowPage(wxWizardPage* page, bool goingForward = true) override;
    void DoCreateControls() override;
    int ShowModal() override;
    void EndModal(int result) override;

private:
    enum class Page
    {
        Welcome,
        Items,
        BackupLocation,
        RestoreLocation,
        Progress,
        BackupSummary,
        RestoreSummary,
        Count
    };
    enum CommandId
    {
        HelpCommand = wxID_HIGHEST + 1,
        HelpToolCommand
    };

    void Init();
    void ConfigureWizard(int mode);
    bool CreateWizardPages();
    /// Logs in through the bundle and takes the categories' names; false when it refuses.
    bool InitializeBundle();
    void SetButtonText(const wxString& previous, const wxString& next, const wxString& finish,
                       const wxString& cancel);
    void MeasurePages();
    wxWizardPage* PageOf(Page page) const { return m_pages[static_cast<size_t>(page)]; }
    void ShowButton(wxButton* button, bool show, bool enable);
    void ProcessInPage(wxEvent& event);
    bool AskToEnd(const wxString& question);

    void OnCancel(wxCommandEvent& event);
    void OnBackOrNext(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnHelpTool(wxCommandEvent& event);
    void OnWizEvent(wxWizardEvent& event);
    void OnClose(wxCloseEvent& event);

    WizardState m_state;
    Session* m_session;
    BackupnRestoreHandler* m_handler = nullptr;
    std::array<wxWizardPage*, static_cast<size_t>(Page::Count)> m_pages{};
    wxBoxSizer* m_windowSizer = nullptr;
    wxBoxSizer* m_mainRow = nullptr;
    wxBoxSizer* m_stepListSizer = nullptr;
    wxBoxSizer* m_pageRow = nullptr;
    wxBoxSizer* m_buttonRow = nullptr;
    LeftNavigationPanel* m_stepList = nullptr;
    wxSize m_pageSize;
    wxPoint m_position = wxDefaultPosition;
    wxWizardPage* m_currentPage = nullptr;
    wxWizardPage* m_firstPage = nullptr;
    wxButton* m_previousButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    QelStaticBitmap* m_helpBitmap = nullptr;
    wxArrayString m_buttonLabels;
    size_t m_currentStep = 0;
    size_t m_previousStep = 0;
    bool m_borderSet = false;
    int m_border = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_aborted = false;
    std::thread m_abortThread;
    wxWizardSizerExtended* m_pageAreaSizer = nullptr;
    wxBitmap m_background;

    wxDECLARE_CLASS(BackupRestoreWizard);
};
