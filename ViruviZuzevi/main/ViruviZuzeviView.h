#pragma once

#include "main/AbstractMainView.h"
#include "main/DialogSlot.h"
#include "main/ServerInfoRecords.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <future>

class CDisconnectView;
class VirtualPrinterManager;

/// The five lists in which job defaults travel. Keys and values are parallel.
struct JobDefaultLists
{
    std::vector<wxString>& keys;
    std::vector<wxString>& values;
    std::vector<wxString>& lockedKeys;
    std::vector<wxString>& impositionKeys;
    std::vector<wxString>& impositionValues;
};

/// The one window that shows the device center of the current server. It follows the connection, holds a
/// main view for each visible tab, and carries out the host's commands.
class ViruviZuzeviView : public wxWindow
{
public:
    /// GetDeviceIndex() when there is nothing to choose, and when the operator has cancelled.
    static constexpr int NoDeviceChoice = 0;
    static constexpr int DeviceChoiceCancelled = -1;
    /// How long the confirmation of a print stays.
    static constexpr int PrintMessageMilliseconds = 2000;

    ViruviZuzeviView(Session* session, wxWindow* parent, int id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxBORDER_NONE, const wxString& name = wxPanelNameStr);
    ~ViruviZuzeviView() override;

    /// The window of the running plug-in; null before the first server has connected.
    static ViruviZuzeviView* Current();
    ZAZE_DataSource* GetDataSource() const { return m_session->GetApfDataSource(); }

    // The connection (ViruviZuzeviView.cpp)

    /// `state` has the bits of DataSourceState.
    void ProcessDataSourceEvent(unsigned char state);
    void ProcessDSMgrChangeEvent() { NotifyFeatureFlagsToMainFrame(); }
    /// Has `page`, a child of this window, follow the connection and stand in for the tabs while there is
    /// none.
    void SetDisconnectView(CDisconnectView* page);
    void StartDataCollection();
    void StopDataCollection();
    void DC_InitializeDCFeatureFlags() { InitializeSession(); }
    /// Tells the host which of its commands are available.
    void NotifyFeatureFlagsToMainFrame();

    /// The innermost running dialog that has one of the ids of DialogId; null when none runs.
    wxDialog* FindModalDlgs();
    /// Whether this plug-in or one of its siblings shows a modal window.
    bool IsModalWndOpened() const;
    bool IsPluginModalWndOpened(int subTabId) const;

    // Tabs and pages (ViruviZuzeviViewTabs.cpp)

    const TabRows& GetMainTabInfo() const { return m_mainTabs; }
    const SubTabRows& GetSubTabInfo() const { return m_mapTabId2SubTabs; }
    /// Both give null when there is none.
    AbstractFeatureView* GetFeatureView(int subTabId) const;
    AbstractMainView* GetFeatureViewParent(int subTabId) const;
    bool IsFeatureViewShown(int subTabId) const;

    void InitializeMainView();
    bool PopulateFeatureView(int subTabId, long initManager);
    /// Hands a framework event to its manager and its page, and frees its client object.
    bool ForwardAPFEvent(wxCommandEvent& event);
    void PrefChanged();
    /// Whether the current page lets the operator go.
    bool OnLeaving();

    // What the host asks and is told (ViruviZuzeviViewQueries.cpp)

    void GetServerInfoGeneral(SRVINFO_General& record) const;
    void GetUrlString(wxString& url) const;
    void GetJobDefaults(const JobDefaultLists& lists) const;
    /// Gives the speciality toners among them their names and colours.
    void DC_FillSpecialTonersInfo(std::vector<Vyr_CTonerLevel>& toners) const;
    void SendFeatureClosedEvent() const;
    /// Has the host show its job centre.
    void OnShowMacroView() const;
    void DeleteLogFile(const wxString& remotePath) const;

    // Commands (ViruviZuzeviViewCommands.cpp)

