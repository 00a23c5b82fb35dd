#pragma once

#include "controls/PairControl.h"

/// A row of the configuration list. Each of its texts has a level, by which it is indented.
class SetupSummaryPairControlItem : public PairControlItem
{
public:
    /// A further row type: its first text may run over the whole row, and it has no colon.
    static constexpr int SubHeading = 4;
    static constexpr int NoLevel = -1;

    using PairControlItem::PairControlItem;

    /// A single-cell row keeps no level.
    void AddColumnValue(const wxString& text, const wxFont& font, int format, int level);
    /// Appends the index of an image, without a level.
    void AddColumnValue(int imageIndex);
    int GetColumnLevel(int column) const;

private:
    std::vector<int> m_levels;
};

/// The keys and values of a server's configuration. The keys share a left edge, from which they are indented,
/// and stand as near to their colons as the widest allows.
class SetupSummaryPairControl : public PairControl
{
public:
    using PairControl::PairControl;

    /// Gives the new row's index.
    int AddItem(std::unique_ptr<SetupSummaryPairControlItem> item);
    /// Null outside the rows.
    SetupSummaryPairControlItem* GetItemAt(int index) const;
    /// The column's share of a row; 0 for a column that does not exist.
    int GetColWidth(int column, const wxRect& row) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;

private:
    using Item = SetupSummaryPairControlItem;

    void DrawHeading(wxDC& dc, const wxRect& row, const Item& item) const;
    /// `x` is where the key starts when the keys are too wide to be moved to the right.
    void DrawKey(wxDC& dc, const wxRect& row, int x, const Item& item) const;
    void DrawValue(wxDC& dc, const wxRect& row, int x, const Item& item, int column) const;

    int m_widestKey = 0; ///< with its indent
};
