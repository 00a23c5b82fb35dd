#pragma once

#include "controls/ReportList/ListNotifier.h"
#include "controls/ReportList/ListRecords.h"
#include "controls/ReportList/ListRowPainter.h"

#include <orvane/ui/GuardedTimer.h>

#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <functional>
#include <optional>

class ProfilesQelListInplaceHelper;
class ProfilesQelListMainWindow;
class ProfilesQelProfilesListCtrl;
class wxImageList;

/// Opens the editor of the cell that was clicked a second time, unless a double click came first.
class ProfilesQelListRenameTimer : public GuardedTimer
{
public:
    explicit ProfilesQelListRenameTimer(ProfilesQelListMainWindow& owner);
};

/// The row window of the report list: it keeps the rows and columns, paints them and takes the operator's
/// input. Its styles are the list's. Rectangles are in logical (unscrolled) coordinates unless said
/// otherwise.
///
/// Each group of operations below has its own source file.
class ProfilesQelListMainWindow : public wxScrolledCanvas
{
public:
    /// Maps a row's index before a change to its index after it, or to NoRow.
    using RowMap = std::function<long(long)>;

    ProfilesQelListMainWindow(ProfilesQelProfilesListCtrl* list, int id, const wxPoint& pos,
                              const wxSize& size, long style, const wxString& name);
    ~ProfilesQelListMainWindow() override;

    // Geometry, layout and scrolling

    bool InReportView() const { return HasListStyle(wxLC_REPORT); }
    bool IsVirtual() const { return HasListStyle(wxLC_VIRTUAL); }
    bool IsSingleSel() const { return HasListStyle(wxLC_SINGLE_SEL); }

    /// Asks for a layout pass and a repaint at the next idle time.
    void SetDirty();
    bool IsDirty() const { return m_dirty; }
    /// The layout pass. It stretches the last column.
    void RecalculatePositions(bool noRefresh = false);

    int GetLineHeight() const;
    int GetHeaderWidth() const;
    int GetLineY(long line) const;
    wxRect GetLineRect(long line) const;
    wxRect GetLineHighlightRect(long line) const;
    wxRect GetLineIconRect(long line) const;
    wxRect GetSubItemRect(long line, int col) const;
    /// In window coordinates, after any pending layout. NoRow gives the size of a cell of column 0.
    bool GetItemRect(long index, wxRect& rect);
    bool GetItemPosition(long index, wxPoint& pos);
    wxRect GetViewRect() const;
    int GetCountPerPage() const;
    /// Either may be null. Without rows the range is 0 to -1.
    void GetVisibleLinesRange(long* from, long* to) const;
    /// How far the rows are scrolled to the left, in pixels.
    int GetScrollOffsetX() const { return CalcUnscrolledPosition(wxPoint(0, 0)).x; }
    /// `x` and `y` are in window coordinates.
    long HitTest(int x, int y, int& flags, long* col) const;
    long FindItem(const wxPoint& point);
    void MoveToItem(long item);
    void EnsureVisible(long index);

    void SetImageList(wxImageList* list, int which);
    /// 0 by 0 for an index that the image list does not hold.
    wxSize GetImageSize(int index) const;
    wxSize GetItemImageSize(long row, long col) const;
    void SetItemSpacing(int x, int y, bool isSmall);
    int GetItemXSpacing(bool isSmall) const { return (isSmall ? m_smallSpacing : m_normalSpacing).x; }
    int GetItemYSpacing(bool isSmall) const { return (isSmall ? m_smallSpacing : m_normalSpacing).y; }

    bool SetFont(const wxFont& font) override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    wxWindow* GetMainWindowOfCompositeControl() override { return GetParent(); }

    // Painting

    void RefreshLine(long line);
    void RefreshLines(long from, long to);
    void RefreshAfter(long from);
    void RefreshSelected();
    void RefreshAll();
    /// While frozen the window stays blank.
    void Freeze() { ++m_freezeCount; }
    void Thaw();
    void ChangeHzRulerColor(bool light);
    void SetUnfocusedHighlight(const wxColour& fill, const wxColour& text);
    void SetSpecialSelection(bool on);
    /// The line that follows a dragged divider, at a logical x.
    void SetResizeGuide(std::optional<int> x);
    /// The images of the current layout; may be null.
    wxImageList* GetImageList() const { return HasListStyle(wxLC_ICON) ? m_normalImages : m_smallImages; }

