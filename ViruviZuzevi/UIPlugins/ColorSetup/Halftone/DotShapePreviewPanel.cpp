#include "UIPlugins/ColorSetup/Halftone/DotShapePreviewPanel.h"

#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcbuffer.h>
#include <wx/image.h>

DotShapePreviewPanel::DotShapePreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    SetBackgroundColour(GetTheme("Default").background);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &DotShapePreviewPanel::OnPaint, this);
}

void DotShapePreviewPanel::Initialize(const uint8_t* buffer)
{
    if (buffer)
        m_buffer = buffer;
}

void DotShapePreviewPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!m_buffer)
        return;

    // One point for each value; the buffer's rows run along x.
    if (m_drawn != m_buffer || !m_picture.IsOk())
    {
        constexpr int Side = Halftone::PreviewSide;
        wxImage image(Side, Side, false);
        unsigned char* rgb = image.GetData();
        for (int y = 0; y < Side; ++y)
        {
            for (int x = 0; x < Side; ++x)
            {
                const uint8_t grey = m_buffer[x * Side + y];
                unsigned char* pixel = rgb + 3 * (y * Side + x);
                pixel[0] = pixel[1] = pixel[2] = grey;
            }
        }
        m_picture = wxBitmap(image);
        m_drawn = m_buffer;
    }
    dc.DrawBitmap(m_picture, 0, 0);
}
