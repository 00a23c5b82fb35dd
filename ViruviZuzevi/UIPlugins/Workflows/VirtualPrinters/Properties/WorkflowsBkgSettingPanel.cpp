/*
 * Draws a wrapped description with rows of labels and values below it, and measures the same
 * arrangement so that the owner can give the box its height. The title and row setters store their
 * texts and rebuild the window label, but leave the repaint to the caller. GetDescriptionHeight
 * and OnPaint share the wrapped lines and the wrap width: either may wrap the text, and a width
 * passed to the first stays in force for the second. Their spacing has to be changed together, or
 * the text will not fit the measured height.
 */
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsBkgSettingPanel.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/tokenzr.h>

namespace
{

constexpr int TopMargin = 5;
constexpr int LineGap = 2;
// Added as raw pixels in both measuring and painting, while the other distances here go through
// FromDIP.
constexpr int TitleGap = 1;
constexpr int BottomMargin = 5;
constexpr int ColumnGap = 15;
constexpr int RightMargin = 10;
/// Wrapping keeps clear of the right edge by this much.
constexpr int WrapMargin = 20;
// An empty string has no height of its own, so painting measures this text to advance past a blank
// line.
constexpr auto EmptyLineProbe = "|_";
// Its width serves to estimate how many characters fit across the box, and its height stands in
// for a line when there is no description.
constexpr auto CharacterProbe = "_";

} // namespace

WorkflowsBkgSettingPanel::WorkflowsBkgSettingPanel(wxWindow* parent, int id)
    : AUTLPanelT(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    // Painting uses this copy, while GetDescriptionHeight measures with the window's own font; the
    // two agree as long as the window's font is not changed later.
    m_font = GetFont();
    Bind(wxEVT_PAINT, &WorkflowsBkgSettingPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &WorkflowsBkgSettingPanel::OnSize, this);
}

void WorkflowsBkgSettingPanel::SetTitle(const wxString& label, const wxString& value)
{
    m_titleLabel = label;
    m_titleValue = value;
    UpdateLabel();
}

void WorkflowsBkgSettingPanel::SetPreflightInfo(const wxString& label, const wxString& value,
                                                const wxString& secondValue)
{
    m_preflightLabel = label;
    m_preflightValue = value;
    m_secondPreflightValue = secondValue;
    UpdateLabel();
}

void WorkflowsBkgSettingPanel::SetPrelynInfo(const wxString& label, const wxString& value)
{
    m_prelynLabel = label;
    m_prelynValue = value;
    UpdateLabel();
}

void WorkflowsBkgSettingPanel::SetQuickSet(const wxString& label, const wxString& value)
{
    m_quickSetLabel = label;
    m_quickSetValue = value;
    UpdateLabel();
}

void WorkflowsBkgSettingPanel::SetRoutaInfo(const wxString& label, const wxString& value)
{
    m_routaLabel = label;
    m_routaValue = value;
    UpdateLabel();
}

void WorkflowsBkgSettingPanel::SetDescription(const wxString& description)
{
    m_description = description;
    // A count of 0 differs from that of any window at least one character wide, which forces the
    // new wrap. The window label is not rebuilt, since the description is not part of it.
    m_characterCount = 0;
}

void WorkflowsBkgSettingPanel::ClearMemberData()
{
    m_background = wxNullBitmap;
    m_description.clear();
    m_preflightLabel.clear();
    m_prelynLabel.clear();
    m_quickSetLabel.clear();
    m_routaLabel.clear();
    // OnPaint wraps again only when the character count changes, so lines left here would still be
    // drawn.
    m_lines.clear();
}

// The title, preflight, Prelyn and quick set lines are present even when they are empty, whereas
// the second preflight line and the Routa line are added only when they have a value.
void WorkflowsBkgSettingPanel::UpdateLabel()
{
    wxString label = m_titleLabel + m_titleValue + "\n" + m_preflightLabel + m_preflightValue;
    if (!m_secondPreflightValue.empty())
        label += "\n" + m_secondPreflightValue;
    label += "\n" + m_prelynLabel + m_prelynValue + "\n" + m_quickSetLabel + m_quickSetValue;
    if (!m_routaValue.empty())
        label += "\n" + m_routaLabel + m_routaValue;
    SetLabel(label);
}

