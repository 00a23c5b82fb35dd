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

constexpr int TextLeft = 75;
constexpr int TextMargin = 18; ///< above the title and below the last line
constexpr int TitleGap = 6;

const Theme& TileTheme()
{
    return GetTheme("HeaderView");
}

} // namespace

ToolsButtonPanel::ToolsButtonPanel(wxWindow* parent, const wxBitmap& icon, const wxString& title,
                                   const wxString& description)
    : InfoCard(parent, TileTheme()), m_title(title), m_icon(icon)
{
    SetName(title);
    SetFont(TileTheme().textFont);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    LoadDescVector(description);
}

void ToolsButtonPanel::LoadDescVector(const wxString& description)
{
    constexpr wxChar NoEscape = '\0';
    for (const wxString& line : wxSplit(description, '\n', NoEscape))
        m_descriptionLines.push_back(line);
}

int ToolsButtonPanel::TopOfLine(size_t line) const
{
    int titleHeight = 0;
    GetTextExtent(m_title, nullptr, &titleHeight, nullptr, nullptr, &TileTheme().titleFont);
    return FromDIP(TextMargin + TitleGap) + titleHeight + static_cast<int>(line) * GetCharHeight();
}

wxSize ToolsButtonPanel::GetContentSize() const
{
    int width = VyrHelper::GetWidth(this, m_title, TileTheme().titleFont);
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
    dc.DrawText(m_title, FromDIP(TextLeft), FromDIP(TextMargin));
    dc.SetFont(theme.textFont);
    for (size_t line = 0; line < m_descriptionLines.size(); ++line)
        dc.DrawText(m_descriptionLines[line], FromDIP(TextLeft), TopOfLine(line));
}
