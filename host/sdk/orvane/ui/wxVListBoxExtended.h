#pragma once

#include <orvane/accessibility/AUTLListBoxT.h>

#include <wx/bitmap.h>
#include <wx/vlbox.h>

#include <vector>

/// A right click; its integer is the row, or -1 below the rows.
wxDECLARE_EVENT(wxEVT_CUSTOM_LISTBOX_RCLICKED, wxCommandEvent);

/// A row of wxVListBoxExtended: one value for each column.
class wxVListBoxExtendedItem
{
public:
    struct Cell
    {
        wxString text;
        wxFont font; ///< the list's font when unset
        int image = wxNOT_FOUND;
    };

    void AddColumnValue(const wxString& text, const wxFont& font = wxNullFont)
    {
        m_cells.push_back({text, font});
    }
    /// `image` is an index that wxVListBoxExtended::AddImage() gave.
    void AddColumnImage(int image) { m_cells.push_back({{}, {}, image}); }
    wxString GetColumnValue(size_t column) const;
    /// Changes the text of a cell that exists.
    void SetColumnValue(size_t column, const wxString& text);
    const std::vector<Cell>& GetCells() const { return m_cells; }

    void SetItemData(long data) { m_data = data; }
    long GetItemData() const { return m_data; }

private:
    std::vector<Cell> m_cells;
    long m_data = 0;
};

/// A themed list box whose rows hold pictures and texts, each following the one before.
class wxVListBoxExtended : public AUTLListBoxT<wxVListBoxExtended, wxVListBox>
{
public:
    enum ColumnType
    {
        TextColumn = 4,
        ImageColumn = 16
    };

    wxVListBoxExtended(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    void AddColumnType(ColumnType type) { m_columns.push_back(type); }
    int AddImage(const wxBitmap& image);

    /// Gives the new row's index.
    int AddItem(wxVListBoxExtendedItem item);
    /// Appends many rows at the cost of one.
    void AddItems(std::vector<wxVListBoxExtendedItem> items);
    /// Changes a cell's text; nothing for a cell that does not exist.
    void SetItemColumnValue(int row, size_t column, const wxString& text);
    /// Removes the rows and the selection.
    void ClearAll();
    /// Removes these rows, given in ascending order, at the cost of one pass over the rows; the others keep
    /// their order.
    void RemoveItems(const std::vector<size_t>& rows);
    /// Null for a row that does not exist.
    const wxVListBoxExtendedItem* GetItem(int row) const;
    const wxVListBoxExtendedItem* GetSelectedItem() const { return GetItem(GetSelection()); }
    /// The row's texts, with a blank between them.
    wxString GetItemText(int row) const;

    void SetMinRowHeight(int height);
    void SetBackBackGround(const wxColour& colour) { SetBackgroundColour(colour); }
    void SetSelectedBackGround(const wxColour& colour) { SetSelectionBackground(colour); }
    void SetTextColor(const wxColour& colour) { m_textColour = colour; }
    void SetSelectedTextColor(const wxColour& colour) { m_selectedTextColour = colour; }
    void SetLineColor(const wxColour& colour) { m_lineColour = colour; }

    /// Whether a text that does not fit its room is cut with "..."; on at first.
    void TruncateListItem(bool truncate);
    /// Whether a row shows its whole text as a tool tip; off at first.
    void EnableToolTip(bool enable);
    /// On at first: each column follows the one before with a gap. Off: a text follows the one before it
    /// directly, so that two texts read as one.
    void SetColumnSpace(bool space);
    /// A picture drawn at the right end of the selected row, or wxNOT_FOUND for none.
    void SetSelectedImageIndex(int image);
    /// The width of the widest text in a column.
    int GetColWidth(size_t column) const;

    const std::vector<ColumnType>& GetColumnTypes() const { return m_columns; }
    /// Null for an index that AddImage() did not give.
    const wxBitmap* GetImage(int image) const;
    int GetSelectedImageIndex() const { return m_selectedImage; }
    bool HasColumnSpace() const { return m_columnSpace; }
    bool TruncatesItems() const { return m_truncate; }
    const wxColour& GetTextColor() const { return m_textColour; }
    const wxColour& GetSelectedTextColor() const { return m_selectedTextColour; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawSeparator(wxDC& dc, wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t row) const override;

private:
    /// Gives the width that the cell took.
    int DrawCell(wxDC& dc, const wxRect& room, ColumnType type,
                 const wxVListBoxExtendedItem::Cell& cell) const;
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);

    std::vector<ColumnType> m_columns;
    std::vector<wxBitmap> m_images;
    std::vector<wxVListBoxExtendedItem> m_items;
    int m_minRowHeight = 0;
    mutable wxFont m_measuredFont; ///< the font of m_charHeight
    mutable int m_charHeight = 0;
    wxColour m_textColour;
    wxColour m_selectedTextColour;
    wxColour m_lineColour;
    bool m_truncate = true;
    bool m_toolTips = false;
    bool m_columnSpace = true;
    int m_selectedImage = wxNOT_FOUND;
    int m_toolTipRow = wxNOT_FOUND;
};
