#pragma once

#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <CStdString.h>
#include <orvane/ui/CZqListSelection.h>
#include <orvane/ui/IDataZqListCtrl.h>
#include <orvane/ui/IEventsZqListCtrl.h>
#include <wx/dnd.h>

#include <map>
#include <vector>

/// The report list of the pages.
///
/// Filled row by row, it hands its list and mouse events to its parent, once each; a parent that handles a
/// mouse event without skipping it keeps it from the rows. The integer of a selection event is non-zero when
/// Ctrl was held. Created with wxLC_VIRTUAL it can be fed by a data source instead; see Initialize().
class ProfilesListCtrl : public ProfilesQelProfilesListCtrl
{
public:
    /// Menu commands of the header pop-up. All ids up to the last belong to the list.
    enum HeaderCommand
    {
        DeleteColumnCommand = 100,
        MoveLeftCommand,
        MoveRightCommand,
        FirstAddCommand, ///< Plus the index of the data source's column.
        LastHeaderCommand = 200,
    };

    /// What Invalidate() reads again.
    enum InvalidateFlags
    {
        RowsChanged = 1,
        ColumnsChanged = 4,
        EverythingChanged = 7,
    };

    /// What the header pop-up offers for a column.
    struct HEADER_POPUP_STATE
    {
        /// The data source's columns that can be added, by menu text.
        std::map<wxString, unsigned int> addable;
        bool canDelete = false;
        bool canMoveLeft = false;
        bool canMoveRight = false;
    };

    /// `headerInfo` is copied. `headerImages` holds the sort indicators and stays the caller's. Both may be
    /// null.
    ProfilesListCtrl(wxWindow* parent, int id, const ProfilesCZqListCtrlHeaderInfo* headerInfo,
                     wxImageList* headerImages, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);
    ProfilesListCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);

    CZqListSelection GetSelection() const;
    void SetSelection(const CZqListSelection& selection);
    /// The first row that is selected or has the focus, or -1.
    long GetSelectionIndex() const;

    /// Shows header image 1 (ascending) or 0 in this title alone. `toggle` reverses an indicator already
    /// there.
    void SetSortingColumn(int col, bool ascending, bool toggle);
    void SetSortingColumn(const wxString& key, bool ascending);

    using ProfilesQelProfilesListCtrl::HitTest;
    /// `colKey` may be null, and is set only for a column of a data source.
    void HitTest(const wxPoint& point, long& row, int& flags, CStdString* colKey) const;

    /// Makes column 0 as narrow as an icon.
    void adjustSize();
    /// Fits a column to the data source's texts; without one, makes it as narrow as an icon. Gives 0.
    long autoAdjustColWidth(long col);
    /// Draws the horizontal rules in light grey instead of the theme's colour.
    void ChangeListHzRulerColor(bool grey);

    // With a data source. A `long` result is a status, negative for a failure, unless it is an index.

    /// From now on columns and rows come from `data`, and `events`, if given, hears the operator in place of
    /// the parent. Both must outlive the list.
    long Initialize(IDataZqListCtrl* data, IEventsZqListCtrl* events, long arg = 0);
    /// `what` holds InvalidateFlags.
    long Invalidate(long what);
    long InvalidateHeader();
    long InvalidateRows();
    /// Writes the order and the widths of the columns back to the data source.
    long UpdateColVisibleState();
    long initialColumnSorting(wxString& key, bool& ascending, void* param);
    /// The data source's indices and widths of the shown columns, from left to right.
    long GetOrderedColumnWidth(std::vector<long>& columns, std::vector<long>& widths) const;
    /// A column's index in the list, or -1.
    long FindColumnIndex(const wxString& key) const;
    /// A column's index in the data source, or a negative number.
    long FindColHdrIndex(const wxString& key) const;
    long ShowHeaderPopup(long col);
    long ExecHeaderPopupCmp(long col, long command);
    long swapTwoColumns(long a, long b);
    /// A picture of the first selected rows' "title" cells, to drag.
    long GetDragBitmap(wxBitmap* bitmap) const;

    wxString OnGetItemText(long row, long col) const override;
    int OnGetItemImage(long row, long col) const override;
    wxItemAttr* OnGetItemAttr(long row, long col) const override;
    bool OnGetLongItem(long row, int& lines) const override;
    void OnDrawLongPart(long row, wxDC* dc, const wxRect& rect) const override;
    void OnGetEditPossibleValues(long row, long col, bool& freeText, wxArrayString& values) const override;

    // Dragging column titles

    /// Lets titles be dragged without a data source. For one that is dragged out, the parent gets a command
    /// event of type `removalNotice` whose client data has the column in its low 16 bits.
    void EnableColumnDrag(wxEventType removalNotice);
    /// Follows the title under the pressed button until it is dropped. For wxDragMove, `from` gets the column
    /// and `to` the border it was dropped on, or -1 when it was dragged out.
    wxDragResult doColumnDragAndDrop(int* from, int* to);

protected:
    /// Decides what the header pop-up offers: here, nothing.
    virtual long CalcHeaderPopupState(long col, HEADER_POPUP_STATE& state);

private:
    /// A shown column of the data source.
    struct UICOLINFO
    {
        wxString key;
        long flags = 0;
    };

    bool SendToParent(wxEvent& event);
    void NotifyOrResend(enumZqListCtrlUIEventTypes notice, wxListEvent& event);
    void OnListLButtonDown(wxMouseEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnListItemSelectionChanged(wxListEvent& event);
    void OnListItemActivated(wxListEvent& event);
    void OnListItemBeginDrag(wxListEvent& event);
    void OnListItemRClick(wxListEvent& event);
    void OnListColClick(wxListEvent& event);
    void OnListColEndDrag(wxListEvent& event);
    void OnListCacheHint(wxListEvent& event);
    void OnHeaderPopupCommand(wxCommandEvent& event);

    const wxString* FindColumnKey(long col) const;
    IDataZqListCtrl* FindSubTable(long row) const;
    int MeasureSourceColumn(long col, const wxString& key) const;
    long InsertSourceColumn(long at, long sourceColumn);
    void RemoveSourceColumn(long col);
    void ExchangeColumns(long a, long b);
    void CommitColumns();

    bool DragClickedColumn();
    wxDragResult RemoveDraggedColumn(int col);
    wxDragResult MoveDraggedColumn(int col, int border);

    IDataZqListCtrl* m_data = nullptr;
    IEventsZqListCtrl* m_events = nullptr;
    std::vector<UICOLINFO> m_columnInfo;
    long m_headerPopupColumn = NoColumn;
    mutable wxItemAttr m_cellAttr;
    wxImageList* m_headerImages = nullptr;
    bool m_columnDragEnabled = false;
    wxEventType m_removalNotice = wxEVT_NULL;

    wxDECLARE_EVENT_TABLE();
};
