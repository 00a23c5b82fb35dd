#pragma once

#include "main/JobDefaultLists.h"

#include <future>

class Session;
class VirtualPrinterManager;
class wxWindow;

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
