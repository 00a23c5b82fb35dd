#pragma once

// The rules of the halftone screens and their dot shapes, as plain functions.

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Halftone
{

constexpr int Screens = 3;
constexpr int Colorants = 4; ///< Cyan, Magenta, Yellow, Black

/// The dot-shape keys by the index of the shape choices; the last is the operator's own function.
constexpr std::array<const char*, 5> DotShapeKeys{"LINE", "ELLIPSE", "ROUND", "SQUARE", "CUSTOM"};
constexpr int CustomShape = 4;

/// The index of a key from the server; any key but the four standard ones, written exactly, is Custom.
int DotShapeIndex(const wxString& key);
/// The key of a choice's selection; none for no selection, Custom for any index above it.
wxString DotShapeKey(int index);
/// Whether the server's link state locks a screen.
bool IsLinked(const wxString& state);

/// The leading decimal digits of a text as a number; 0 without any.
int LeadingInteger(const wxString& text);
/// A text that is a whole decimal number, or `otherwise`.
int WholeNumber(const wxString& text, int otherwise);
/// The value that Apply sends: above the limits the upper, below them the lower one.
int ClampToLimits(int value, int minimum, int maximum);

/// The ink threshold of a coverage of 0 to 100 per cent: 0, 2, 5, 7, ... 252, 254.
int ThresholdOfCoverage(int coverage);

/// The side of a threshold tile, and that of the preview made of it.
constexpr int TileSide = 400;
constexpr int PreviewSide = 100;
constexpr int PreviewLevels = 101; ///< the coverages 0 to 100

/// The previews of all the coverages at once, from one tile: for each coverage, PreviewSide x PreviewSide grey
/// values row after row, where a pixel is the mean of its 4 x 4 cells, a cell being paper (255) when its
/// threshold is at least that of the coverage, and ink (0) otherwise.
std::vector<std::vector<uint8_t>> MakePreviews(const uint8_t* thresholds);

} // namespace Halftone