// Appends without clearing, so both callers empty the array first.
void WorkflowsBkgSettingPanel::SplitDescription(wxArrayString& lines, int width) const
{
    if (m_description.empty())
        return;
    const wxString wrapped = VyrHelper::WrapString(m_description, this, width);
    wxString rest = wrapped;
    // Blank lines inside the text are kept, but a final line break adds none: "a\n\nb" gives "a",
    // "" and "b", and "a\n" gives just "a".
    for (size_t end = rest.find('\n'); end != wxString::npos; end = rest.find('\n'))
    {
        lines.push_back(rest.substr(0, end));
        rest = rest.substr(end + 1);
    }
    if (!rest.empty())
        lines.push_back(rest);
}

// GetDescriptionHeight counts rows by the same conditions, so a row added here must be added there
// as well.
std::vector<WorkflowsBkgSettingPanel::Row> WorkflowsBkgSettingPanel::RowsBelowTitle() const
{
    std::vector<Row> rows;
    if (!m_preflightLabel.empty())
    {
        rows.push_back({m_preflightLabel, m_preflightValue});
        if (!m_secondPreflightValue.empty())
            rows.push_back({wxEmptyString, m_secondPreflightValue});
    }
    for (const Row& row : {Row{m_prelynLabel, m_prelynValue}, Row{m_quickSetLabel, m_quickSetValue},
                           Row{m_routaLabel, m_routaValue}})
    {
        if (!row.label.empty())
            rows.push_back(row);
    }
    return rows;
}

// The title counts too, so that all the values start in one column. The result depends on the font
// selected into the device context, which must be set before the call.
int WorkflowsBkgSettingPanel::LabelColumnWidth(wxDC& dc) const
{
    int widest = 0;
    for (const wxString* label : {&m_titleLabel, &m_preflightLabel, &m_prelynLabel, &m_quickSetLabel, &m_routaLabel})
    {
        if (!label->empty())
            widest = std::max(widest, dc.GetTextExtent(*label).x);
    }
    return widest;
}

int WorkflowsBkgSettingPanel::GetDescriptionHeight(int& height, int width)
{
    if (width >= 1)
        m_wrapWidth = width;
    // The client width is only a fallback for this call and is not stored.
    const int wrapWidth = m_wrapWidth >= 1 ? m_wrapWidth : GetClientSize().x;
    m_lines.clear();
    SplitDescription(m_lines, wrapWidth - FromDIP(WrapMargin));

    const auto heightOf = [&](const wxString& text) { return GetTextExtent(text).y; };
    int total = 0;
    // Matches the starting line height in OnPaint, so an empty description still leaves one line
    // of space above the title.
    int last = heightOf(CharacterProbe);
    if (m_lines.empty())
        total = FromDIP(TopMargin) + TitleGap;
    else
    {
        total = FromDIP(TopMargin);
        for (const wxString& line : m_lines)
        {
            // An empty line measures 0 high here, while painting gives it a line's height.
            last = line.empty() ? 0 : heightOf(line);
            total += last + FromDIP(LineGap);
        }
        total += TitleGap;
    }
    // The extra line height is the gap that OnPaint leaves above the title. At normal scale, with
    // text 16 high, no description and two labelled rows: 5 + 1 + 16 + 16 = 38, then 18 for each
    // row makes 74, and the bottom margin makes 79.
    total += last + (m_titleLabel.empty() ? 0 : heightOf(m_titleLabel));
    for (const wxString* label : {&m_preflightLabel, &m_prelynLabel, &m_quickSetLabel, &m_routaLabel})
    {
        if (!label->empty())
            total += heightOf(*label) + FromDIP(LineGap);
    }
    // The second preflight line is drawn only under a labelled first one, hence both tests.
    if (!m_preflightLabel.empty() && !m_secondPreflightValue.empty())
        total += heightOf(m_secondPreflightValue) + FromDIP(LineGap);
    height = total + FromDIP(BottomMargin);
    return static_cast<int>(m_lines.size());
}

