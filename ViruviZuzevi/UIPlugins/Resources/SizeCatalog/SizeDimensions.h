#pragma once

// The dimensions of a size travel as text: width and height in points, one blank between them, now and then
// wrapped in double quotes ("612 792"). These read and write that text with a decimal point whatever the
// operator's locale, and make the text that the list shows.

#include <wx/string.h>

#include <optional>

struct SizeInPoints
{
    double width = 0;
    double height = 0;

    bool operator==(const SizeInPoints&) const = default;
};

/// As the list reads a size: a number that is missing or unreadable counts as 0.
SizeInPoints ReadDimensions(const wxString& text);
/// As the size dialog reads one: nothing unless both numbers read, the width is above 0 and, unless the
/// catalogue is width-based, so is the height.
std::optional<SizeInPoints> ConvertPageSize(const wxString& text, bool widthBased);
/// "612.00 792.00", for the manager.
wxString DimensionsText(const SizeInPoints& size);

/// A factory size of a catalogue that is not width-based shows first the side its feed edge names: the longer
/// for "LongEdge", the shorter for "ShortEdge". Custom sizes and width-based catalogues keep their order.
SizeInPoints DisplayOrder(SizeInPoints size, bool custom, const wxString& feedEdge, bool widthBased);
/// The Dimensions column's text in the operator's unit ("Inches", "Millimeters" or "Points").
wxString FormatDisplayDimension(const wxString& dimensions, bool custom, const wxString& feedEdge,
                                const wxString& unit, bool widthBased);
