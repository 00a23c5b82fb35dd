#pragma once

#include "controls/ReportList/ListConstants.h"
#include "controls/ReportList/ProfilesCZqListCtrlHeaderInfo.h"
#include <orvane/accessibility/AUTLListCtrlT.h>

#include <wx/control.h>
#include <wx/imaglist.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ProfilesQelListHeaderWindow;
class ProfilesQelListMainWindow;
class wxScrollBar;

/// An owner-drawn list: a header window above a row window, with the interface of the toolkit's list control.
///
/// A change only marks the list; it is laid out and repainted at the next idle time. Events about rows
/// (focus, selection, activation, clicks, insertion, deletion) are queued and cannot be vetoed. Those about
/// label editing, keys, drags and columns are handled at once. Pages use ProfilesListCtrl.
class ProfilesQelProfilesListCtrl : public AUTLListCtrlT<ProfilesQelProfilesListCtrl, wxControl>
{
public:
    ProfilesQelProfilesListCtrl() = default;
    ProfilesQelProfilesListCtrl(const ProfilesCZqListCtrlHeaderInfo* headerInfo, wxWindow* parent, int id,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                long style = wxLC_REPORT, const wxValidator& validator = wxDefaultValidator,
                                const wxString& name = "listCtrl");
    bool Create(const ProfilesCZqListCtrlHeaderInfo* headerInfo, wxWindow* parent, int id,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxLC_REPORT, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "listCtrl");

    /// The window that shows the rows. An open editor is its child.
    ProfilesQelListMainWindow* GetMainWnd() const { return m_rows; }
    /// The window that shows the column titles; null unless the list has been in report mode.
    ProfilesQelListHeaderWindow* GetHeaderWnd() const { return m_header; }
    /// The same two, as the accessibility template asks for them.
    wxWindow* GetRowWindow() const;
    wxWindow* GetHeaderWindow() const;

    // Columns

    int GetColumnCount() const;
    bool GetColumn(int col, wxListItem& item) const;
    bool SetColumn(int col, const wxListItem& item);
    /// Gives the new column's index, or -1 when the list has no header window.
    long InsertColumn(long col, const wxListItem& item);
    long InsertColumn(long col, const wxString& heading, int format = wxLIST_FORMAT_LEFT,
                      int width = wxLIST_AUTOSIZE);
    bool DeleteColumn(int col);
    bool DeleteAllColumns();
    int GetColumnWidth(int col) const;
    /// Also takes wxLIST_AUTOSIZE and wxLIST_AUTOSIZE_USEHEADER.
    bool SetColumnWidth(int col, int width);
    /// Applies from the next change of the width.
    bool SetColumnMinWidth(int col, int minWidth);
    /// A column's width in a first layout, when none is stored: that of its title or of the widest text
    /// among its first rows and the longest of the others, whichever is larger, and no more than `most`.
    int GetFirstLayoutWidth(int col, int most) const;

    // Rows and cells

    int GetItemCount() const;
    /// For virtual lists.
    void SetItemCount(long count);
    /// Each gives the new row's index.
    long InsertItem(wxListItem& item);
    long InsertItem(long index, const wxString& label);
    long InsertItem(long index, int image);
    long InsertItem(long index, const wxString& label, int image);
    /// One row from `count` cells, at the index of the first.
    long InsertItem(long count, wxListItem* items);
    bool DeleteItem(long item);
    bool DeleteAllItems();
    /// Deletes the rows and the columns.
    void ClearAll();
    /// The selection travels with the rows; the focus keeps its index.
    bool SortItems(ListCompareFunction compare, long data);

    /// Reads the cell at the item's row and column, whatever its mask says.
    bool GetItem(wxListItem& item) const;

    // Rows completed when they are first drawn or read, so that a long list fills as fast as a short one

    /// Gives the cells that complete a row: each item names its column. `data` is the row's data.
    using ItemCompleter = std::function<void(long item, wxUIntPtr data, std::vector<wxListItem>& cells)>;
    void SetItemCompleter(ItemCompleter completer) { m_completer = std::move(completer); }
    /// The row, or every row for -1, is completed again when it is next drawn or read.
    void SetItemIncomplete(long item);
    void OnCompleteItem(long item, wxUIntPtr data, std::vector<wxListItem>& cells) const;
    bool SetItem(const wxListItem& item);
    /// A negative image leaves the cell's image as it is.
    bool SetItem(long index, int col, const wxString& text, int image = ListImage::None);
    bool SetItemImage(long item, int image, int selImage = ListImage::None);
    wxString GetItemText(long item, int col = 0) const;
    void SetItemText(long item, const wxString& text);
    wxUIntPtr GetItemData(long item) const;
    bool SetItemData(long item, long data);

    /// The fill of the first cell's swatch; text is always drawn in the theme's colour. Drops the background.
    void SetItemTextColour(long item, const wxColour& colour);
    /// The theme's text colour if the row was given a text colour, else an invalid one.
    wxColour GetItemTextColour(long item) const;
    /// Of the first cell. Drops the text colour.
    void SetItemBackgroundColour(long item, const wxColour& colour);
    wxColour GetItemBackgroundColour(long item) const;
    /// The background of every cell of a row.
    void SetColumnBackgroundColour(long item, const wxColour& colour);

    /// Opens an editor over a cell, unless the parent vetoes it.
    void Edit(long item, long col = 0);

    // Selection and search

