/*
 * Turns raw values (lengths in points, time stamps, byte counts, long texts) into what the
 * operator reads. Lengths are parsed independently of the locale and written in its style. Sizes
 * in megabytes are formatted by hand from a NumberMarks value, so that a worker thread can do it
 * without asking the locale.
 */
#include <orvane/ui/Text.h>

#include <orvane/appdata/AppsUtils.h>

#include <wx/control.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

namespace
{

constexpr double PointsPerInch = 72;
constexpr double MillimetersPerInch = 25.4;

wxString FormatLength(const wxString& points, UNITS units)
{
    double value = 0;
    // Reads a decimal point whatever the locale; a text that does not begin with a number leaves
    // the value at 0.
    points.ToCDouble(&value);
    return wxNumberFormatter::ToString(PointsToUnits(value, units), units == UNITS::Inches ? 2 : 1,
                                       wxNumberFormatter::Style_NoTrailingZeroes);
}

} // namespace

UNITS UnitsFromName(const wxString& name)
{
    if (name == "Inches")
        return UNITS::Inches;
    return name == "Millimeters" ? UNITS::Millimeters : UNITS::Points;
}

double PointsToUnits(double points, UNITS units)
{
    if (units == UNITS::Inches)
        return points / PointsPerInch;
    return units == UNITS::Millimeters ? points / PointsPerInch * MillimetersPerInch : points;
}

wxString UnitsSuffix(UNITS units)
{
    switch (units)
    {
    case UNITS::Points:
        return _("pt");
    case UNITS::Inches:
        return _("in");
    case UNITS::Millimeters:
        return _("mm");
    }
    return {};
}

wxString FormatCustomPageSize(const wxString& size, UNITS units)
{
    // Splits at the first space: "595 842" in millimeters gives "209.9 x 297 mm". Without a space
    // the height is empty and shows as 0.
    return wxString::Format("%s x %s %s", FormatLength(size.BeforeFirst(' '), units),
                            FormatLength(size.AfterFirst(' '), units), UnitsSuffix(units));
}

wxString FormatVyrDate(const wxString& timeStamp, long adjustment)
{
    constexpr long LastSecondOfYear9999 = 253'402'300'799;
    long seconds = 0;
    // The range is tested before the adjustment is added; a negative or larger number comes back
    // as text, like one that does not parse.
    if (!timeStamp.ToLong(&seconds) || seconds < 0 || seconds > LastSecondOfYear9999)
        return timeStamp;
    return AppsUtils::FormatDateTime(wxDateTime(static_cast<time_t>(seconds + adjustment)));
}

wxString GetTruncateText(const wxDC& dc, const wxString& text, const wxRect& rect)
{
    if (rect.width <= 0)
        return {};
    return wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, rect.width, wxELLIPSIZE_FLAGS_NONE);
}

void DrawTextTruncate(wxDC& dc, const wxString& text, const wxRect& rect, int alignment)
{
    dc.DrawLabel(GetTruncateText(dc, text, rect), rect, alignment);
}

wxString FormatMBSize(double bytes)
{
    return FormatMBSize(bytes, NumberMarks::OfLocale());
}

NumberMarks NumberMarks::OfLocale()
{
    NumberMarks marks{.decimal = wxNumberFormatter::GetDecimalSeparator()};
    if (!wxNumberFormatter::GetThousandsSeparatorIfUsed(&marks.thousands))
        marks.thousands = 0;
    return marks;
}

wxString FormatMBSize(double bytes, const NumberMarks& marks)
{
    constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
    // The toolkit's number formatter asks the locale each time, which is for the interface thread alone; this
    // writes what it would.
    wxString number = wxString::FromCDouble(bytes / bytesPerMegabyte, 2);
    // From here on `point` is where the whole part ends, with or without decimals.
    size_t point = number.find('.');
    if (point == wxString::npos)
        point = number.length();
    else
        number[point] = marks.decimal;
    if (marks.thousands)
    {
        const size_t firstDigit = number.StartsWith("-") ? 1 : 0;
        // Works leftwards from the point, so an insertion never shifts a place still to come:
        // 1234567.89 becomes 1234,567.89, then 1,234,567.89. Starting from firstDigit keeps
        // -123.00 from becoming -,123.00.
        for (size_t next = point; next > firstDigit + 3; next -= 3)
            number.insert(next - 3, 1, marks.thousands);
    }
    return number + " MB";
}
