/*
 * Draws single-line texts into cells through one Pango layout that is reused from text to text.
 * The font and colour set last apply to each Draw, and they also go to the device context, which
 * draws instead when there is no layout. The painter keeps a reference to the device context,
 * which must outlive it.
 */
#include <orvane/framework/Utf8.h>
#include <orvane/ui/CZqListCtrlGeneric.h>
#include <orvane/ui/CZqListCtrlTextPainter.h>

#include <wx/dc.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <gtk/gtk.h>

namespace
{

/// Appends the UTF-8 form of a text, which the toolkit holds as UTF-32.
void ToUtf8(const wxString& text, std::string& out)
{
    // Drops the previous text but lets the buffer be reused.
    out.clear();
    for (const wxUniChar character : text)
        AppendUtf8(out, static_cast<char32_t>(character.GetValue()));
}

} // namespace

ZqTextPainter::ZqTextPainter(wxDC& dc) : m_dc(dc)
{
    // Without a cairo context (a printer, say) the device context draws the texts itself.
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        m_cairo = static_cast<cairo_t*>(context->GetNativeContext());
    if (m_cairo)
    {
        m_layout = pango_cairo_create_layout(m_cairo);
        pango_layout_set_ellipsize(m_layout, PANGO_ELLIPSIZE_END);
        pango_layout_set_single_paragraph_mode(m_layout, true);
        // The text is placed by its measured width, so the layout keeps it at its own left.
        pango_layout_set_alignment(m_layout, PANGO_ALIGN_LEFT);
    }
}

ZqTextPainter::~ZqTextPainter()
{
    // Only the layout is released; the cairo context belongs to the device context.
    if (m_layout)
        g_object_unref(m_layout);
}

void ZqTextPainter::SetFont(const wxFont& font)
{
    // Rows mostly repeat a font, and setting it again would make Pango lay out anew.
    if (font.IsSameAs(m_font))
        return;
    m_font = font;
    m_dc.SetFont(font);
    if (m_layout && font.IsOk())
        pango_layout_set_font_description(m_layout, font.GetNativeFontInfo()->description);
}

void ZqTextPainter::SetColour(const wxColour& colour)
{
    m_colour = colour;
    m_dc.SetTextForeground(colour);
}

void ZqTextPainter::Draw(const wxString& text, const wxRect& cell, int alignment)
{
    if (text.empty() || cell.width <= 0)
        return;
    if (!m_layout)
    {
        DrawCellText(m_dc, text, cell, alignment);
        return;
    }
    ToUtf8(text, m_utf8);
    // Pango counts in fractions of a pixel, and it cuts the text only when a width is set.
    pango_layout_set_width(m_layout, cell.width * PANGO_SCALE);
    pango_layout_set_text(m_layout, m_utf8.data(), static_cast<int>(m_utf8.size()));
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(m_layout, &width, &height);
    int x = cell.x;
    // GetRight is the last pixel inside, hence the 1: a cell at 10, 100 wide, puts a text of 30 at
    // 80.
    if (alignment & wxALIGN_RIGHT)
        x = cell.GetRight() + 1 - width;
    else if (alignment & wxALIGN_CENTRE_HORIZONTAL)
        x = cell.x + (cell.width - width) / 2;
    // Set for each text, as other drawing on the same context may have changed the source.
    cairo_set_source_rgba(m_cairo, m_colour.Red() / 255.0, m_colour.Green() / 255.0, m_colour.Blue() / 255.0,
                          m_colour.Alpha() / 255.0);
    cairo_move_to(m_cairo, x, cell.y + (cell.height - height) / 2);
    pango_cairo_show_layout(m_cairo, m_layout);
}
