#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <array>

class wxDC;

/// The eight colorant bytes of a colour: cyan, magenta, yellow, black, then up to four more.
using PatchColorants = std::array<unsigned char, 8>;

/// The plain screen colour of the first four colorants, without a profile: the inks on white paper.
wxColour PlainScreenColour(const PatchColorants& colorants);

/// A cell of the neighbour picker: six corners, its colour, and its area for the point test.
struct Hexagon
{
    static constexpr size_t Corners = 6;

    std::array<wxPoint, Corners> corners{};
    PatchColorants colour{};
    float area = 0;

    /// The corners of a cell with its top-left at (x, y): lower-left, upper-left, top, upper-right,
    /// lower-right, bottom. The centre cell of the picker is smaller.
    void Place(int x, int y, bool small = false);
    void CalculateArea();
    /// Whether the point lies in the cell, by the sum of the triangles from it to the edges, in whole pixels.
    bool IsPntInsideHexagon(wxPoint point) const;
    /// Fills the cell with `fill`, with the pen already set.
    void Draw(wxDC& dc, const wxColour& fill) const;
};

/// The area of a triangle, halved in whole numbers as the cells' test needs.
float AreaofTriangle(const wxPoint& p0, const wxPoint& p1, const wxPoint& p2);
