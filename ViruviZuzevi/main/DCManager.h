#pragma once

#include <orvane/framework/Plugin.h>
#include <orvane/framework/Session.h>

#include <wx/weakref.h>
#include <wx/window.h>

class ViruviZuzeviViewMgr;

/// Keeps what the host handed over at start-up, and adds and switches its servers. For the interface thread.
class DCManager
{
public:
    static DCManager& Instance();

    void SetAPFPluginInfo(ZAZE_PluginInfo* info) { m_pluginInfo = info; }
    ZAZE_PluginInfo* GetPluginInfo() const { return m_pluginInfo; }
    void SetSessionManager(SessionManager* sessions) { m_sessions = sessions; }
    wxString GetResourcePath() const { return m_resourcePath; }

    /// Makes the panel that the host embeds. It belongs to `parent`.
    void CreateViruviZuzeviUI(wxWindow* parent, const wxString& resourcePath);
    /// Null before it is made and after the host has destroyed it.
    ViruviZuzeviViewMgr* GetViruviZuzeviUI() const;

    /// Opens a session for a server that has connected. False when the host gives none.
    bool AddDataSource(ZAZE_DataSource* source);
    void RemoveDataSource(ZAZE_DataSource* source);
    /// Makes a server the current one, here and for the sibling plug-ins.
    void SwitchDataSource(ZAZE_DataSource* source);
    /// Tells the sibling plug-in of a sub-tab which server is current, and gives its answer.
    long PluginSetDataSrc(int subTabId, ZAZE_DataSource* source);

    /// Both give null when there is none.
    Session* GetSession(ZAZE_DataSource* source) const;
    Session* GetCurrentSession() const;

    /// Queues a change of page. False while there is no window.
    bool SwitchToChild(long subTabId);

private:
    wxWeakRef<wxWindow> m_viewManager;
    ZAZE_PluginInfo* m_pluginInfo = nullptr;
    wxString m_resourcePath;
    SessionManager* m_sessions = nullptr;
};
