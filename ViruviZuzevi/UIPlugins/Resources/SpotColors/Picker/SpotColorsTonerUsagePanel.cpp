/*
 * Draws one bar with a name and a percentage for each colorant letter. OnTonerChange() keeps its
 * own copy of the colour it is sent and asks for a repaint; OnPaint() then works out bars and
 * texts from that copy and the present client size. The position of a letter in m_colorants is
 * also the index of its byte in the colour, so the order of the letters decides which value a bar
 * shows.
 */
#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsTonerUsagePanel.h"

#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsPickColorScreen.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcbuffer.h>

namespace
{

const wxColour FrameGrey(90, 90, 90);
const wxColour SurroundGrey(236, 236, 236);
constexpr int Radius = 5;
constexpr int HeadingHeight = 20;
constexpr int Margin = 30;        ///< above the bars and below the base line
constexpr int AxisX = 15;
constexpr int LabelGap = 12;      ///< from a colorant's name to its value
constexpr int BarGap = 5;         ///< between two bars

} // namespace

// Cutting the letters to eight keeps each bar's index within the eight percentages that
// GetValueText() fills.
SpotColorsTonerUsagePanel::SpotColorsTonerUsagePanel(wxWindow* parent, const wxString& colorants, int id,
                                                     const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE), m_frame(FrameGrey),
      m_background(GetTheme("Default").background), m_colorants(colorants.Left(LargestColorantCount))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (size.IsFullySpecified())
        SetMinSize(size);
    Bind(wxEVT_PAINT, &SpotColorsTonerUsagePanel::OnPaint, this);
    Bind(wxEVT_SPOTCOLORTONERPANEL, &SpotColorsTonerUsagePanel::OnTonerChange, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
}

size_t SpotColorsTonerUsagePanel::BarCount() const
{
    return m_colorants.length();
}

int SpotColorsTonerUsagePanel::LargestBarHeight() const
{
    // A height of 160 leaves 100 for a full bar; a panel lower than both margins gives 0 instead
    // of a negative height.
    return std::max(0, GetClientSize().y - 2 * Margin);
}

int SpotColorsTonerUsagePanel::Step() const
{
    const int n = static_cast<int>(BarCount());
    // With a width of 300 and four colorants: 300 - 30 = 270, less 4 is 266, and 266 / 4 gives 66.
    // The check for no letters avoids a division by zero.
    return n == 0 ? 0 : (static_cast<int>(GetClientSize().x - 7.5 * n) - n) / n;
}

wxRect SpotColorsTonerUsagePanel::GetBar(size_t colorant) const
{
    if (!m_colour || colorant >= BarCount())
        return {};
    const int n = static_cast<int>(BarCount());
    const int step = Step();
    const int index = static_cast<int>(colorant);
    // The gap between neighbouring bars comes to n pixels. With a step of 66 and four colorants,
    // the bars are 61 wide and start at 19, 84, 149 and 214.
    const int left = index == 0 ? n + AxisX : step + 10 + 2 * n + (index - 1) * (step - BarGap + n);
    // Multiplied before the division to keep the precision: byte 128 of a largest height of 100
    // gives 12800 / 255 = 50.
    const int height = m_colour->bytes[colorant] * LargestBarHeight() / 255;
    const int base = GetClientSize().y - Margin;
    return wxRect(left, base - height, std::max(0, step - BarGap), height);
}

wxString SpotColorsTonerUsagePanel::GetValueText(size_t colorant) const
{
    if (!m_colour || colorant >= BarCount())
        return {};
    float percentages[8]{};
    NClr::Convert255to100(*m_colour, percentages);
    return VyrHelper::FormatFloatUpToTwoDigits(percentages[colorant]);
}

void SpotColorsTonerUsagePanel::OnTonerChange(wxCommandEvent& event)
{
    const auto* bytes = static_cast<const unsigned char*>(event.GetClientData());
    if (!bytes)
    {
        // Null data clears the chart, and a repaint is needed only if a colour was shown.
        if (m_colour)
        {
            m_colour.reset();
            Refresh();
        }
        return;
    }
    NClr colour;
    // The bytes are copied while the event is handled, so the sender's buffer is not needed
    // afterwards. It must hold as many bytes as the colour has.
    std::copy(bytes, bytes + colour.bytes.size(), colour.bytes.begin());
    if (m_colour == colour)
        return;
    m_colour = colour;
    Refresh();
}

void SpotColorsTonerUsagePanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(SurroundGrey));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_frame));
    dc.DrawRoundedRectangle(0, 0, size.x, size.y, Radius);
    // The heading's band grows with the font, so that a large one is not cut.
    const wxString heading = _("Toner Usage:");
    const int headingHeight = std::max(HeadingHeight, dc.GetTextExtent(heading).y + 4);
    dc.SetBrush(wxBrush(m_background));
    dc.DrawRoundedRectangle(0, headingHeight, size.x, size.y - headingHeight, Radius);

    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(heading, 10, (headingHeight - dc.GetTextExtent(heading).y) / 2);
    // The same base as in GetBar(), so that the bars stand on the line.
    const int base = size.y - Margin;
    dc.SetPen(wxPen(m_frame));
    dc.DrawLine(AxisX, base, AxisX, Margin);
    dc.DrawLine(AxisX, base, size.x - AxisX, base);

    dc.SetTextForeground(*wxBLACK);
    for (size_t colorant = 0; colorant < BarCount(); ++colorant)
    {
        // Without a colour this is an empty rectangle, and neither texts nor a bar are drawn from
        // it.
        const wxRect bar = GetBar(colorant);
        const int left = bar.x;
        const wxString letter(m_colorants[colorant]);
        const int nameOffset = colorant == 0 ? 8 : 10;
        const int valueOffset = colorant == 0 ? 8 : colorant == 1 ? 9 : 10;
        if (m_colour)
        {
            dc.DrawText(SCUtility::GetColorantLocl(letter), left + nameOffset, base);
            dc.DrawText(GetValueText(colorant), left + valueOffset, base + LabelGap);
        }
        // The panel holds the letters of the colorants, the brushes are known by their names.
        wxBrush brush;
        // A colorant without a known brush still shows its name and value, only its bar is left
        // out.
        if (m_colour && bar.height > 0 && SCUtility::GetColorantBrush(SCUtility::ColorantNameOfLetter(letter[0]), brush))
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(brush);
            dc.DrawRectangle(bar);
        }
    }
}