    /// Runs a command by name. False when it failed; an unknown one does nothing and gives true.
    bool FeatureCommand(const wxString& command);
    bool CustomFeatureCommand(const wxString& command, const wxString& jobId);
    /// Shows a message that closes itself, over `parent` or else this window.
    void ShowPrintPageMsgBox(const wxString& text, int milliseconds = PrintMessageMilliseconds,
                             wxWindow* parent = nullptr);
    /// Asks on which device of a group to print, and gives its number from 1.
    int GetDeviceIndex(ZAZE_DataSource* source);

    // The server's own tools (ViruviZuzeviViewConfigure.cpp)

    void LaunchConfigure();
    void SaveShowHideInitialSetupDlg(bool doNotShowAgain);
    /// Opens the system-restore page.
    void LaunchDvt() const;

    // The features' dialogs (ViruviZuzeviViewLaunchers.cpp)

    /// False when it failed, or the server went meanwhile.
    bool LaunchBackupAndRestore(int mode, int item);
    /// Opens the editor of the job defaults; with `refresh`, a change has the virtual printers read again.
    /// False when the editor is not available.
    bool DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh);

private:
    enum class CalibratorTask
    {
        Calibrate,
        Management,
        Preferences
    };

    void Connect();
    void BeginDisconnecting(unsigned char state);
    bool InterruptCalibration(unsigned char state);
    bool InterruptModalWork();
    bool IsVDPBackupActive() const;
    void CloseApplications();
    void InitializeSession();
    void Uninitialize();
    void OnCloseChildWindows(wxCommandEvent& event);

    void CreateDefaultView();
    AbstractMainView* CreateTab(const stDCFeatureViewInfo& row, const TabRows& subTabs);
    void DeletePages();
    AbstractMainView* CurrentMainView() const;
    long SetEventData(long subTabId, wxClientData* data);
    void OnWindowChanging(wxBookCtrlEvent& event);
    void OnWindowChanged(wxBookCtrlEvent& event);
    void OnDCSwitchToChild(wxCommandEvent& event);

    /// Null when the host has none.
    VirtualPrinterManager* InitializedPrinterManager() const;

    struct PrintCommand;
    static const PrintCommand* FindPrintCommand(const wxString& name);
    bool Print(const PrintCommand& command);
    void RunDiagnostic();
    void ShowPaperCatalog();
    void OnShowPrintPageMsgBox(wxCommandEvent& event);

    /// Offers the setup wizard if the setup is incomplete. True when Configure is to follow.
    bool OfferInitialSetup();
    void LaunchHalvoInitialSetup() const;
    void LaunchQuistanConfigureHtml();
    void LaunchNewBackupAndRestore() const;

    bool RunCalibrator(CalibratorTask task, const wxString& jobId = {});
    bool AlignTray();
    bool ShowJobLog();
    /// Runs a new dialog once, and tells the host when it has closed.
    void RunFeatureDialog(DialogSlot& slot, wxDialog* dialog);

    Session* const m_session;
    wxSimplebook* m_book;
    CDisconnectView* m_disconnectView = nullptr;

    bool m_connected = false;
    bool m_stopped = false;
    bool m_mayClearPages = true;                ///< false when something was busy as the server went
    ServerFeatureList* m_featureList = nullptr; ///< null without a connection

    TabRows m_mainTabs;
    SubTabRows m_mapTabId2SubTabs; ///< has rows for each of the main tabs
    InitializeData m_navigation;

    wxWeakRef<wxWindow> m_calibratorView;
    DialogSlot m_jobLogDialog;
    DialogSlot m_trayAlignmentDialog;
    DialogSlot m_paperCatalogDialog;
    DialogSlot m_webDialog;
    wxWeakRef<wxWindow> m_printingMessageBox;
    wxWeakRef<wxWindow> m_printingMessageParent; ///< may go while the message is queued
    std::future<void> m_jobDefaultsRefresh;
};
