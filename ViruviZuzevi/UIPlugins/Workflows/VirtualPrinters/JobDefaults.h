#pragma once

<<<<<<< HEAD
// Editing the server's default job settings, which every new virtual printer starts from.

#include <wx/string.h>

class JobPresetsManager;
=======
#include "main/JobDefaultLists.h"

#include <future>

>>>>>>> main
class Session;
class VirtualPrinterManager;
class wxWindow;

<<<<<<< HEAD
/// Has the job-properties window edit the server's defaults and writes them back. True when the window
/// ended with OK or Cancel; false when it could not be opened, or the server went meanwhile. `colorTab`
/// opens the window on its colour tab; `sizeWindow`, when given, is shrunk out of the way.
bool DefineJobDefaults(wxWindow* sizeWindow, wxWindow* parent, VirtualPrinterManager* manager,
                       JobPresetsManager* jobPresetsManager, Session* session, long colorTab, bool useCopy);

/// The window in its own defaults form, with the document `jobDataXml` (none when empty). True when the
/// operator confirmed it.
bool LaunchJPServerDefaults(Session* session, const wxString& jobDataXml, long colorTab);
bool LaunchServerDefaults(wxWindow* window, Session* session, long colorTab);
/// The same with the server's defaults, which are then written back with the default queues reset; false
/// also when the server refused them.
bool LaunchServerDefaultsAndResetDefaultQueues(wxWindow* window, Session* session, VirtualPrinterManager* manager);
=======
/// The job defaults of the server's virtual printers: the host reads them, and the operator edits them in
/// their editor. A change has the virtual printers read again, off the interface thread.
class JobDefaults
{
public:
    explicit JobDefaults(Session& session) : m_session(session) {}
    ~JobDefaults() { WaitForRefresh(); }
    JobDefaults(const JobDefaults&) = delete;
    JobDefaults& operator=(const JobDefaults&) = delete;

    /// Leaves the lists as they are when the server has no virtual printers.
    void Get(const JobDefaultLists& lists) const;
    /// Opens the editor; with `refresh`, a change has the virtual printers read again. False when the editor
    /// is not available.
    bool Define(wxWindow* parent, long selectColorTab, bool refresh);
    /// Waits for a refresh that is still running.
    void WaitForRefresh();

private:
    /// Null when the host has none.
    VirtualPrinterManager* InitializedPrinterManager() const;

    Session& m_session;
    std::future<void> m_refresh;
};
>>>>>>> main
