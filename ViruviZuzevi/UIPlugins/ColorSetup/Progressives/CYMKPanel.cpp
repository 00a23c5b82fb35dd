/*
 * Paints the swatch from the flags set through SetSelected: each paint draws the white square
 * first, then the selected triangles, then the outline and diagonals, so that the black lines end
 * up on top of the colours.
 */
#include "UIPlugins/ColorSetup/Progressives/CYMKPanel.h"

#include "main/SharedConstants.h"

#include <wx/dcclient.h>

CYMKPanel::CYMKPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    Bind(wxEVT_PAINT, &CYMKPanel::OnPaint, this);
}

void CYMKPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const bool enabled = IsEnabled();
    // Indexed by Colour, as is `corners` below, so both follow the order of that enum.
    const wxColour colours[] = {enabled ? wxColour(0, 255, 255) : wxCYAN_DISABLED,
                                enabled ? wxColour(255, 0, 255) : wxMAGENTA_DISABLED,
                                enabled ? wxColour(255, 255, 0) : wxYELLOW_DISABLED,
                                enabled ? wxColour(0, 0, 0) : wxBLACK_DISABLED};

    const wxSize size = GetClientSize();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);

    // The last pixel inside the panel: a client width of 51 gives w = 50 and the centre at x = 25.
    const int w = size.x - 1;
    const int h = size.y - 1;
    const wxPoint centre(w / 2, h / 2);
    // The two outer corners of each triangle; the third is the centre. Cyan takes (0, 0) and (0,
    // h), the left edge.
    const wxPoint corners[][2] = {{{0, 0}, {0, h}}, {{w, 0}, {0, 0}}, {{w, h}, {w, 0}}, {{0, h}, {w, h}}};
    for (int colour = Cyan; colour <= Black; ++colour)
    {
        if (!m_selected[static_cast<size_t>(colour)])
            continue;
        const wxPoint triangle[] = {centre, corners[colour][0], corners[colour][1]};
        dc.SetBrush(wxBrush(colours[colour]));
        dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
    }

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxPoint outline[] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
    dc.DrawLines(5, outline);
    dc.DrawLine(0, 0, w, h);
    dc.DrawLine(0, h, w, 0);
}
