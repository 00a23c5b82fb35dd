#pragma once

#include <orvane/accessibility/AUTLListBoxT.h>

#include <wx/bitmap.h>

#include <memory>
#include <vector>

/// A row of a CNTreeListBox. All lines are drawn in the list's font, whatever fonts are kept here.
class CNTreeListBoxItem
{
public:
    virtual ~CNTreeListBoxItem() = default;

    /// Replaces a parent line, or appends one if there is none at that index.
    void SetParentItem(size_t index, const wxString& text, const wxFont& font);

    wxArrayString m_parentTexts;
    wxArrayString m_childTexts; ///< Shown while the row is expanded.
    std::vector<wxFont> m_parentFonts;
    wxFont m_childFont;
    long m_data = 0; ///< The owner's, like the name.
    wxString m_name;
    bool m_expanded = false;
    wxRect m_toggleRect; ///< Where the toggle was last seen, in the list's client coordinates.
    int m_height = 0;    ///< As last measured.
};

/// A list whose rows show parent lines beside a toggle and, once that is clicked, child lines below them.
/// A toggle queues a wxEVT_MENU to the parent, with the list's id and the integer 1 (expanded) or 0.
class CNTreeListBox : public AUTLListBoxT<CNTreeListBox, wxVListBox>
{
public:
    CNTreeListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    void SetParentBitmapCollapsed(const wxBitmap& bitmap) { m_collapsedBitmap = bitmap; }
    void SetParentBitmapExpanded(const wxBitmap& bitmap) { m_expandedBitmap = bitmap; }
    void SetChildBitmap(const wxBitmap& bitmap) { m_childBitmap = bitmap; }

    /// Gives the new row's index.
    int AddItem(std::unique_ptr<CNTreeListBoxItem> item);
    void ClearAll();
    /// Null outside the rows.
    CNTreeListBoxItem* GetItem(int index) const;
    CNTreeListBoxItem* GetSelectedItem() const { return GetItem(GetSelection()); }
    /// The lines that the row shows, with line feeds between them.
    wxString GetItemText(int index) const;
    int GetItemHeight(size_t index) const;

    // Rows have no state, type or least height of their own.
    int GetItemState(int /*index*/) const { return 0; }
    int GetItemType(int /*index*/) const { return 0; }
    void SetMinRowHeight(int /*height*/) {}

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t row) const override { return GetItemHeight(row); }
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;

private:
    void OnMouseDown(wxMouseEvent& event);

    const wxBitmap& GetToggle(const CNTreeListBoxItem& item) const;
    void PlaceToggle(CNTreeListBoxItem& item, const wxRect& row) const;
    int GetLineHeight() const;
    int GetChildLineHeight() const;
    void DrawChildLines(wxDC& dc, const CNTreeListBoxItem& item, const wxRect& row, wxPoint pen) const;

    wxBitmap m_collapsedBitmap;
    wxBitmap m_expandedBitmap;
    wxBitmap m_childBitmap;
    std::vector<std::unique_ptr<CNTreeListBoxItem>> m_items;
};