    int GetItemState(long item, long mask) const;
    /// Item -1 stands for all rows.
    bool SetItemState(long item, long state, long mask);
    int GetSelectedItemCount() const;
    long GetNextItem(long item, int geometry = wxLIST_NEXT_ALL, int state = wxLIST_STATE_DONTCARE) const;
    /// The first row from `start` on, wrapping round, whose cell begins with `text` in any case.
    long FindItem(long start, long col, const wxString& text, bool partial) const;
    /// The first row from `start` on with exactly this text, or this data. Start -1 finds nothing.
    long FindItem(long start, const wxString& text, bool partial = false) const;
    long FindItem(long start, wxUIntPtr data) const;
    long FindItem(long start, const wxPoint& point, int direction) const;

    // Geometry and scrolling

    /// `point` is in the row window's coordinates.
    long HitTest(const wxPoint& point, int& flags, long* col = nullptr) const;
    bool GetItemRect(long item, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    bool GetSubItemRect(long item, long subItem, wxRect& rect, int code = wxLIST_RECT_BOUNDS) const;
    bool GetItemPosition(long item, wxPoint& pos) const;
    long GetTopItem() const;
    int GetCountPerPage() const;
    /// Takes the focus too.
    bool EnsureVisible(long item);
    /// Takes the focus too, and clears a multiple selection.
    void ScrollToItem(int item);
    /// Scrolls the row to the top and takes the focus. Always false.
    bool ScrollYToItem(int item);
    void RefreshItem(long item);
    void RefreshItems(long from, long to);
    /// Always null: the toolkit draws the rows' scroll bars itself and makes no windows of them.
    wxScrollBar* GetScrollBar(int /*orient*/) const { return nullptr; }

    // Icon layouts. The list places its items itself, so the last three do nothing.

    wxRect GetViewRect() const;
    wxSize GetItemSpacing() const;
    int GetItemXSpacing(bool isSmall) const;
    int GetItemYSpacing(bool isSmall) const;
    /// Sets the spacing of the large icons in both directions.
    void SetItemSpacing(int spacing, bool isSmall = false);
    bool SetItemPosition(long /*item*/, const wxPoint& /*pos*/) { return false; }
    bool Arrange(int /*flag*/ = wxLIST_ALIGN_DEFAULT) { return false; }
    bool ScrollList(int /*dx*/, int /*dy*/) { return false; }

    // Look

    /// `which` is a wxIMAGE_LIST_ kind or HeaderImageList.
    wxImageList* GetImageList(int which) const;
    void SetImageList(wxImageList* list, int which);
    /// The list then owns the images, unless they are the header's.
    void AssignImageList(wxImageList* list, int which);
    /// The colours of selected rows while the list lacks the focus.
    void SetHighlightOutofFocusColor(const wxColour& fill, const wxColour& text);
    /// While on, selected rows keep their focused fill without the focus.
    void SetSpecialSelection(bool on);
    wxColour GetTextColour() const { return GetForegroundColour(); }
    void SetTextColour(const wxColour& colour) { SetForegroundColour(colour); }
    virtual wxColour GetBackgroundColour() const;
    virtual wxColour GetForegroundColour() const;
    /// Suspends the painting of the rows.
    virtual void Freeze();
    virtual void Thaw();
    /// Both delete all rows and columns.
    void SetSingleStyle(long style, bool add = true);
    void SetWindowStyleFlag(long style) override;

    // What a virtual list supplies

    virtual wxString OnGetItemText(long item, long col) const;
    virtual int OnGetItemImage(long item, long col) const;
    /// The attribute is copied at once.
    virtual wxItemAttr* OnGetItemAttr(long item, long col) const;
    /// Whether a table is nested in the row; `lines` then gets its height in lines, negated.
    virtual bool OnGetLongItem(long /*item*/, int& /*lines*/) const { return false; }
    virtual void OnDrawLongPart(long /*item*/, wxDC* /*dc*/, const wxRect& /*rect*/) const {}
    virtual void OnGetEditPossibleValues(long /*item*/, long /*col*/, bool& /*freeText*/,
                                         wxArrayString& /*values*/) const
    {
    }

    // wxWindow

    static wxVisualAttributes GetClassDefaultAttributes(wxWindowVariant variant = wxWINDOW_VARIANT_NORMAL);
    wxVisualAttributes GetDefaultAttributes() const override;
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;
    bool SetFont(const wxFont& font) override;
    bool SetCursor(const wxCursor& cursor) override;
    void SetDropTarget(wxDropTarget* target) override;
    wxDropTarget* GetDropTarget() const override;
    void SetFocus() override;
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    /// Runs a pending layout pass.
    void OnInternalIdle() override;

protected:
    wxSize DoGetBestSize() const override;
    bool DoPopupMenu(wxMenu* menu, int x, int y) override;
    /// Offers the wheel to the parent.
    void OnMouse(wxMouseEvent& event);

private:
    struct ImageListSlot
    {
        wxImageList* list = nullptr;
        std::unique_ptr<wxImageList> owned;
    };

    bool ShowsHeader() const;
    void CreateHeaderWindow();
    void CalculateAndSetHeaderHeight();
    void ResizeReportView(bool showHeader);
    void OnSize(wxSizeEvent& event);
    ImageListSlot* FindImageListSlot(int which);
    wxListItem ReadFirstCell(long item) const;

    ProfilesQelListHeaderWindow* m_header = nullptr;
    ProfilesQelListMainWindow* m_rows = nullptr;
    int m_headerHeight = 0;
    ProfilesCZqListCtrlHeaderInfo m_headerInfo;
    std::array<ImageListSlot, wxIMAGE_LIST_STATE + 1> m_imageLists;
    ItemCompleter m_completer;
};
