#pragma once

#include <orvane/accessibility/AUTLListCtrlT.h>
#include <orvane/ui/CZqListCtrlColumns.h>
#include <orvane/ui/CZqListCtrlGeneric.h>
#include <orvane/ui/CZqListCtrlHeaderInfo.h>
#include <orvane/ui/CZqListCtrlLines.h>
#include <orvane/ui/CZqListSelection.h>
#include <orvane/ui/IDataZqListCtrl.h>
#include <orvane/ui/IEventsZqListCtrl.h>

#include <wx/listctrl.h>
#include <wx/recguard.h>

class CZqListHeader;
class CZqListRows;

/// What Invalidate() is told has changed.
namespace ZqListInvalidate
{
constexpr long Rows = 1;     ///< the rows were read again
constexpr long Order = 3;    ///< the rows were filtered or sorted again
constexpr long Columns = 4;  ///< the columns were changed by the source
constexpr long Repaint = 8;  ///< only their texts or looks
} // namespace ZqListInvalidate

/// A list that keeps no rows: a data source gives the columns, the rows and their looks, and only the rows in
/// view are asked for. The operator sorts by clicking a title, resizes, moves, shows and hides columns, types
/// into the filter fields under the titles, opens the rows that hold a table of their own and selects rows;
/// every change of a column goes back to the source, and the events sink hears the rest: a selection change,
/// a right click and a double click with the row, and a click on a title with the source's index of its column.
class CZqListCtrl : public AUTLListCtrlT<CZqListCtrl, wxQelGenericListCtrl>
{
public:
    /// `header` is copied and may be null; `sortImages` is not used, the arrows are drawn. With
    /// `singleSelection` a row is selected alone; with `showFilters` the columns that have a filter type get
    /// a field under their title.
    CZqListCtrl(wxWindow* parent, wxWindowID id, const CZqListCtrlHeaderInfo* header = nullptr,
                wxImageList* sortImages = nullptr, bool singleSelection = false,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_NONE, bool showFilters = true);
    ~CZqListCtrl() override;

    /// Reads the source's columns and rows at once. Both must outlive the list, or be replaced before they
    /// go; a null source empties it.
    void Initialize(IDataZqListCtrl* source, IEventsZqListCtrl* sink, long flags = 0);
    IDataZqListCtrl* GetDataSource() const { return m_source; }
    /// `flags` are ZqListInvalidate values. New rows or a new order drop the selection and close the rows.
    void Invalidate(long flags);
    /// Empties every filter field and reports each to the source with an empty text.
    void ClearFilters();

    CZqListSelection GetSelection() const;
    /// Neither this nor SetItemState() tells the sink.
    void SetSelection(const CZqListSelection& selection);
    /// The next row after `row` (-1: from the top) whose state holds `state`, or -1.
    long GetNextItem(long row, int geometry = wxLIST_NEXT_ALL, int state = wxLIST_STATE_DONTCARE) const;
    long GetSelectedItemCount() const;
    long GetItemCount() const { return m_lines.RowCount(); }
    /// wxLIST_STATE_SELECTED and wxLIST_STATE_FOCUSED.
    bool SetItemState(long row, long state, long mask);
    long GetItemState(long row, long mask) const;
    void EnsureVisible(long row);
    /// The first row in view, or -1 without rows.
    long GetTopItem() const;

    /// Opens a row into the rows of its sub-table, or closes it. False when the row has none.
    bool Expand(long row, bool open);
    bool IsExpanded(long row) const { return m_lines.IsOpen(row); }

    /// All columns, as the source last gave them, by the source's index.
    const ZqListColumns& GetColumns() const { return m_columns; }
    /// The source's indexes of the shown columns, from left to right.
    const std::vector<int>& GetShownColumns() const { return m_shown; }
    /// A shown column's width in a first layout, when none is stored: that of its title or of the widest text
    /// among its first rows, whichever is larger, and no more than `most`.
    int GetFirstLayoutWidth(int shown, int most) const;
    /// The width in which the rows show the columns without scrolling sideways.
    int GetColumnsRoom() const;

    // For accessibility clients, which count the shown columns from the left. Rectangles are in client
    // coordinates.
    int GetColumnCount() const { return static_cast<int>(m_shown.size()); }
    bool GetItemRect(long row, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    bool GetSubItemRect(long row, long column, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    bool GetItem(wxListItem& item) const;
    bool GetColumn(int column, wxListItem& item) const;
    wxWindow* GetHeaderWindow() const;
    wxWindow* GetRowWindow() const;

protected:
    wxSize DoGetBestClientSize() const override;
    void OnColorsChanged() override;

private:
    friend class CZqListHeader;
    friend class CZqListRows;

    // Reading the source.
    void ReadColumns();
    void ReadColumn(int index);
    void ReadListInfo();
    void ResetRows();
    /// Re-reads what the source says of its rows and sort; gives whether the number of rows changed.
    bool SyncListInfo();

    // What the operator does, from the list's windows.
    void ClickTitle(int column);
    void ResizeColumn(int column, long width);
    void MoveColumn(int from, int to);
    void ToggleColumn(int column);
    void EditFilter(int column, const wxString& text, bool exact);
    void ClickRow(long row, int modifiers);
    void RightClickRow(long row);
    void ActivateRow(long row);
    void MoveFocus(long row, int modifiers);
    void SelectAll();
    void Notify(enumZqListCtrlUIEventTypes type, long value);

    void RefreshChoicesLater();
    void WriteLayout(const std::vector<int>& changed);
    void PlaceWindows();
    void RefreshAll();
    /// The x of a shown column's left edge (counted from the left), before scrolling.
    int ColumnX(int shown) const;
    int ShownWidth(int shown) const;
    /// The narrowest that a column of the source may be shown: a few pixels, or what its filter field needs.
    int MinWidth(int column) const;
    int TotalWidth() const;
    int RowHeight() const { return m_rowHeight; }

    IDataZqListCtrl* m_source = nullptr;
    IEventsZqListCtrl* m_sink = nullptr;
    CZqListCtrlHeaderInfo m_headerInfo;
    bool m_singleSelection = false;
    bool m_showFilters = true;

    ZqListColumns m_columns;
    std::vector<int> m_shown;
    ZqListLines m_lines;
    wxString m_sortKey;
    bool m_ascending = true;
    wxImageList* m_rowImages = nullptr;

    std::vector<bool> m_selected;
    long m_selectedCount = 0;
    long m_focused = -1;
    long m_anchor = -1;

    wxRecursionGuardFlag m_editingFilter = 0;
    bool m_choicesPending = false;
    int m_rowHeight = 0;
    CZqListHeader* m_header = nullptr;
    CZqListRows* m_rows = nullptr;
};
