#pragma once

#include "shell/DeviceCenter.h"
#include "shell/SideList.h"

#include <optional>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>

/// The application's window: server list, navigation tree, the plug-in's panel and the menus.
class MainFrame : public wxFrame
{
public:
    explicit MainFrame(std::unique_ptr<DeviceCenter> center);

    DeviceCenter& Center() { return *m_center; }
    SideList& ServerList() { return *m_serverList; }
    SideList& Tree() { return *m_tree; }

    /// What picking a user level and a server does. False when the open page refuses to be left.
    bool Connect(HalvoServer& server, int userLevel);
    /// What picking a server whose file cannot be used does: it says why.
    void TellRefused(const RefusedServer& server);
    /// Calls `connect` once the server that another process holds is served, unless another is connected by
    /// then. What picking such a server does, with the user level that is chosen.
    void ConnectOnceServed(const HeldServer& server, std::function<void(HalvoServer&)> connect);

    /// The same for the whole run; the toolkit would look them up anew for each paint.
    wxVisualAttributes GetDefaultAttributes() const override;

private:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    wxWindow* CreateSideBar();
    wxWindow* CreateOfflinePage();
    wxWindow* CreatePluginPage();
    void ShowState();
    void ShowServers();
    void ShowTree();
    void ShowCalibration();
    void MakeRoomForTree();
    void PickServer(long id);
    void Reconnect();
    void OnClose(wxCloseEvent& event);

    // MainFrameMenus.cpp
    void CreateMenus();
    wxMenu* ServerMenu();
    wxMenu* CommandsMenu();
    wxMenu* SimulatorMenu();
    wxMenuItem* AddItem(wxMenu* menu, const wxString& label, Action action, Condition enabled = {},
                        Condition checked = {});
    void AddRequest(wxMenu* menu, const wxString& label, const wxString& name, Condition enabled,
                    std::function<bool(ZAZE_ReqObj&)> fill);
    void AddFeature(wxMenu* menu, const wxString& label, const wxString& feature, Condition enabled);
    void ToggleToolTips();
    void ShowPrintedPages();

    std::unique_ptr<DeviceCenter> m_center;
    SideList* m_serverList = nullptr;
    wxChoice* m_level = nullptr;
    SideList* m_tree = nullptr;
    wxStaticText* m_calibration = nullptr;
    wxSimplebook* m_book = nullptr;
    wxStaticText* m_offlineText = nullptr;
    bool m_treeFitted = false; ///< once the window has been shown
    std::optional<HeldServer> m_awaited; ///< to be connected once it is served
    std::function<void(HalvoServer&)> m_connectAwaited;
};
