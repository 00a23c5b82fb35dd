#pragma once

#include <wx/dataview.h>

#include <memory>
#include <vector>

class ListCtrlAutomation;

/// A data-view list that keeps its selection through a refill and through clicks that hit no cell, and that
/// test tools can inspect.
class VyrDataViewListCtrl : public wxDataViewListCtrl
{
public:
    using Items = std::vector<wxDataViewItem>;

    /// `name` is also the label.
    VyrDataViewListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxDV_ROW_LINES,
                        const wxValidator& validator = wxDefaultValidator,
                        const wxString& name = wxDataViewCtrlNameStr);
    ~VyrDataViewListCtrl() override;

    void SetSelections(const wxDataViewItemArray& items) override;
    void Select(const wxDataViewItem& item) override;
    void Unselect(const wxDataViewItem& item) override;
    void SelectAll() override;
    void UnselectAll() override;
    /// Selects again what was last selected, as far as those items exist. The list does so itself when idle.
    void RestoreSelection();
    /// From now on, whatever the operator selects is unselected at once.
    void MakeReadOnly() { m_readOnly = true; }

    /// The children of an item, or without one the top-level items, in the model's order.
    Items GetChildItems(const wxDataViewItem& parent = {}) const;
    /// The same items in the order in which they are shown.
    Items SortRows(Items items) const;
    /// The top-level items and the children of the expanded ones, from top to bottom.
    Items GetDisplayRows() const;
    /// -1 for an item that is not shown.
    int GetRowByItem(const wxDataViewItem& item) const;
    /// An invalid item outside the rows.
    wxDataViewItem GetItemByRow(size_t row) const;

    // Null: in GTK's native list, the header and the scroll bars are not windows.
    wxWindow* GetHeaderWindow() const { return nullptr; }
    wxWindow* GetVScrollBar() const { return nullptr; }
    wxWindow* GetHScrollBar() const { return nullptr; }

    wxString GetLabel() const override { return m_label; }
    bool ProcessEvent(wxEvent& event) override;
    void OnInternalIdle() override;

private:
    void OnSelectionChanged(wxDataViewEvent& event);
    void OnMouseButtonDown(wxMouseEvent& event);
    void RememberSelection();
    void AddDisplayRows(Items& rows, const wxDataViewItem& parent) const;

    wxDataViewItemArray m_selection;
    wxString m_label;
    bool m_readOnly = false;
    std::unique_ptr<ListCtrlAutomation> m_automation;
};
