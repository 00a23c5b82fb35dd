#include "shell/SideList.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CZqListCtrlTextPainter.h>

#include <wx/app.h>
#include <wx/dc.h>

#include <algorithm>

namespace
{

constexpr int Margin = 8;
constexpr int Gap = 8;
constexpr int IconSize = 16;

const Theme& Look()
{
    return GetTheme("Toolbar");
}

} // namespace

SideList::SideList(wxWindow* parent, const wxString& name, std::function<void(long)> onPick)
    : m_onPick(std::move(onPick))
{
    // Made here rather than by the base's constructor, so that its making asks our defaults: the base's own would
    // have the toolkit build a tree view to read a list's colours, only for them to be replaced below.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, name);
    SetBackgroundColour(Look().background);
    // Without a font of its own, the list has the toolkit build a tree view whenever it measures a row.
    SetFont(Look().textFont);
    Bind(wxEVT_LEFT_DOWN, &SideList::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &SideList::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &SideList::OnKeyDown, this);
}

void SideList::SetRows(std::vector<Row> rows, long current)
{
    if (rows == m_rows && current == m_current)
        return;

    m_rows = std::move(rows);
    m_current = current;
    if (const auto row = std::ranges::find(m_rows, current, &Row::id); row != m_rows.end())
        m_folded.erase(row->group);
    Rebuild();
}

void SideList::Rebuild()
{
    m_shown.clear();
    int selection = wxNOT_FOUND;
    for (const Row& row : m_rows)
    {
        if (m_folded.contains(row.group))
            continue;
        if (row.id == m_current)
            selection = static_cast<int>(m_shown.size());
        m_shown.push_back(&row);
    }
    if (GetItemCount() != m_shown.size())
        SetItemCount(m_shown.size());
    SetSelection(selection);
    if (selection == 1 && m_shown.front()->isHeading)
        ScrollToRow(0); // the first page comes with its heading
    RefreshAll();
}

void SideList::Pick(long id)
{
    const auto row = std::ranges::find(m_rows, id, &Row::id);
    if (row == m_rows.end())
        return;

    if (!row->isHeading)
    {
        m_onPick(id);
        return;
    }
    if (!m_folded.erase(id))
        m_folded.insert(id);
    Rebuild();
}

void SideList::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const int index = VirtualHitTest(event.GetY());
    if (index != wxNOT_FOUND)
        Pick(m_shown[index]->id);
}

void SideList::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_UP || key == WXK_DOWN)
        PickNeighbour(key == WXK_UP ? -1 : 1);
    else if (event.IsKeyInCategory(WXK_CATEGORY_NAVIGATION))
        return; // the base would move the mark without picking the row
    else if (!HandleAsNavigationKey(event))
        event.Skip(); // the menus' shortcuts come after us
}

void SideList::PickNeighbour(int step)
{
    const auto current = std::ranges::find(m_rows, m_current, &Row::id);
    auto index = current == m_rows.end() ? 0 : current - m_rows.begin() + step;
    const auto isInside = [&] { return index >= 0 && index < std::ssize(m_rows); };
    while (isInside() && m_rows[index].isHeading)
        index += step;
    if (!isInside())
        return;

    Pick(m_rows[index].id);
    // The page takes the focus when it is shown, but the next arrow key is for us.
    wxTheApp->ProcessPendingEvents();
    SetFocus();
}

wxVisualAttributes SideList::GetDefaultAttributes() const
{
    wxVisualAttributes defaults;
    defaults.font = Look().textFont;
    defaults.colFg = Look().text;
    defaults.colBg = Look().background;
    return defaults;
}

int SideList::HeightOfRows() const
{
    return GetRowsHeight(0, m_shown.size());
}

int SideList::LineHeight() const
{
    // Measuring the font lays out a text: the list asks for its rows' heights at every layout and paint.
    if (!m_lineFont.IsSameAs(GetFont()))
    {
        m_lineFont = GetFont();
        m_lineHeight = GetCharHeight();
    }
    return m_lineHeight;
}

wxCoord SideList::OnMeasureItem(size_t index) const
{
    const Row& row = *m_shown[index];
    if (!row.detail.empty())
        return 2 * LineHeight() + FromDIP(8);
    return LineHeight() + FromDIP(row.isHeading ? 9 : 5);
}

void SideList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t index) const
{
    if (!IsSelected(index))
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(Look().selection);
    dc.DrawRoundedRectangle(rect.Deflate(FromDIP(Margin), 0), FromDIP(5));
}

void SideList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const
{
    const Row& row = *m_shown[index];
    wxRect area = rect.Deflate(FromDIP(2 * Margin), 0);
    if (row.isHeading)
        DrawChevron(dc, area, m_folded.contains(row.id));

    int iconWidth = FromDIP(IconSize);
    if (!row.picture.empty())
    {
        const wxBitmap icon = GetBitmapResource(row.picture);
        iconWidth = wxRound(icon.GetLogicalWidth());
        dc.DrawBitmap(icon, area.x, area.y + (area.height - wxRound(icon.GetLogicalHeight())) / 2, true);
    }
    area.x += iconWidth + FromDIP(Gap);
    area.width -= iconWidth + FromDIP(Gap);

    // Each text is laid out once, and shortened in that layout where it does not fit.
    ZqTextPainter painter(dc);
    const int lineHeight = LineHeight();
    const auto drawLine = [&](const wxString& text, const wxFont& font, const wxColour& colour, int y) {
        painter.SetFont(font);
        painter.SetColour(colour);
        painter.Draw(text, wxRect(area.x, y, area.width, lineHeight), wxALIGN_LEFT);
    };
    const int lines = row.detail.empty() ? 1 : 2;
    const int top = area.y + (area.height - lines * lineHeight) / 2;
    const LineFonts fonts = FontsFor(GetFont());
    drawLine(row.title, row.group ? fonts.group : fonts.title,
             IsSelected(index) ? Look().accent : Look().text, top);
    if (!row.detail.empty())
        drawLine(row.detail, fonts.detail, Look().secondaryText, top + lineHeight);
}

SideList::LineFonts SideList::FontsFor(const wxFont& font)
{
    constexpr float DetailScale = 0.9F;
    return {font, font.Bold(), font.Scaled(DetailScale)};
}

void SideList::DrawChevron(wxDC& dc, const wxRect& rect, bool folded) const
{
    const int arm = FromDIP(4);
    const wxPoint right[] = {{-arm / 2, -arm}, {arm / 2, 0}, {-arm / 2, arm}};
    const wxPoint down[] = {{-arm, -arm / 2}, {0, arm / 2}, {arm, -arm / 2}};
    dc.SetPen(Look().secondaryText);
    dc.DrawLines(3, folded ? right : down, rect.GetRight() - arm, rect.y + rect.height / 2);
}
