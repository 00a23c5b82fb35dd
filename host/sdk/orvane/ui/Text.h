#pragma once

#include <wx/dc.h>

/// Units of length.
enum class UNITS
{
    Points,
    Inches,
    Millimeters
};

/// The unit of a preference's name: "Inches" or "Millimeters"; anything else means points.
UNITS UnitsFromName(const wxString& name);
/// A length in points, in another unit.
double PointsToUnits(double points, UNITS units);
/// "pt", "in" or "mm", translated.
wxString UnitsSuffix(UNITS units);

/// "612 792", a width and a height in points, as the operator reads it: "8.5 x 11 in".
wxString FormatCustomPageSize(const wxString& size, UNITS units);
/// A server's time stamp, in seconds since 1970, as a local date and time; `adjustment` seconds are added.
/// A text that is no number comes back as it is.
wxString FormatVyrDate(const wxString& timeStamp, long adjustment);

/// A number of bytes as the operator reads it, in megabytes with two decimals: "1.50 MB".
wxString FormatMBSize(double bytes);

/// The locale's marks in a number, found on the interface thread and handed to a worker as a value.
struct NumberMarks
{
    wxChar decimal = '.';
    wxChar thousands = 0; ///< none where the locale groups no thousands
    /// The current locale's. For the interface thread.
    static NumberMarks OfLocale();
};
/// The same as FormatMBSize() with the marks given. For any thread.
wxString FormatMBSize(double bytes, const NumberMarks& marks);

/// The text, ending in an ellipsis if it is wider than the rectangle.
wxString GetTruncateText(const wxDC& dc, const wxString& text, const wxRect& rect);
/// Draws GetTruncateText() in the rectangle.
void DrawTextTruncate(wxDC& dc, const wxString& text, const wxRect& rect,
                      int alignment = wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
