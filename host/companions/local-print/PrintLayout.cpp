/*
 * Turns a parsed print-data object into a title, a subtitle and a flat list of text rows, then
 * draws these on A4 pages. TextOfPrintData chooses a reading by the feature name; missing or
 * unsuitable values become empty text or skipped rows, not errors. PageCount and OnPrintPage both
 * divide the rows by RowsPerPage, so the announced pages match the drawn ones. Positions stay in
 * points until DrawLine scales them, which relies on the mapping OnPrintPage sets up first.
 */
#include "PrintLayout.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>

namespace
{

// A4 in points, and the layout on it.
constexpr double PageWidth = 595.28;
constexpr double PageHeight = 841.89;
constexpr double Margin = 56;
constexpr double TitleSize = 16;
constexpr double TextSize = 10;
constexpr double LineHeight = 15;
constexpr double HeaderHeight = 60;
constexpr double FooterHeight = 30;

// (841.89 - 112 - 60 - 30) / 15 is 42.66, which the cast cuts to 42. PageCount divides by this, so
// the constants must leave room for at least one row.
int RowsPerPage()
{
    return static_cast<int>((PageHeight - 2 * Margin - HeaderHeight - FooterHeight) / LineHeight);
}

// A missing key reads as null, because the const operator[] adds nothing, and ends as an empty
// string, as a nested object does. An array becomes one line with tabs between its elements.
std::string TextAt(const Json::Value& data, const std::string& key)
{
    const Json::Value& value = data[key];
    if (value.isString())
        return value.asString();
    if (value.isNumeric() || value.isBool())
        return value.asString();
    if (value.isArray())
    {
        std::string joined;
        for (const Json::Value& each : value)
            joined += (joined.empty() ? "" : "\t") + (each.isString() ? each.asString() : each.toStyledString());
        return joined;
    }
    return {};
}

constexpr auto ColumnGap = "    ";

/// The number of rows that the file says it holds, but never more than it can: each row is a member.
int RowCount(const Json::Value& data, const char* key)
{
    const Json::Value& count = data[key];
    const Json::LargestInt announced = count.isInt64() ? count.asInt64() : 0;
    // Bounds the callers' loops: an announced 1000 in an object of 50 members gives 50, a negative
    // count gives 0. Titles count as members too, so callers must still expect numbers without a
    // row.
    return static_cast<int>(std::clamp<Json::LargestInt>(announced, 0, data.size()));
}

std::string Text(const Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

std::string Joined(const Json::Value& texts, const char* gap)
{
    std::string joined;
    for (const Json::Value& each : texts)
        joined += (joined.empty() ? "" : gap) + Text(each);
    return joined;
}

/// The job log: its column titles over its rows; or, for one entry's details, each title with its value.
PrintText JobLogText(const Json::Value& data, bool details)
{
    PrintText text;
    text.title = TextAt(data, "TitleName");
    text.subtitle = TextAt(data, "ServerName");
    if (!TextAt(data, "DeviceName").empty())
        text.subtitle += " - " + TextAt(data, "DeviceName");
    const Json::Value& titles =
        data["ColumnTitles"].isArray() ? data["ColumnTitles"] : Json::Value::nullSingleton();
    const int rows = RowCount(data, "JoblogTotalRows");
    if (!details)
        text.rows.push_back(Joined(titles, ColumnGap));
    for (int row = 0; row < rows; ++row)
    {
        const Json::Value& values = data["JoblogText" + std::to_string(row)];
        if (!values.isArray())
            continue;
        if (!details)
        {
            text.rows.push_back(Joined(values, ColumnGap));
            continue;
        }
        for (Json::ArrayIndex column = 0; column < titles.size(); ++column)
        {
            // An entry with fewer values than titles yields null here, which prints as the title
            // with nothing after the colon.
            const Json::Value& value = values[column];
            text.rows.push_back(Text(titles[column]) + ": " + Text(value));
        }
    }
    return text;
}

} // namespace

PrintText TextOfPrintData(const Json::Value& data, const std::string& feature, const std::string& extra)
{
    if (feature == "Joblog")
        return JobLogText(data, extra == "true");
    PrintText text;
    if (feature == "Fonts")
    {
        text.title = TextAt(data, "TitleName");
        text.subtitle = TextAt(data, "ServerName") + " - " + TextAt(data, "FontType");
        const int rows = RowCount(data, "FontsTotalRows");
        for (int row = 0; row < rows; ++row)
        {
            const std::string key = "FontText" + std::to_string(row);
            // A gap in the numbering is passed over, but a key present with empty text still takes
            // up a row.
            if (data.isMember(key))
                text.rows.push_back(TextAt(data, key));
        }
        return text;
    }

    // Another page's file: its texts, key by key.
    text.title = TextAt(data, "TitleName").empty() ? feature : TextAt(data, "TitleName");
    text.subtitle = TextAt(data, "ServerName");
    for (const std::string& key : data.getMemberNames())
    {
        if (key != "TitleName" && key != "ServerName")
            text.rows.push_back(key + ": " + TextAt(data, key));
    }
    return text;
}

int PageCount(const PrintText& text)
{
    const int rows = static_cast<int>(text.rows.size());
    // Rounds up: 42 rows give 83 / 42 = 1 page, 43 give 84 / 42 = 2. With no rows the division
    // gives 0, and the maximum keeps one page for the title.
    return std::max(1, (rows + RowsPerPage() - 1) / RowsPerPage());
}

// Only a reference to the text is kept, so the caller's PrintText must outlive the printout.
PrintTextPrintout::PrintTextPrintout(const PrintText& text)
    : wxPrintout(wxString::FromUTF8(text.title)), m_text(text)
{
}

void PrintTextPrintout::GetPageInfo(int* minPage, int* maxPage, int* from, int* to)
{
    *minPage = *from = 1;
    *maxPage = *to = PageCount(m_text);
}

bool PrintTextPrintout::HasPage(int page)
{
    return page >= 1 && page <= PageCount(m_text);
}

bool PrintTextPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;

