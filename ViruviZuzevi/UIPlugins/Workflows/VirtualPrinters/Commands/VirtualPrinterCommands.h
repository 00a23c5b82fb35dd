#pragma once

#include <mutex>

#include <wx/string.h>

class Session;
class VirtualPrintersView;
class VirtualPrinterData;
class wxCommandEvent;

/// The commands of the virtual-printers page that change the server: new, edit, duplicate, delete,
/// publish and unpublish, the server's job defaults and the default IPDS printer. Each works on a copy of
/// the printer and writes it through the manager; the page follows the server's change.
class VirtualPrinterCommands
{
public:
    VirtualPrinterCommands(VirtualPrintersView& view, Session* session, std::recursive_mutex& commandMutex);

    /// Binds the handlers on the page.
    void BindCommands();

    void OnNewVirtualPrinter(wxCommandEvent& event);
    void OnEditVirtualPrinter(wxCommandEvent& event);
    void OnDuplicateVirtualPrinter(wxCommandEvent& event);
    void OnDeleteVirtualPrinter(wxCommandEvent& event);
    void OnPublishVirtualPrinter(wxCommandEvent& event);
    void OnUnPublishVirtualPrinter(wxCommandEvent& event);
    void OnDefineJobDefaults(wxCommandEvent& event);
    void OnIpdsVpSetAsDefault(wxCommandEvent& event);
    void OnManageTrace(wxCommandEvent& event);

private:
    void Publish(bool publish);
    /// Writes the changed copy; false when the server refuses it, after logging that and telling the
    /// operator `refusal`.
    bool DoUpdate(const VirtualPrinterData& printer, const wxString& refusal);
    /// Adds the new printer, as DoUpdate() writes a changed one.
    bool DoAdd(const VirtualPrinterData& printer);
    /// Tells the operator which change the server refused, and shows again what it holds.
    void TellRefusal(const wxString& text);
    void SetDefaultQueuePublished(bool publish, const VirtualPrinterData& queue);
    bool IsDefaultQueue(const VirtualPrinterData& printer) const;

    VirtualPrintersView& m_view;
    Session* const m_session;
    std::recursive_mutex& m_commandMutex;
};
