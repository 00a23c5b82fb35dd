#pragma once

#include "main/AbstractMainView.h"
#include "main/FeatureHost.h"
#include "main/JobDefaultLists.h"
#include "main/ServerInfoRecords.h"
#include "main/ServerTools.h"
#include "main/ViruviZuzeviViewLaunchers.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

class CDisconnectView;
class SetupNoteHolder;

/// The one window that shows the device center of the current server. It follows the connection, holds a
/// main view for each visible tab, and carries out the host's commands. What the features' commands open is
/// theirs: the window hands those commands to its launchers.
class ViruviZuzeviView : public wxWindow, public FeatureHost
{
public:
    ViruviZuzeviView(Session* session, wxWindow* parent, int id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxBORDER_NONE, const wxString& name = wxPanelNameStr);
    ~ViruviZuzeviView() override;

    /// The window of the running plug-in; null before the first server has connected.
    static ViruviZuzeviView* Current();
    ZAZE_DataSource* GetDataSource() const { return m_session->GetApfDataSource(); }

    // The connection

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

    // Tabs and pages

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

    // What the host asks and is told

    void GetServerInfoGeneral(SRVINFO_General& record) const;
    void GetUrlString(wxString& url) const;
    void GetJobDefaults(const JobDefaultLists& lists) const { m_launchers.GetJobDefaults(lists); }
    /// Gives the speciality toners among them their names and colours.
    void DC_FillSpecialTonersInfo(std::vector<Vyr_CTonerLevel>& toners) const;
    void SendFeatureClosedEvent() const override;
    /// Has the host show its job centre.
    void OnShowMacroView() const;
    void DeleteLogFile(const wxString& remotePath) const;

    // Commands

    /// Runs a command by name. False when it failed; an unknown one does nothing and gives true.
    bool FeatureCommand(const wxString& command);
    bool CustomFeatureCommand(const wxString& command, const wxString& jobId);
    void ShowPrintPageMsgBox(const wxString& text, int milliseconds = PrintMessageMilliseconds,
                             wxWindow* parent = nullptr) override;
    int GetDeviceIndex(ZAZE_DataSource* source) override;
    void SwitchToPage(int subTab) override;

    // The server's own tools, and the features' dialogs

    void LaunchConfigure() override { m_serverTools.LaunchConfigure(SetupNote()); }
    void SaveShowHideInitialSetupDlg(bool doNotShowAgain)
    {
        m_serverTools.SaveShowHideInitialSetupDlg(doNotShowAgain, SetupNote());
    }
    /// Opens the system-restore page.
    void LaunchDvt() const { m_serverTools.LaunchDvt(); }
    /// False when it failed, or the server went meanwhile.
    bool LaunchBackupAndRestore(int mode, int item);
    bool DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh) override
    {
        return m_launchers.DefineJobDefaults(parent, selectColorTab, refresh);
    }

    // What the features' launchers see of the window

    wxWindow& DialogParent() override { return *this; }
    Session& FeatureSession() const override { return *m_session; }
    bool IsStopped() const override { return m_stopped; }

private:
    void Connect();
    /// Undoes a start that the server refused, and tells the host by "DC_SessionRefused".
    void AbandonStart();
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

    void OnShowPrintPageMsgBox(wxCommandEvent& event);
    /// The General tab's note that the server's setup is not complete; null without the tab.
    SetupNoteHolder* SetupNote() const;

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

    ServerTools m_serverTools{*this};
    ViruviZuzeviViewLaunchers m_launchers{*this};
    wxWeakRef<wxWindow> m_printingMessageBox;
    wxWeakRef<wxWindow> m_printingMessageParent; ///< may go while the message is queued
};
