/*
 * Lays out a tree of named nodes as an A4 PDF held in memory. RenderSummaryPdf() opens a cairo PDF
 * surface whose output Append() gathers in a string, and a PageWriter sets the title and then the
 * top-level nodes as sections. The writer walks a section's children depth first and shares one
 * vertical position, m_y, between its methods: drawing text moves it down, and MakeRoom() puts it
 * back to the top margin on a new page. Text is laid out and measured before it is drawn, so a
 * page break falls between blocks.
 */
#include "server/managers/SummaryPdf.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace
{

// In points; the page is A4.
constexpr double PageWidth = 595;
constexpr double PageHeight = 842;
constexpr double Margin = 50;
constexpr double RightEdge = PageWidth - Margin;
constexpr double ValueColumn = 280;
constexpr double ColumnGap = 10;
constexpr double Indent = 14;
constexpr double LineGap = 3;
constexpr double SectionGap = 12;
// Deeper levels keep this indent: their left edge stays at 50 + 8 * 14 = 162, which leaves a key
// 280 - 10 - 162 = 108 points before the value column.
constexpr int DeepestIndent = 8;

constexpr auto TitleFont = "Sans Bold 16px";
constexpr auto SectionFont = "Sans Bold 12px";
constexpr auto GroupFont = "Sans Bold 9px";
constexpr auto KeyFont = "Sans 9px";

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

double HeightOf(const Layout& layout)
{
    int height = 0;
    pango_layout_get_size(layout.get(), nullptr, &height);
    return pango_units_to_double(height);
}

/// Sets lines from the top of a page down, and begins a new page when one is full.
class PageWriter
{
public:
    explicit PageWriter(cairo_surface_t* surface) : m_cairo(cairo_create(surface), cairo_destroy) {}

    bool IsOk() const { return cairo_status(m_cairo.get()) == CAIRO_STATUS_SUCCESS; }

    void WriteHeading(const wxString& text, const char* font, double left)
    {
        const Layout heading = MakeLayout(text, font, RightEdge - left);
        // A heading is not left alone at the foot of a page.
        MakeRoom(2 * (HeightOf(heading) + LineGap));
        Draw(heading, left);
        m_y += HeightOf(heading) + LineGap;
    }

    void WriteSection(const stNodeInfo& section)
    {
        // When the heading starts a new page, MakeRoom() resets m_y and this gap is dropped.
        m_y += SectionGap;
        WriteHeading(section.name, SectionFont, Margin);
        // The rule needs no MakeRoom() of its own: the heading reserved twice its height.
        cairo_rectangle(m_cairo.get(), Margin, m_y, RightEdge - Margin, 0.5);
        cairo_fill(m_cairo.get());
        m_y += 2 * LineGap;
        WriteChildren(section, 0);
    }

private:
    void WriteChildren(const stNodeInfo& parent, int level)
    {
        const double left = Margin + std::min(level, DeepestIndent) * Indent;
        for (const stNodeInfo& node : parent.children)
        {
            // A header without a name prints nothing, yet its children still go one level deeper.
            if (!node.isHeader)
                WritePair(node, left);
            else if (!node.name.empty())
                WriteHeading(node.name, GroupFont, left);
            WriteChildren(node, level + 1);
        }
    }

    void WritePair(const stNodeInfo& node, double left)
    {
        const Layout key = MakeLayout(node.name, KeyFont, ValueColumn - ColumnGap - left);
        const Layout value = MakeLayout(node.value, KeyFont, RightEdge - ValueColumn);
        const double height = std::max(HeightOf(key), HeightOf(value));
        // Room is made for the taller of the two before either is drawn, so key and value stay on
        // one line of the same page.
        MakeRoom(height);
        Draw(key, left);
        Draw(value, ValueColumn);
        m_y += height + LineGap;
    }

    Layout MakeLayout(const wxString& text, const char* font, double width) const
    {
        Layout layout(pango_cairo_create_layout(m_cairo.get()), g_object_unref);
        const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
            pango_font_description_from_string(font), pango_font_description_free);
        pango_layout_set_font_description(layout.get(), description.get());
        pango_layout_set_width(layout.get(), pango_units_from_double(width));
        // Breaks between words, and inside a word only when it is wider than the column.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(layout.get(), text.utf8_str(), -1);
        return layout;
    }

    void MakeRoom(double height)
    {
        // The last usable position is 842 - 50 = 792: at m_y 780 a height of 12 still fits, and 13
        // begins a new page.
        if (m_y + height <= PageHeight - Margin)
            return;
        cairo_show_page(m_cairo.get());
        m_y = Margin;
    }

    void Draw(const Layout& layout, double left) const
    {
        cairo_move_to(m_cairo.get(), left, m_y);
        pango_cairo_show_layout(m_cairo.get(), layout.get());
    }

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
    double m_y = Margin;
};

} // namespace

std::optional<std::string> RenderSummaryPdf(const wxString& title, const stNodeInfo& summary)
{
    // Declared before the surface, so that it outlives it: Append() writes here through a plain
    // pointer.
    std::string bytes;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(Append, &bytes, PageWidth, PageHeight), cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.utf8_str());

    PageWriter writer(surface.get());
    writer.WriteHeading(title, TitleFont, Margin);
    for (const stNodeInfo& section : summary.children)
        writer.WriteSection(section);

    // Writes out the last page and the end of the file, which must be in the string before it is
    // returned.
    cairo_surface_finish(surface.get());
    // Cairo keeps the first error on its objects, so one check here covers the drawing calls
    // before it.
    if (!writer.IsOk() || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return bytes;
}
