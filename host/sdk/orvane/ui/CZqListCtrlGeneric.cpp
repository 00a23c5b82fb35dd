/*
 * Supplies the colours of the self-drawn lists and the routine that draws one text in a cell. A
 * list starts with the colours of the theme "ListControl"; a replaced set or a changed choice of
 * rule is stored first and announced through OnColorsChanged() afterwards, so an override already
 * reads the new values.
 */
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CZqListCtrlGeneric.h>

#include <wx/dc.h>

namespace
{

/// A quiet rule a little darker than the rows.
constexpr int RuleLightness = 90;

} // namespace

ZqListColors ZqListColors::FromTheme(const Theme& theme)
{
    return {.background = theme.background,
            .text = theme.text,
            .band = theme.band,
            .selection = theme.selection,
            .selectedText = theme.selectedText,
            .unfocusedSelection = theme.unfocusedSelection,
            .unfocusedSelectedText = theme.unfocusedSelectedText,
            .headerBackground = theme.headerBackground,
            .rule = theme.line};
}

wxQelGenericListCtrl::wxQelGenericListCtrl() : m_colors(ZqListColors::FromTheme(GetTheme("ListControl"))) {}

void wxQelGenericListCtrl::SetCustomColor(const ZqListColors& colors)
{
    m_colors = colors;
    OnColorsChanged();
}

void wxQelGenericListCtrl::ChangeListHzRulerColor(bool custom)
{
    m_customRule = custom;
    OnColorsChanged();
}

wxColour wxQelGenericListCtrl::GetRuleColour() const
{
    // A lightness of 100 would leave the background unchanged; RuleLightness darkens it a little,
    // so the default rule follows whatever background is set.
    return m_customRule ? m_colors.rule : m_colors.background.ChangeLightness(RuleLightness);
}

void DrawCellText(wxDC& dc, const wxString& text, const wxRect& cell, int alignment)
{
    if (text.empty() || cell.width <= 0)
        return;
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(text, &width, &height);
    const int y = cell.y + (cell.height - height) / 2;
    if (width > cell.width)
    {
        // A cut text starts at the left edge whatever the alignment, so that its beginning stays
        // readable.
        const wxString cut = wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, cell.width, wxELLIPSIZE_FLAGS_NONE);
        dc.DrawText(cut, cell.x, y);
        return;
    }
    // GetRight() is the last pixel inside the cell, hence the + 1 for right alignment: a cell at
    // 10 that is 50 wide and a text of 20 give 59 + 1 - 20 = 40.
    int x = cell.x;
    if (alignment & wxALIGN_RIGHT)
        x = cell.GetRight() + 1 - width;
    else if (alignment & wxALIGN_CENTRE_HORIZONTAL)
        x = cell.x + (cell.width - width) / 2;
    dc.DrawText(text, x, y);
}
