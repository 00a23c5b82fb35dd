#pragma once

// What the custom size dialog holds true of names, units and the printer's range, as plain functions.

#include <orvane/managers/SubstrateSizeManager.h>

#include <vector>

/// The units in which the dialog shows a size; it keeps points (1/72 inch) whatever it shows.
enum class SizeUnit
{
    Inches = 0,
    Millimeters = 1
};

/// Millimetres for the preference "Millimeters", inches for anything else.
SizeUnit SizeUnitOf(const wxString& preference);
double ConvertUnit(double points, SizeUnit unit);
double UnitToPoints(double value, SizeUnit unit);
/// Two decimals, halves away from zero.
double RoundToHundredths(double value);
/// Whether `value` lies outside the bounds once all three are written with two decimals.
bool IsOutsideShownRange(double value, double minimum, double maximum);
/// "%.2f" whatever the locale: the spin controls' own texts.
wxString TwoDecimals(double value);

/// The range of one dimension, in points.
struct DimensionRange
{
    double minimum = 0;
    double maximum = 0;

    double Hold(double points) const { return points < minimum ? minimum : points > maximum ? maximum : points; }
};

/// The longest name a size may have.
constexpr size_t LongestSizeName = 64;

enum class NameState
{
    Fine,
    Blank,  ///< empty or only white space: OK is not offered
    TooLong ///< refused with a message, and the field goes back to what it held
};
NameState CheckSizeName(const wxString& name);

/// `base`, or `base` and the first free number after a blank, compared without regard to letter case.
wxString GetUniqueSubstrateName(const wxString& base, const std::vector<SubstrateSizeData>& sizes);
/// Whether another size than the one being edited (`givenName`) has exactly that name.
bool IsSizeNameTaken(const wxString& name, const wxString& givenName, const std::vector<SubstrateSizeData>& sizes);
