/*
 * Works out the corners, area and plain colour of one hexagonal cell. Place() sets the corners,
 * CalculateArea() stores their area, and the point test compares that stored area with triangles
 * drawn from the point. After a change of corners the area must be calculated again, or the test
 * works with the old value.
 */
#include "UIPlugins/Resources/SpotColors/Picker/Hexagon.h"

#include <wx/dc.h>

#include <cmath>
#include <cstdlib>

namespace
{

constexpr int Width = 34;
constexpr int Height = 40;
constexpr int Shoulder = 10; ///< how far the side corners lie below the top
constexpr int SmallWidth = 32;
constexpr int SmallHeight = 38;
constexpr int SmallShoulder = 9;
/// The sum of the triangles may miss the area by this much for a point that lies on an edge.
constexpr float EdgeAllowance = 2.0F;

int Channel(unsigned char ink, unsigned char black)
{
    // Black dims what the ink leaves of the light: ink 55 with black 155 gives 200 * 100 / 255 =
    // 78.4, rounded to 78.
    return static_cast<int>((255.0F - ink) * (255.0F - black) / 255.0F + 0.5F);
}

} // namespace

wxColour PlainScreenColour(const PatchColorants& colorants)
{
    const unsigned char black = colorants[3];
    return wxColour(Channel(colorants[0], black), Channel(colorants[1], black), Channel(colorants[2], black));
}

float AreaofTriangle(const wxPoint& p0, const wxPoint& p1, const wxPoint& p2)
{
    const int twice = p0.x * (p1.y - p2.y) + p1.x * (p2.y - p0.y) + p2.x * (p0.y - p1.y);
    // The whole-number halving drops half a pixel when the doubled area is odd: 7 gives 3.
    return static_cast<float>(std::abs(twice / 2));
}

void Hexagon::Place(int x, int y, bool small)
{
    const int width = small ? SmallWidth : Width;
    const int height = small ? SmallHeight : Height;
    const int shoulder = small ? SmallShoulder : Shoulder;
    const int lower = height - 10;
    corners = {wxPoint(x, y + lower),         wxPoint(x, y + shoulder),      wxPoint(x + width / 2, y),
               wxPoint(x + width, y + shoulder), wxPoint(x + width, y + lower), wxPoint(x + width / 2, y + height)};
}

void Hexagon::CalculateArea()
{
    const auto& p = corners;
    area = AreaofTriangle(p[0], p[4], p[5]) + AreaofTriangle(p[0], p[1], p[4]) + AreaofTriangle(p[1], p[3], p[4]) +
           AreaofTriangle(p[1], p[2], p[3]);
}

bool Hexagon::IsPntInsideHexagon(wxPoint point) const
{
    // An odd y goes to the next even one, 7 to 8. For a full-size cell with even corner heights
    // the triangles then add up exactly; with odd ones the four slanted edges can lose half a
    // pixel each, which is the allowance of 2.
    point.y += point.y & 1;
    float sum = 0;
    for (size_t corner = 0; corner < Corners; ++corner)
        sum += AreaofTriangle(point, corners[corner], corners[(corner + 1) % Corners]);
    return sum == area || sum + EdgeAllowance == area;
}

void Hexagon::Draw(wxDC& dc, const wxColour& fill) const
{
    dc.SetBrush(wxBrush(fill));
    dc.DrawPolygon(static_cast<int>(Corners), corners.data(), 0, 0, wxODDEVEN_RULE);
}
