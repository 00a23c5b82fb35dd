#pragma once

#include <wx/dialog.h>
#include <wx/weakref.h>

/// Holds a modal dialog that may have to go while it runs: it is then destroyed when its run has returned.
class DialogSlot
{
public:
    /// Null while the slot is empty.
    wxDialog* Get() const { return m_dialog; }
    bool IsRunning() const { return m_running; }

    /// Takes over `dialog`; the slot has to be empty.
    void Keep(wxDialog* dialog);
    /// Runs the kept dialog, as RunModal().
    int Run();
    /// Ends and destroys the dialog, if there is one.
    void Discard();

private:
    wxWeakRef<wxDialog> m_dialog;
    bool m_running = false;
};
