#pragma once

#include "controls/OwnerDrawnList.h"

#include <orvane/accessibility/AUTLListCtrlT.h>

#include <wx/imaglist.h>

#include <memory>
#include <vector>

/// A row of a PairControl.
class PairControlItem
{
public:
    enum Type
    {
        Ordinary = 1,
        SingleCell = 2, ///< One text across the row, over the second line colour.
        GroupEnd = 3    ///< An ordinary row over the second line colour.
    };

    enum Format
    {
        AlignLeft = 1,
        AlignRight = 2,
        NoText = 3 ///< An image cell, or a cell that does not exist.
    };

    explicit PairControlItem(int type = Ordinary) : m_type(type) {}
    virtual ~PairControlItem() = default;

    int GetType() const { return m_type; }

    /// Appends a text cell; in a single-cell row, replaces the cell.
    void AddColumnValue(const wxString& text, const wxFont& font, int format);
    /// Appends an image cell; -1 shows no image.
    void AddColumnValue(int imageIndex);
    wxString GetColumnValue(int column) const { return GetCell(column).text; }
    wxFont GetColumnFont(int column) const { return GetCell(column).font; }
    int GetColumnFormat(int column) const { return GetCell(column).format; }

    void SetBackgroundColor(const wxColour& colour) { m_background = colour; }
    const wxColour& GetBackgroundColor() const { return m_background; }
    void SetTextColor(const wxColour& colour) { m_textColour = colour; }
    const wxColour& GetTextColor() const { return m_textColour; }
    void SetItemData(long data) { m_data = data; }
    long GetItemData() const { return m_data; }

private:
    struct Cell
    {
        wxString text = {};
        wxFont font = {};
        int format = NoText;
    };

    Cell GetCell(int column) const;

    int m_type;
    long m_data = 0;
    std::vector<Cell> m_cells;
    Cell m_singleCell;
    wxColour m_background = *wxWHITE;
    wxColour m_textColour = *wxBLACK;
};

/// A read-only list of labels and values, in text and image columns, with a line under every row.
/// It never shows its selection.
class PairControl : public AUTLListCtrlT<PairControl, OwnerDrawnList>
{
public:
    enum ColumnType
    {
        TextColumn = 4,
        ImageColumn = 16
    };

    explicit PairControl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);

    /// A text column's width follows its share of all weights; an image column is as wide as the images.
    void AddColumnType(unsigned type, int weight) { m_columns.push_back({type, weight}); }
    /// Copies the images.
    void SetImageList(const wxImageList& images);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    void SetLineColor(const wxColour& first, const wxColour& second);
    /// Only ever raises the height, which all rows share.
    void SetMinRowHeight(int height);
    /// Makes the control ask for room for all its rows, and at least for `minRows`.
    void RecalcControlMinHeight(int minRows);

    /// Gives the new row's index.
    int AddItem(std::unique_ptr<PairControlItem> item);
    /// Appends the rows at once, which is quicker than one after another.
    void AddItems(std::vector<std::unique_ptr<PairControlItem>> items);
    /// Gives the index of the last row that is left; -1 when there is no such row to remove.
    int RemoveItem(int index);
    void ClearAll();
    /// Null outside the rows.
    PairControlItem* GetItemAt(int index) const;

    // The queries of a list control.

    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    bool GetColumn(int column, wxListItem& item) const;
    bool GetItem(wxListItem& item) const;
    /// The row at the point, or -1. `column` gets the column that is drawn there, if there is one.
    long HitTest(const wxPoint& point, int& flags, long* column = nullptr) const;
    /// Where each column lies in a row.
    std::vector<wxRect> LayOutColumns(const wxRect& row) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t row) const override;
    void OnDrawSeparator(wxDC& dc, wxRect& rect, size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;

    struct Column
    {
        unsigned type;
        int weight;
    };

    const std::vector<Column>& Columns() const { return m_columns; }
    /// The pixels that a text column gets for each unit of its weight; 0 when there are no weights.
    int WidthOfUnit(const wxRect& row) const;
    wxSize GetImageSize() const;
    void DrawImageCell(wxDC& dc, const wxRect& cell, const PairControlItem& item, int column) const;

private:
    std::vector<wxBitmap> m_images;
    std::vector<std::unique_ptr<PairControlItem>> m_items;
    std::vector<Column> m_columns;
    wxColour m_firstLineColour{119, 119, 119};
    wxColour m_secondLineColour = m_firstLineColour;
    mutable int m_rowHeight = 0; ///< Until the first row is measured.
};
