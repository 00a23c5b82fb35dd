#pragma once

#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/string.h>

#include <functional>
#include <mutex>
#include <optional>

class VirtualPrinterRows;
class wxCommandEvent;
enum class Saved;

/// The commands of the virtual-printers page that change the server: new, edit, duplicate, delete,
/// publish and unpublish, the server's job defaults and the default IPDS printer. Each works on a copy of
/// the printer and writes it through the manager; the page follows the server's change.
class VirtualPrinterCommands
{
public:
    explicit VirtualPrinterCommands(VirtualPrinterRows& rows);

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
    /// The selected printer as the server holds it now, read under the command lock, which a command holds
    /// until it has written its change.
    struct Selected
    {
        VirtualPrinterManager& manager;
        wxString name;
        VirtualPrinterManager::Record record;
        std::unique_lock<std::recursive_mutex> lock;
    };
    /// Nothing without a selection, a manager, or a printer of that name.
    std::optional<Selected> OpenSelected();
    /// Opens the selected printer and has `build` make its dialog; where the server refuses what they read, the
    /// operator is told that `notDone`. True once the printer is open.
    bool OpenSelectedUnlessRefused(const wxString& notDone, std::optional<Selected>& selected,
                                   const std::function<void(VirtualPrinterManager&, const VirtualPrinterData&)>& build);

    void Publish(bool publish);
    /// Writes the changed copy. A refusal is logged and told to the operator as `refusal`; one that another
    /// operator's change of the same setting made is for good.
    Saved DoUpdate(const VirtualPrinterData& printer, const VirtualPrinterData& read, const wxString& refusal);
    /// Adds the new printer, as DoUpdate() writes a changed one.
    Saved DoAdd(const VirtualPrinterData& printer);
    /// Tells the operator which change the server refused, and shows again what it holds.
    void TellRefusal(const wxString& text);
    void SetDefaultQueuePublished(bool publish, const VirtualPrinterData& queue);
    bool IsDefaultQueue(const VirtualPrinterData& printer) const;

    VirtualPrinterRows& m_rows;
};
