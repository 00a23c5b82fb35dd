#pragma once

#include "util/Modal.h"

#include <functional>

#include <orvane/managers/ControlBarManager.h>

#include <wx/arrstr.h>

class wxWindow;

/// What the control-bar commands see of their page: the manager, the bar list and its selection, and the
/// steps that follow a change. The page is its one implementation; the commands know nothing else of it.
class BarRows
{
public:
    virtual ~BarRows() = default;

    /// The parent of the commands' dialogs and message boxes.
    virtual wxWindow& Window() = 0;
    /// The commands run only on a filled page, which has its manager.
    virtual ControlBarManager& Manager() = 0;
    virtual bool IsLegacyServer() const = 0;

    /// The server names of the list, in list order.
    virtual const wxArrayString& BarNames() const = 0;
    /// The server names of the selected rows, in row order.
    virtual wxArrayString SelectedBars() const = 0;
    /// Lists the bars again; `row` is the row to select when the bar that was selected alone is gone, -1
    /// for the last.
    virtual void FillList(int row) = 0;
    /// The bar that the next refill selects, such as a copy that the external editor is about to store.
    virtual void SelectAfterRefill(const wxString& name) = 0;
    /// Shows the selected bar's details and sets the commands for the selection.
    virtual void ShowSelection() = 0;
    virtual void FocusList() = 0;
    virtual void RefreshToolBar() = 0;

    /// Saves the manager's pending changes. A refusal is told to the operator in `failure`, and the page
    /// stays modified; one that met another operator's change is for good, and the page shows the server's bars
    /// again.
    [[nodiscard]] virtual Saved Save(const wxString& failure) = 0;
    /// The same, with the words for a refusal made only when there is one.
    [[nodiscard]] virtual bool Save(const std::function<wxString()>& failure) = 0;
    /// Drops what the manager holds pending and shows the server's bars again.
    virtual void Reload() = 0;
};
