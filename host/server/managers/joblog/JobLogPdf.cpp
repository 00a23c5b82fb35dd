/*
 * Lays out the job log as a PDF in memory, either as a table over numbered pages or as one entry
 * with its titles and values below each other. Cairo hands the finished bytes to Append, which
 * collects them in a string, while Pen sets and measures texts through Pango. TablePages fixes the
 * column widths once and then moves a y position down the page, starting a new page when a row no
 * longer fits. Both public functions end in Finish, which must run before the string is complete.
 */
#include "server/managers/joblog/JobLogFiles.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace
{

// In points; the page is A4, landscape for the table and upright for one entry.
constexpr double Margin = 36;
// Taken off each cell's width, so that a shortened text does not touch the next column.
constexpr double CellGap = 6;
constexpr double RowGap = 3;
constexpr double HeadingGap = 10;
// Kept free above the bottom margin: on a page 595 high, rows end by 595 - 36 - 16 = 543, and the
// page number starts at 559.
constexpr double FooterHeight = 16;
constexpr size_t MeasuredRows = 200; ///< enough to judge how wide a column's texts are
constexpr int NarrowestShare = 4;    ///< in characters, so that a column of numbers keeps its title readable
constexpr int WidestShare = 40;

constexpr auto HeadingFont = "Sans Bold 14px";
constexpr auto TitleFont = "Sans Bold 8px";
constexpr auto CellFont = "Sans 8px";
constexpr auto FooterFont = "Sans 7px";

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Font = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// Cairo may call this many times, up to and during the finishing of the surface, so the string
// must stay in place until then.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// Draws texts on pages of one size, each text through one reused layout.
class Pen
{
public:
    Pen(cairo_surface_t* surface, double width, double height)
        : m_width(width), m_height(height), m_cairo(cairo_create(surface), cairo_destroy),
          m_layout(pango_cairo_create_layout(m_cairo.get()), g_object_unref)
    {
    }

    // A cairo context keeps its first error and ignores later drawing, so one look at the end
    // covers every call before it.
    bool IsOk() const { return cairo_status(m_cairo.get()) == CAIRO_STATUS_SUCCESS; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    cairo_t* Context() const { return m_cairo.get(); }

    /// The height of what was drawn. `width` 0 draws on one line as wide as it is.
    double Draw(const wxString& text, const char* font, double x, double y, double width, bool wrap = false)
    {
        Set(text, font, width, wrap);
        cairo_move_to(m_cairo.get(), x, y);
        pango_cairo_show_layout(m_cairo.get(), m_layout.get());
        return Extent().second;
    }

    std::pair<double, double> Measure(const wxString& text, const char* font)
    {
        Set(text, font, 0, false);
        return Extent();
    }

    void NewPage() { cairo_show_page(m_cairo.get()); }

private:
    // The layout is reused, so width, wrapping and shortening are set anew for each text;
    // otherwise those of the text before would remain. Without a width the text is neither wrapped
    // nor shortened. With one it is either wrapped or cut with an ellipsis.
    void Set(const wxString& text, const char* font, double width, bool wrap)
    {
        // Compares addresses, not letters, which serves because callers pass the constants above.
        // A buffer refilled with another font's name would go unnoticed.
        if (font != m_font)
        {
            const Font description(pango_font_description_from_string(font), pango_font_description_free);
            pango_layout_set_font_description(m_layout.get(), description.get());
            m_font = font;
        }
        pango_layout_set_width(m_layout.get(), width > 0 ? pango_units_from_double(width) : -1);
        pango_layout_set_wrap(m_layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(m_layout.get(), wrap || width <= 0 ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
        const wxScopedCharBuffer utf8 = text.utf8_str();
        pango_layout_set_text(m_layout.get(), utf8.data(), static_cast<int>(utf8.length()));
    }

    std::pair<double, double> Extent() const
    {
        int width = 0;
        int height = 0;
        pango_layout_get_size(m_layout.get(), &width, &height);
        return {pango_units_to_double(width), pango_units_to_double(height)};
    }

    double m_width;
    double m_height;
    // Declared before the layout, which is created from it; members are initialised in this order
    // and destroyed in reverse.
    Cairo m_cairo;
    Layout m_layout;
    const char* m_font = nullptr;
};

/// Shares the page's width among the columns by the length of their texts.
std::vector<double> ColumnWidths(const wxArrayString& titles, const std::vector<wxArrayString>& rows,
                                 size_t columns, double width)
{
    std::vector<double> shares(columns, NarrowestShare);
    const auto take = [&](const wxArrayString& texts) {
        // The share so far is the lower bound, so a share only grows, from 4 up to 40 characters.
        // With longest texts of 4 and 60 characters the shares are 4 and 40, and a width of 770 is
        // split into 70 and 700. Cells beyond the measured rows have no say and may be shortened.
        for (size_t i = 0; i < std::min(columns, texts.size()); ++i)
            shares[i] = std::clamp<double>(texts[i].length(), shares[i], WidestShare);
    };
    take(titles);
    for (size_t row = 0; row < std::min(rows.size(), MeasuredRows); ++row)
        take(rows[row]);
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares)
        share = share / total * width;
    return shares;
}

// Finishing the surface writes out the rest of the PDF, so it comes before its status is read and
// before the string is moved away. An error in drawing or in writing gives nothing rather than
// part of a file.
std::optional<std::string> Finish(Surface& surface, Pen& pen, std::string& bytes)
{
    const bool drawn = pen.IsOk();
    cairo_surface_finish(surface.get());
    if (!drawn || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return std::move(bytes);
}

class TablePages
{
public:
    TablePages(Pen& pen, const wxString& heading, const wxArrayString& titles, const std::vector<wxArrayString>& rows)
        : m_pen(pen), m_heading(heading), m_titles(titles), m_rows(rows)
    {
        // The longest row counts as well as the titles, so cells beyond the last title still get a
        // column.
        size_t columns = titles.size();
        for (const wxArrayString& row : rows)
            columns = std::max(columns, row.size());
        m_widths = ColumnWidths(titles, rows, columns, pen.Width() - 2 * Margin);
    }

    void Write()
    {
        BeginPage();
        for (const wxArrayString& row : m_rows)
        {
            // Tested before the row is drawn, so a page is begun only when a row needs it. A table
            // without rows still gets one page with heading and titles.
            if (m_y + m_rowHeight > m_pen.Height() - Margin - FooterHeight)
            {
                EndPage();
                BeginPage();
            }
            WriteRow(row, CellFont);
        }
        EndPage();
    }

private:
    void BeginPage()
    {
        ++m_page;
        m_y = Margin;
        m_y += m_pen.Draw(m_heading, HeadingFont, Margin, m_y, m_pen.Width() - 2 * Margin) + HeadingGap;
        // Measured before the titles are written, because WriteRow moves down by this height, for
        // titles and cells alike.
        m_rowHeight = m_pen.Measure("Ag", CellFont).second + RowGap;
        WriteRow(m_titles, TitleFont);
        cairo_rectangle(m_pen.Context(), Margin, m_y - RowGap / 2, m_pen.Width() - 2 * Margin, 0.5);
        cairo_fill(m_pen.Context());
        m_y += RowGap;
    }

    void EndPage()
    {
        m_pen.Draw(wxString::Format("%d", m_page), FooterFont, m_pen.Width() / 2,
                   m_pen.Height() - Margin, 0);
        m_pen.NewPage();
    }

    void WriteRow(const wxArrayString& row, const char* font)
    {
        double x = Margin;
        for (size_t i = 0; i < m_widths.size(); ++i)
        {
            // An absent or empty cell draws nothing, but x still moves on, so the cells after it
            // stay in their columns.
            if (i < row.size() && !row[i].empty())
                m_pen.Draw(row[i], font, x, m_y, m_widths[i] - CellGap);
            x += m_widths[i];
        }
        m_y += m_rowHeight;
    }

    Pen& m_pen;
    const wxString& m_heading;
    const wxArrayString& m_titles;
    const std::vector<wxArrayString>& m_rows;
    std::vector<double> m_widths;
    int m_page = 0;
    double m_y = 0;
    double m_rowHeight = 0;
};

} // namespace

std::optional<std::string> JobLogPdf(const wxString& heading, const wxArrayString& titles,
                                     const std::vector<wxArrayString>& rows)
{
    constexpr double width = 842;
    constexpr double height = 595;
    // Declared before the surface and the pen, so it is destroyed after both; the surface holds
    // its address.
    std::string bytes;
    Surface surface(cairo_pdf_surface_create_for_stream(Append, &bytes, width, height), cairo_surface_destroy);
    Pen pen(surface.get(), width, height);
    TablePages(pen, heading, titles, rows).Write();
    return Finish(surface, pen, bytes);
}

std::optional<std::string> JobDetailsPdf(const wxString& heading, const wxArrayString& titles,
                                         const wxArrayString& values)
{
    constexpr double width = 595;
    constexpr double height = 842;
    std::string bytes;
    Surface surface(cairo_pdf_surface_create_for_stream(Append, &bytes, width, height), cairo_surface_destroy);
    Pen pen(surface.get(), width, height);
    const double textWidth = width - 2 * Margin;
    double y = Margin;
    y += pen.Draw(heading, HeadingFont, Margin, y, textWidth) + HeadingGap;
    for (size_t i = 0; i < titles.size(); ++i)
    {
        // The titles lead: a title without a value gets an empty one, and values beyond the last
        // title are not drawn.
        const wxString value = i < values.size() ? values[i] : wxString();
        // Room for the title and one line of its value, so that a title is not left alone at the
        // foot of a page.
        const double needed = 2 * (pen.Measure("Ag", CellFont).second + RowGap);
        if (y + needed > height - Margin)
        {
            pen.NewPage();
            y = Margin;
        }
        y += pen.Draw(titles[i] + ":", TitleFont, Margin, y, textWidth) + RowGap;
        y += pen.Draw(value, CellFont, Margin, y, textWidth, true) + HeadingGap;
    }
    pen.NewPage();
    return Finish(surface, pen, bytes);
}
