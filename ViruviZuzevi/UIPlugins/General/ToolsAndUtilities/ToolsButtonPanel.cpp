/*
 * Wraps a tile's title and description into stored lines, measures them and paints them beside an
 * icon on a rounded badge. WrapDescription fills the lines; GetContentSize and OnPaint both work
 * from them and share TopOfLine, so that measured and painted positions agree. After wrapping
 * again, the owner has to read GetContentSize anew and give the tile that room.
 */
#include "UIPlugins/General/ToolsAndUtilities/ToolsButtonPanel.h"

#include "controls/Drawing.h"
#include "util/VyrHelper.h"

#include <wx/arrstr.h>
#include <wx/dcclient.h>

#include <algorithm>

namespace
{

const wxPoint BadgePosition(15, 25);
constexpr int BadgeSide = 44;
constexpr int BadgeRadius = 10;

constexpr int TextMargin = 18; ///< above the title and below the last line
constexpr int TitleGap = 6;

const Theme& TileTheme()
{
    return GetTheme("HeaderView");
}

/// `text` in lines no wider than `width` in that font, but for a word that is wider on its own.
std::vector<wxString> LinesOf(const wxString& text, int width, const wxWindow& window, const wxFont& font)
{
    std::vector<wxString> lines;
    wxString line;
    // The '\0' turns off wxSplit's escape character, so a backslash in the text stays as it is.
    for (const wxString& word : wxSplit(text, ' ', '\0'))
    {
        const wxString longer = line.empty() ? word : line + ' ' + word;
        // An empty line takes the word whatever its width; otherwise an overlong first word would
        // leave an empty line above it.
        if (!line.empty() && VyrHelper::GetWidth(&window, longer, font) > width)
        {
            lines.push_back(line);
            line = word;
        }
        else
            line = longer;
    }
    // The loop leaves the last line unpushed. An empty text gives one empty line here.
    lines.push_back(line);
    return lines;
}

} // namespace

ToolsButtonPanel::ToolsButtonPanel(wxWindow* parent, const wxBitmap& icon, const wxString& title,
                                   const wxString& description, int width)
    : InfoCard(parent, TileTheme()), m_title(title), m_description(description), m_icon(icon)
{
    SetName(title);
    // TopOfLine and GetContentSize measure the description with the window's own font, so it has
    // to be the one that OnPaint uses.
    SetFont(TileTheme().textFont);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    WrapDescription(width);
}

void ToolsButtonPanel::WrapDescription(int width)
{
    m_titleLines = LinesOf(m_title, width, *this, TileTheme().titleFont);
    m_descriptionLines = LinesOf(m_description, width, *this, TileTheme().textFont);
    Refresh();
}

int ToolsButtonPanel::TopOfLine(size_t line) const
{
    return FromDIP(TextMargin + TitleGap) + TitleLineHeight() * static_cast<int>(m_titleLines.size()) +
           static_cast<int>(line) * GetCharHeight();
}

int ToolsButtonPanel::TitleLineHeight() const
{
    int height = 0;
    GetTextExtent(m_title, nullptr, &height, nullptr, nullptr, &TileTheme().titleFont);
    return height;
}

wxSize ToolsButtonPanel::GetContentSize() const
{
    int width = 0;
    for (const wxString& line : m_titleLines)
        width = std::max(width, VyrHelper::GetWidth(this, line, TileTheme().titleFont));
    for (const wxString& line : m_descriptionLines)
        width = std::max(width, VyrHelper::GetWidth(this, line));
    return {FromDIP(TextLeft) + width, TopOfLine(m_descriptionLines.size()) + FromDIP(TextMargin)};
}

void ToolsButtonPanel::OnPaint(wxPaintEvent&)
{
    const Theme& theme = TileTheme();
    wxPaintDC dc(this);
    DrawCard(dc);

    const wxRect badge(FromDIP(BadgePosition), FromDIP(wxSize(BadgeSide, BadgeSide)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(theme.selection);
    dc.DrawRoundedRectangle(badge, FromDIP(BadgeRadius));
    DrawCentredVertically(dc, m_icon, badge.x + (badge.width - SizeOf(m_icon).x) / 2, badge);

    dc.SetTextForeground(theme.text);
    dc.SetFont(theme.titleFont);
    for (size_t line = 0; line < m_titleLines.size(); ++line)
        dc.DrawText(m_titleLines[line], FromDIP(TextLeft),
                    FromDIP(TextMargin) + TitleLineHeight() * static_cast<int>(line));
    dc.SetFont(theme.textFont);
    for (size_t line = 0; line < m_descriptionLines.size(); ++line)
        dc.DrawText(m_descriptionLines[line], FromDIP(TextLeft), TopOfLine(line));
}
