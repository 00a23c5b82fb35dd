#pragma once

#include <orvane/ui/CZqListCtrlScrollBar.h>

#include <wx/window.h>

#include <memory>

class CZqListCtrl;
class IDataZqListCtrl;
class ZqTextPainter;

/// The rows of a CZqListCtrl. It draws only the lines in view, asking the source for their cells as it
/// draws, and scrolls by whole lines with scroll bars of its own, which cost far less than the toolkit's.
class CZqListRows : public wxWindow
{
public:
    explicit CZqListRows(CZqListCtrl& list);
    ~CZqListRows() override;

    long TopLine() const { return m_topLine; }
    int ScrollX() const { return m_scrollX; }
    /// Scrolls as little as shows the line.
    void ShowLine(long line);
    /// After the lines or the widths changed.
    void UpdateScrollbars();
    /// The line under y, or -1.
    long LineAt(int y) const;
    /// What the widest of the first `rows` rows' cells of a shown column takes, with the room the painter keeps.
    int WidestOfFirstRows(int shown, long rows) const;
    /// The width that shows columns: the client's, less the scroll bar that the lines need.
    int ColumnsRoom() const;

private:
    void OnPaint(wxPaintEvent& event);
    void DrawRow(wxDC& dc, ZqTextPainter& painter, long row, const wxRect& line);
    void DrawSubLine(wxDC& dc, ZqTextPainter& painter, long row, long sub, const wxRect& line);
    void DrawExpander(wxDC& dc, const wxRect& box, bool open);
    void DrawBars(wxDC& dc);
    /// Gives whether the point was on a scroll bar.
    bool PressBar(const wxPoint& point);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    int LinesInView() const;
    void ScrollTo(long line, int x);
    /// The box in front of a row that opens it, in client coordinates.
    wxRect ExpanderBox(const wxRect& line) const;
    int Indent() const;

    struct SubLayout;

    CZqListCtrl& m_list;
    ZqScrollBar m_vbar{wxVERTICAL};
    ZqScrollBar m_hbar{wxHORIZONTAL};
    /// The client area less the scroll bars.
    wxRect m_content;
    long m_topLine = 0;
    int m_scrollX = 0;
    /// Reused for every cell, so that drawing allocates nothing for each row.
    wxString m_text;
    std::unique_ptr<SubLayout> m_subLayout;
};
