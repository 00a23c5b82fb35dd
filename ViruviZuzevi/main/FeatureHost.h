#pragma once

#include <wx/string.h>

#include <wx/window.h>

class Session;
struct ZAZE_DataSource;

/// What a feature's launcher may use of the window that starts it: a parent for its dialogs, the session,
/// and the ways back to the host. The window is the one implementation; a launcher sees no more of it.
class FeatureHost
{
public:
    /// GetDeviceIndex() when there is nothing to choose, and when the operator has cancelled.
    static constexpr int NoDeviceChoice = 0;
    static constexpr int DeviceChoiceCancelled = -1;
    /// How long the confirmation of a print stays.
    static constexpr int PrintMessageMilliseconds = 2000;

    virtual ~FeatureHost() = default;

    /// The parent of the features' dialogs.
    virtual wxWindow& DialogParent() = 0;
    virtual Session& FeatureSession() const = 0;
    /// True once the server has gone; a dialog that returns then applies nothing more.
    virtual bool IsStopped() const = 0;

    /// Tells the host that a feature's dialog has closed.
    virtual void SendFeatureClosedEvent() const = 0;
    /// Shows a message that closes itself, over `parent` or else the window.
    virtual void ShowPrintPageMsgBox(const wxString& text, int milliseconds, wxWindow* parent) = 0;
    /// Asks on which device of a group to print, and gives its number from 1.
    virtual int GetDeviceIndex(ZAZE_DataSource* source) = 0;

    /// Brings the tab of a sub-tab forward and shows that page.
    virtual void SwitchToPage(int subTab) = 0;
    /// Opens the server's configuration tool.
    virtual void LaunchConfigure() = 0;
    /// Opens the editor of the job defaults; with `refresh`, a change has the virtual printers read again.
    /// False when the editor is not available.
    virtual bool DefineJobDefaults(wxWindow* parent, long selectColorTab, bool refresh) = 0;

    /// The host of the window that holds `window`; null for a window outside one.
    static FeatureHost* Of(wxWindow* window)
    {
        for (; window; window = window->GetParent())
        {
            if (auto* host = dynamic_cast<FeatureHost*>(window))
                return host;
        }
        return nullptr;
    }

protected:
    FeatureHost() = default;
    FeatureHost(const FeatureHost&) = default;
    FeatureHost& operator=(const FeatureHost&) = default;
};
