#pragma once

#include "main/Disconnected/CDisconnectViewThread.h"
#include "main/HostEventBridge.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <optional>

class CNProgressBarEx;
class GALogoGraphic;

/// Has a CDisconnectView show its summary anew.
wxDECLARE_EVENT(wxEVT_DISCONNECTVIEW_UPDATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DISCVIEW_SERVERLIST_EVENT, wxCommandEvent);

/// Describes a server that is not connected, and offers to connect it. It asks the server when that is first
/// selected in the host's list. The layout and the painting are in CDisconnectViewLayout.cpp.
class CDisconnectView : public wxPanel
{
public:
    /// Without `bCreate` the page is blank until CreateDefaultView().
    CDisconnectView(ZAZE_DataSource* pDataSource, bool bCreate, wxWindow* parent, int id = wxID_ANY);

    void CreateDefaultView();
    /// `state` has the bits of DataSourceState.
    void ProcessDataSourceEvent(unsigned char state);
    void ProcessDSMgrChangeEvent() { UpdateBtns(); }
    /// Asks the server, unless that is under way.
    void StartCollection();
    void SetSummary(const ServerSummary& summary);

    /// "(<device>)... ", or only the dots.
    static wxString FormatDeviceName(wxString device);

private:
    bool IsBuilt() const { return m_connect != nullptr; }
    bool UpdateDiskSpaceInfo();
    void UpdateBtns();
    void ShowDiskUsage();
    void ShowPackages();
    void ShowPictures();
    bool MayConnect();

    void OnProcessServerListEvent(wxCommandEvent& event);
    void OnUpdateView(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnConnect(wxCommandEvent& event);

    wxSizer* CreateHeader();
    wxSizer* CreateBox(const wxString& title);
    wxSizer* CreateGeneralBox();
    wxSizer* CreateModelBox();
    wxStaticText* AddLateRow(wxSizer& box, const wxString& label);
    void OnPaint(wxPaintEvent& event);

    ZAZE_DataSource* const m_dataSource;
    std::optional<ServerSummary> m_summary;
    bool m_selectionSeen = false;
    bool m_logoLoaded = false;

    wxStaticText* m_name = nullptr;
    wxStaticText* m_device = nullptr;
    wxStaticText* m_status = nullptr;
    wxStaticText* m_address = nullptr;
    wxStaticText* m_system = nullptr;
    wxStaticText* m_memory = nullptr;
    wxStaticText* m_model = nullptr;
    CNProgressBarEx* m_diskGauge = nullptr;
    wxSizer* m_packages = nullptr;
    GALogoGraphic* m_logo = nullptr;
    wxButton* m_connect = nullptr;
    std::vector<wxWindow*> m_boxTitles;
    std::vector<wxSizerItem*> m_lateItems; ///< hidden until there is a summary

    ZAZEToUIInfo m_serverListEvents;
    WorkerPtr<CDisconnectViewThread> m_collector;
};
