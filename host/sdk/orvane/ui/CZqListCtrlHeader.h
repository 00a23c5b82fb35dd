#pragma once

#include <orvane/ui/CZqListCtrlFilters.h>

#include <wx/bitmap.h>
#include <wx/recguard.h>
#include <wx/window.h>

#include <memory>

class wxMenu;

class CZqListCtrl;

/// The titles of a CZqListCtrl, with the filter fields below them. A click on a title sorts, a drag on its
/// edge resizes the column, a drag of the title moves it, and a right click offers to show or hide columns.
class CZqListHeader : public wxWindow
{
public:
    explicit CZqListHeader(CZqListCtrl& list);

    int NeededHeight() const;
    int TitleHeight() const;
    /// The narrowest that a column of the source may be shown: its filter field must fit.
    int MinFieldWidth(int column) const;
    /// What the title of a shown column takes, with room for the arrow that a sorted column shows beside it.
    int TitleWidth(int shown) const;
    /// After the columns changed.
    void RebuildFields();
    void PlaceFields();
    void ClearFields() { m_fields.Clear(); }
    void RefreshChoices() { m_fields.RefreshChoices(); }
    /// The filter field of a column of the source, or null.
    wxWindow* GetFilterField(int column) const { return m_fields.GetField(column); }

    /// The menu of a right click on the title of a shown column (-1: beside the titles): the source's own,
    /// or else a check item for each column, which shows or hides it.
    std::unique_ptr<wxMenu> MakeColumnMenu(int shown);
    /// Carries out an item of the menu last made.
    void ChooseFromMenu(int id);

private:
    enum class Drag
    {
        None,
        Pressed,
        Resizing,
        Moving
    };

    void OnPaint(wxPaintEvent& event);
    void DrawTitle(wxDC& dc, int shown, const wxRect& cell);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void EndDrag();
    void ShowColumnMenu(int shown);

    /// The shown column under x, or -1.
    int ShownAt(int x) const;
    /// The shown column whose right edge is near x, or -1.
    int EdgeAt(int x) const;
    /// Where a column dropped at x goes, counted from the left.
    int SlotAt(int x) const;
    int Left(int shown) const;
    /// The height of the row of filter fields, for the columns' widths.
    int FieldsHeight() const;

    CZqListCtrl& m_list;
    CZqListFilterFields m_fields;
    Drag m_drag = Drag::None;
    int m_dragColumn = -1; ///< counted from the left
    int m_pressX = 0;
    int m_dragX = 0;
    long m_startWidth = 0;
    bool m_ownMenu = true;
    wxRecursionGuardFlag m_placing = 0;
    wxBitmap m_background; ///< the source's background, stretched to the titles' size
};
