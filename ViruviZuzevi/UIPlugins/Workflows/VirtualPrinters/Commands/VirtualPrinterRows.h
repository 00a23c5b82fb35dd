#pragma once

// What the commands of the Virtual Printers page may do with the page: the narrow side that they are given.
// The page is its one implementation; the commands know nothing else of it.

#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterButtons.h"

#include <wx/string.h>

#include <mutex>

class JobPresetsManager;
class Session;
class VirtualPrinterData;
class VirtualPrinterManager;
class wxWindow;

class VirtualPrinterRows
{
public:
    virtual ~VirtualPrinterRows() = default;

    /// The parent of the commands' dialogs and message boxes; their handlers are bound on it.
    virtual wxWindow& Window() = 0;
    virtual Session* PrinterSession() const = 0;
    /// Null until the page has been filled.
    virtual VirtualPrinterManager* Manager() const = 0;
    virtual JobPresetsManager* JobPresets() const = 0;
    /// Held while a command reads a printer and changes it, against the page's own refresh.
    virtual std::recursive_mutex& CommandMutex() = 0;

    /// The printer whose settings the page shows; empty for none.
    virtual const wxString& SelectedName() const = 0;
    /// The name in the list's selected row; empty without one.
    virtual wxString SelectedRowName() const = 0;
    virtual bool IsToolEnabled(vpButtons tool) const = 0;
    /// The button that opens the server's job defaults; null when the page has none.
    virtual wxWindow* DefaultsButton() const = 0;
    virtual void FocusList() = 0;

    /// Reads the printers again and shows them, after a change was refused.
    virtual void RefreshAll() = 0;
    virtual void UpdateButtons() = 0;
    /// Shows these settings, as the server holds them, for the selected printer.
    virtual void ShowPrinterSettings(const VirtualPrinterData& printer) = 0;
    virtual void SetDefaultIpdsName(const wxString& name) = 0;
    virtual void RefreshSettingsUI() = 0;
};