    // A logical unit is a pixel of the screen, so that a font of 10 points prints 10 points high.
    MapScreenSizeToPaper();
    dc->SetTextForeground(wxColour(31, 38, 51));
    dc->SetFont(wxFontInfo(TitleSize).Family(wxFONTFAMILY_SWISS));
    DrawLine(*dc, m_text.title, Margin, Margin + TitleSize);
    dc->SetFont(wxFontInfo(TextSize).Family(wxFONTFAMILY_SWISS));
    DrawLine(*dc, m_text.subtitle, Margin, Margin + TitleSize + LineHeight + 4);

    const size_t first = static_cast<size_t>(page - 1) * RowsPerPage();
    // Page 2 starts at row index 42. A page's first row has its baseline at 56 + 60 + 15 = 131
    // points and its 42nd at 746, above the footer's at about 786.
    for (size_t row = first; row < std::min(m_text.rows.size(), first + RowsPerPage()); ++row)
        DrawLine(*dc, m_text.rows[row], Margin, Margin + HeaderHeight + static_cast<double>(row - first + 1) * LineHeight);

    const std::string footer = std::to_string(page) + " / " + std::to_string(PageCount(m_text));
    DrawLine(*dc, footer, PageWidth - Margin - 40, PageHeight - Margin);
    return true;
}

void PrintTextPrintout::DrawLine(wxDC& dc, const std::string& line, double left, double baseline) const
{
    wxSize screen;
    GetPPIScreen(&screen.x, &screen.y);
    const double scale = (screen.y > 0 ? screen.y : 96) / 72.0;
    const wxString text = wxString::FromUTF8(line);
    wxCoord height = 0;
    wxCoord descent = 0;
    dc.GetTextExtent(text, nullptr, &height, &descent);
    // DrawText takes the top of the text, so the ascent, height less descent, is subtracted from
    // the baseline. At 96 pixels per inch the scale is 4/3, and a baseline of 72 points lands at
    // 96.
    dc.DrawText(text, wxRound(left * scale), wxRound(baseline * scale) - (height - descent));
}