    // Rows and columns

    long GetItemCount() const { return IsVirtual() ? std::ssize(m_virtualSelection) : std::ssize(m_lines); }
    bool HasRow(long row) const { return row >= 0 && row < GetItemCount(); }
    void SetItemCount(long count);
    /// The row of a virtual list is valid until the next call. An incomplete row is completed first.
    const ProfilesQelListLineData& GetLine(long n) const;
    /// Marks the row, or every row for NoRow, for completion when next drawn or read, and repaints it.
    void SetIncomplete(long row);
    void GetItem(wxListItem& item) const;
    /// Without completing the row.
    wxUIntPtr GetItemData(long row) const;
    void SetItem(const wxListItem& item);
    wxString GetItemText(long row, long column) const;
    void SetItemText(long row, long column, const wxString& text);
    /// Gives the row's index, which is also written into the first item, or NoRow.
    long InsertItem(long count, wxListItem* items);
    void DeleteItem(long index);
    void DeleteAllItems();
    void DeleteEverything();
    void SortItems(ListCompareFunction compare, long data);
    long FindItem(long start, long col, const wxString& prefix) const;
    long FindItem(long start, const wxString& text) const;
    long FindItem(long start, wxUIntPtr data) const;

    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    bool HasColumn(long col) const { return col >= 0 && col < GetColumnCount(); }
    const ProfilesQelListHeaderData& GetColumnHeader(int col) const { return m_columns.at(col).header; }
    /// The widths of the columns before `col`, added up.
    int GetColumnLeft(int col) const;
    void GetColumn(int col, wxListItem& item) const;
    void SetColumn(int col, const wxListItem& item);
    long InsertColumn(long col, const wxListItem& item);
    void DeleteColumn(int col);
    int GetColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    void SetColumnMinWidth(int col, int minWidth);
    /// The width of a column that fits this text.
    int GetTextLength(const wxString& text) const;
    int GetItemWidthWithImage(const ProfilesQelListItemData& cell) const;
    /// What the widest of the first `rows` cells of a column takes, with the room that the painter keeps. The
    /// cells of the other rows with the most letters are measured as well.
    int GetWidestOfFirstRows(int col, long rows) const;

    // Selection. `code` becomes the integer of the selection events.

    bool IsHighlighted(long line) const;
    /// Whether that changed anything. Does not refresh the row.
    bool HighlightLine(long line, bool on, int code = 0);
    void HighlightLines(long from, long to, bool on, int code = 0);
    void HighlightAll(bool on, int code = 0);
    void ReverseHighlight(long line, int code = 0);
    /// Moves the focus to a row, or to NoRow, and leaves the selection as it is.
    void ChangeCurrent(long line);
    int GetItemState(long item, long mask) const;
    void SetItemState(long item, long state, long mask);
    long GetNextItem(long item, int geometry, int state) const;
    int GetSelectedItemCount() const { return m_selectedCount; }

    // Editing

    void EditLabel(long row, long column);
    /// Whether the list's parent lets the cell take the value.
    bool OnRenameAccept(long row, long column, const wxString& value);
    void OnRenameCancelled(long row, long column);
    /// Edits the current row's cell in the column that was clicked last.
    void OnRenameTimer();

    /// An event of the list about a row, or NoRow.
    wxListEvent MakeListEvent(wxEventType type, long row) const;
    /// Has the list handle the event at once; false when it was vetoed.
    bool ProcessListEvent(wxListEvent& event) const;

private:
    struct Column
    {
        ProfilesQelListHeaderData header;
        ProfilesQelColWidthInfo widthInfo;
    };

    /// What the next mouse event has to know of the earlier ones.
    struct ClickMemory
    {
        long lastRow = NoRow;
        long rowBefore = NoRow;
        long rowToSelectAlone = NoRow;
        long column = 0;
        bool wasOnCurrentRow = false;
        wxPoint dragStart;
    };

