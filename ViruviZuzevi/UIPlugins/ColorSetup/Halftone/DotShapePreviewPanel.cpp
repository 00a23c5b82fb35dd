/*
 * Turns a preview's grey values into a bitmap once, at construction, so that painting only copies
 * the finished picture to the panel. The panel stays blank until Initialize gives it a first
 * preview.
 */
#include "UIPlugins/ColorSetup/Halftone/DotShapePreviewPanel.h"

#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/image.h>

namespace
{

/// One point for each value; the rows of the values run along x.
wxBitmap PictureOf(const std::vector<uint8_t>& grey)
{
    constexpr int Side = Halftone::PreviewSide;
    wxImage image(Side, Side, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < Side; ++y)
    {
        for (int x = 0; x < Side; ++x)
        {
            unsigned char* pixel = rgb + 3 * (y * Side + x);
            // The index swaps the axes: value 1 lands at x 0, y 1, and value 100 at x 1, y 0.
            pixel[0] = pixel[1] = pixel[2] = grey[static_cast<size_t>(x * Side + y)];
        }
    }
    return wxBitmap(image);
}

} // namespace

// The picture is made from the member, not from the moved-from parameter, so grey must stay
// declared before picture.
DotShapePreview::DotShapePreview(std::vector<uint8_t> values) : grey(std::move(values)), picture(PictureOf(grey))
{
}

DotShapePreviewPanel::DotShapePreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    SetBackgroundColour(GetTheme("Default").background);
    Bind(wxEVT_PAINT, &DotShapePreviewPanel::OnPaint, this);
}

void DotShapePreviewPanel::Initialize(const DotShapePreview* preview)
{
    if (preview)
        m_preview = preview;
}

void DotShapePreviewPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_preview)
        dc.DrawBitmap(m_preview->picture, 0, 0);
}
