/*
 * Converts sizes between points and the shown unit, compares values as the operator sees them, and
 * checks or proposes size names. The functions keep no state and get the catalogue's sizes passed
 * in. Proposed names are compared without regard to letter case, whereas the check for a taken
 * name is exact.
 */
#include "UIPlugins/Resources/SizeCatalog/CustomSizeRules.h"

#include <cmath>

namespace
{

constexpr double PointsPerInch = 72;
constexpr double MillimetersPerInch = 25.4;
constexpr int LastSuffix = 32766;

/// Whether no size of the catalogue has the name, compared without regard to letter case.
bool IsSubstrateNameUnique(const wxString& name, const std::vector<SubstrateSizeData>& sizes)
{
    for (const SubstrateSizeData& size : sizes)
        if (size.name.IsSameAs(name, false))
            return false;
    return true;
}

// The value that remains after it was written with two decimals, so that 8.504 becomes 8.5.
double ReadBack(double value)
{
    double number = 0;
    TwoDecimals(value).ToCDouble(&number);
    return number;
}

} // namespace

SizeUnit SizeUnitOf(const wxString& preference)
{
    return preference == "Millimeters" ? SizeUnit::Millimeters : SizeUnit::Inches;
}

// Goes through inches in single precision: 612 points give 8.5 inches, or about 215.9 millimetres.
double ConvertUnit(double points, SizeUnit unit)
{
    const float inches = static_cast<float>(points / PointsPerInch);
    return unit == SizeUnit::Inches ? inches : static_cast<float>(inches * MillimetersPerInch);
}

double UnitToPoints(double value, SizeUnit unit)
{
    return static_cast<float>(unit == SizeUnit::Inches ? value * PointsPerInch
                                                       : value / MillimetersPerInch * PointsPerInch);
}

double RoundToHundredths(double value)
{
    return std::round(value * 100) / 100;
}

wxString TwoDecimals(double value)
{
    return wxString::FromCDouble(value, 2);
}

// With a maximum of 8.5, a value of 8.504 is inside because it shows as 8.50, while 8.506 shows as
// 8.51 and is outside.
bool IsOutsideShownRange(double value, double minimum, double maximum)
{
    const double shown = ReadBack(value);
    return shown < ReadBack(minimum) || shown > ReadBack(maximum);
}

NameState CheckSizeName(const wxString& name)
{
    if (name.length() > LongestSizeName)
        return NameState::TooLong;
    // Trim() changes the string it is called on, hence the copy.
    return wxString(name).Trim().Trim(false).empty() ? NameState::Blank : NameState::Fine;
}

// If "custom" and "Custom 1" exist, the base "Custom" gives "Custom 2".
wxString GetUniqueSubstrateName(const wxString& base, const std::vector<SubstrateSizeData>& sizes)
{
    if (IsSubstrateNameUnique(base, sizes))
        return base;
    // With every suffix taken the base itself is proposed, and the catalogue then refuses it as taken.
    for (int suffix = 1; suffix <= LastSuffix; ++suffix)
    {
        const wxString name = wxString::Format("%s %d", base, suffix);
        if (IsSubstrateNameUnique(name, sizes))
            return name;
    }
    return base;
}

bool IsSizeNameTaken(const wxString& name, const wxString& givenName, const std::vector<SubstrateSizeData>& sizes)
{
    // Skipping the given name lets an edited size keep its own name.
    for (const SubstrateSizeData& size : sizes)
        if (size.name == name && size.name != givenName)
            return true;
    return false;
}