void WorkflowsBkgSettingPanel::GetDescriptInTwoLines(wxString& first, wxString& second, int limit) const
{
    first.clear();
    second.clear();
    bool firstOpen = true;
    wxStringTokenizer tokens(m_description, " \t\r\n", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        const wxString token = tokens.GetNextToken();
        // The space after the word is not counted. With a limit of 10, "one two three four five"
        // gives "one two " and then "three four...".
        if (firstOpen && static_cast<int>(first.length() + token.length()) <= limit)
        {
            first += token + " ";
            continue;
        }
        // Once a word has not fitted, later ones go to the second line even if they are short
        // enough for the first, which keeps the words in order.
        firstOpen = false;
        second += token + " ";
        if (static_cast<int>(second.length()) >= limit)
        {
            second = second.Left(limit) + "...";
            break;
        }
    }
    // Happens when the very first word is longer than the limit; the text then moves up so that
    // the first line is not blank.
    if (first.empty() && !second.empty())
    {
        first = second;
        second.clear();
    }
}

void WorkflowsBkgSettingPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize size = GetClientSize();
    const wxRect area(origin, size);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(area);
    dc.SetFont(m_font);
    if (m_background.IsOk())
        dc.DrawBitmap(m_background, origin, false);
    else
    {
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.DrawRectangle(area);
    }
    dc.SetTextForeground(GetTheme("Default").text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    const int x = origin.x + m_leftMargin;
    const wxSize character = dc.GetTextExtent(CharacterProbe);
    const int characterCount = character.x > 0 ? size.x / character.x : 0;
    // Wrapping is repeated only when another number of characters fits across, so ordinary
    // repaints reuse the lines.
    if (characterCount != m_characterCount)
    {
        m_characterCount = characterCount;
        m_lines.clear();
        // Reached without a width only if GetDescriptionHeight has not been given one; the width
        // taken here then stays until a caller passes another.
        if (m_wrapWidth < 1)
            m_wrapWidth = size.x;
        SplitDescription(m_lines, m_wrapWidth - FromDIP(WrapMargin));
    }

    int y = origin.y + FromDIP(TopMargin);
    int lastHeight = character.y;
    for (const wxString& line : m_lines)
    {
        dc.DrawText(line, x, y);
        lastHeight = line.empty() ? dc.GetTextExtent(EmptyLineProbe).y : dc.GetTextExtent(line).y;
        y += lastHeight + FromDIP(LineGap);
    }

    // Measured after the font was selected, so the column clears the widest label as it is drawn.
    const int valueX = x + LabelColumnWidth(dc) + FromDIP(ColumnGap);
    int rowY = y + lastHeight + TitleGap;
    if (!m_titleLabel.empty())
    {
        dc.DrawText(m_titleLabel, x, rowY);
        dc.DrawText(m_titleValue, valueX, rowY);
    }
    rowY += lastHeight + FromDIP(LineGap);

    const int room = size.x - valueX - FromDIP(RightMargin);
    for (const Row& row : RowsBelowTitle())
    {
        if (!row.label.empty())
            dc.DrawText(row.label, x, rowY);
        wxString value = row.value;
        const wxSize extent = dc.GetTextExtent(value);
        // Shortened with the same device context, so that the cut is measured in the font that is
        // drawn.
        if (extent.x > room)
            value = VyrHelper::TruncateLongName(value, TruncateType::BeforeExtension, nullptr, room, &dc);
        dc.DrawText(value, valueX, rowY);
        rowY += extent.y + FromDIP(LineGap);
    }
}

void WorkflowsBkgSettingPanel::OnSize(wxSizeEvent& event)
{
    Layout();
    Refresh(true);
    event.Skip();
}