    // Geometry, layout and scrolling
    bool HasListStyle(long style) const;
    long GetMode() const;
    void LayOutIfStale();
    void StretchLastColumn();
    void LayOutReport();
    void LayOutIcons();
    int HitTestLine(long line, wxPoint point) const;
    long ColumnAt(int x) const;

    // Painting
    void OnPaint(wxPaintEvent& event);
    void PaintRows(wxDC& dc);
    void PaintHorizontalRules(wxDC& dc, long first, long last) const;
    void PaintVerticalRules(wxDC& dc, long first, long last) const;
    void RefreshBand(int top, int bottom);

    // Rows and columns
    std::vector<ProfilesQelListLineData>& ChangeLines();
    void CacheLineData(long n) const;
    void CompleteLine(long n) const;
    void DoDeleteAllItems();
    void RenumberRows(const RowMap& newIndex);
    void MarkColumnWidthsStale();
    long FindRow(long from, long end,
                 const std::function<bool(const ProfilesQelListLineData&)>& matches) const;
    wxListItem WithHeaderWidth(const wxListItem& item) const;
    int GetWidestCell(int col);

    // Selection
    void SendNotify(long line, wxEventType type, int code = 0, const wxPoint& point = {});
    bool StoreHighlight(long line, bool on);
    void SetHighlighted(long line, bool on, int code = 0);
    void DeselectAllBut(long line, int code = 0);
    void UpdateCurrent();
    void SetFocusedState(long item, bool on);
    void SetSelectedState(long item, bool on);
    void SetItemStateAll(long state, long mask);

    // Mouse and keyboard
    bool OfferToList(wxEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnMouseOverRow(wxMouseEvent& event, long row, int flags);
    void OnMouseBesideRows(const wxMouseEvent& event);
    void OnLeftPress(const wxMouseEvent& event, long row);
    void OnLeftRelease(const wxMouseEvent& event, long row, int flags);
    void OnRightPress(const wxMouseEvent& event, long row);
    void RememberClick(long row);
    void SelectByClick(const wxMouseEvent& event, long row);
    void SelectAlone(long row, int code);
    void BeginDrag(const wxMouseEvent& event);
    void EndPress();
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    bool NavigateByTab(const wxKeyEvent& event);
    bool ActOnKey(const wxKeyEvent& event);
    std::optional<long> RowForKey(int key) const;
    void OnArrowChar(long newCurrent, const wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    // Editing
    std::vector<ProfilesQelListInplaceHelper*> GetEditors() const;
    void AcceptOpenEditor();
    void AbandonEditing();

    ProfilesQelProfilesListCtrl& m_list;
    /// Change their cells and their order through ChangeLines() only.
    std::vector<ProfilesQelListLineData> m_lines;
    ListNotifier m_notifier;
    std::vector<Column> m_columns;
    /// A virtual list keeps one flag for each row, and the row that was asked for last.
    std::vector<bool> m_virtualSelection;
    mutable std::optional<ProfilesQelListLineData> m_cachedLine;

    long m_current = NoRow;
    int m_selectedCount = 0;
    ClickMemory m_click;
    ProfilesQelListRenameTimer m_renameTimer{*this};

    bool m_dirty = true;
    /// Cleared by every layout pass, also by one that leaves the repaint for later.
    bool m_layoutStale = true;
    mutable int m_lineHeight = 0;
    int m_linesPerPage = 0;
    wxImageList* m_smallImages = nullptr;
    wxImageList* m_normalImages = nullptr;
    wxSize m_smallSpacing{30, 30};
    wxSize m_normalSpacing{40, 40};

    bool m_hasFocus = false;
    bool m_specialSelection = false;
    bool m_lightRules = false;
    int m_freezeCount = 0;
    wxColour m_unfocusedFill;
    wxColour m_unfocusedText;
    std::optional<int> m_resizeGuide;
    ListRowPainter::TextExtents m_textExtents;

    wxDECLARE_EVENT_TABLE();
};
