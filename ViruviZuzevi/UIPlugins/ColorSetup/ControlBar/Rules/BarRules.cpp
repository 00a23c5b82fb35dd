/*
 * Implements the page's rules as free functions that keep no state between calls. Distances go
 * from text through ReadNumber to double, are converted with inches as the common unit, and return
 * to text through WriteRecordNumber. The remaining functions choose free bar and file names, apply
 * an EPS choice and word messages for the operator.
 */
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

#include <cmath>
#include <set>

namespace
{

constexpr double MillimetersPerInch = 25.4;
constexpr double PointsPerInch = 72.0;
constexpr int LastNumber = 999999;

// Rounds to float; callers then go on in double. Where this rounding happens in a conversion can
// change the last printed digit.
float Single(double value)
{
    return static_cast<float>(value);
}

/// The number at the start of the text, read with `separator` as the decimal mark.
double ReadNumber(wxString text, wxChar separator)
{
    text.Trim(false);
    // After this the text has points as in the C locale, so "1,5" and "1.5" both read as 1.5 under
    // a comma locale.
    if (separator != '.')
        text.Replace(wxString(separator), ".");
    std::string narrow = text.utf8_string();
    size_t end = 0;
    // A sign counts only as the first character, and the scan stops at the first other character:
    // "12.5 mm" gives "12.5". Text such as "1.2.3" passes the scan but fails the conversion, which
    // gives 0.
    while (end < narrow.size() && (std::isdigit(static_cast<unsigned char>(narrow[end])) || narrow[end] == '.' ||
                                   (end == 0 && (narrow[end] == '-' || narrow[end] == '+'))))
        ++end;
    narrow.resize(end);
    double value = 0.0;
    return wxString::FromUTF8(narrow).ToCDouble(&value) ? value : 0.0;
}

} // namespace

BarUnit UnitOfKey(const wxString& key)
{
    const int row = RowOfKey(BarKeys::DistUnit, key.Upper());
    return row < 0 ? BarUnit::Inch : static_cast<BarUnit>(row);
}

wxString KeyOfUnit(int index)
{
    return index >= 0 && index < static_cast<int>(BarKeys::DistUnit.size()) ? BarKeys::DistUnit[index]
                                                                              : BarKeys::DistUnit[0];
}

double ReadRecordNumber(const wxString& text)
{
    return ReadNumber(text, '.');
}

wxString WriteRecordNumber(double value, int decimals)
{
    // Format may write the locale's decimal comma. It writes no thousands separators, so the
    // replacement touches only the decimal mark.
    wxString text = wxString::Format("%.*f", decimals, value);
    text.Replace(",", ".");
    return text;
}

double ReadFieldNumber(const wxString& text)
{
    return ReadNumber(text, wxNumberFormatter::GetDecimalSeparator());
}

wxString ConvertSpinDistance(double value, BarUnit from, BarUnit to)
{
    // Equal units match no branch, so the value is only rounded and printed again. From 1 inch
    // come "25.4" millimetres or "72" points.
    const double source = Single(value);
    double result = source;
    if (from == BarUnit::Inch && to == BarUnit::Millimeter)
        result = source * MillimetersPerInch;
    else if (from == BarUnit::Inch && to == BarUnit::Point)
        result = source * PointsPerInch;
    else if (from == BarUnit::Millimeter && to == BarUnit::Inch)
        result = source / MillimetersPerInch;
    else if (from == BarUnit::Millimeter && to == BarUnit::Point)
        result = source / MillimetersPerInch * PointsPerInch;
    else if (from == BarUnit::Point && to == BarUnit::Inch)
        result = source / PointsPerInch;
    else if (from == BarUnit::Point && to == BarUnit::Millimeter)
        result = Single(source / PointsPerInch) * MillimetersPerInch;

    // Rounding here takes halves away from zero, so 2.5 points print as "3"; formatting alone
    // could give "2".
    if (to == BarUnit::Point)
        return WriteRecordNumber(std::round(Single(result)), 0);
    return WriteRecordNumber(result, 1);
}

double ToInches(double value, BarUnit unit)
{
    switch (unit)
    {
    case BarUnit::Millimeter:
        return Single(value) / MillimetersPerInch;
    case BarUnit::Point:
        return Single(value) / PointsPerInch;
    case BarUnit::Inch:
        break;
    }
    // Inches come back in full double precision, without the rounding of the other units.
    return value;
}

// Half an inch gives 12.7 millimetres or 36 points. Millimetres are rounded before the
// multiplication, points after it.
double FieldFromInches(double inches, BarUnit unit)
{
    switch (unit)
    {
    case BarUnit::Millimeter:
        return Single(inches) * MillimetersPerInch;
    case BarUnit::Point:
        return Single(inches * PointsPerInch);
    case BarUnit::Inch:
        break;
    }
    return inches;
}

wxString RecordFromInches(double inches, BarUnit unit)
{
    double value = inches;
    if (unit == BarUnit::Millimeter)
        value = Single(inches) * MillimetersPerInch;
    else if (unit == BarUnit::Point)
        value = inches * PointsPerInch;
    // Half an inch is written as "12.70" in millimetres and "36.00" in points.
    return WriteRecordNumber(Single(value), 2);
}

wxString UniqueBarName(const wxString& name, const wxArrayString& names)
{
    // Lower-cased names make the comparison ignore case. With "Bar1" and "BAR2" taken, "Bar" gives
    // "Bar3"; a number is added even when "Bar" itself is free.
    std::set<wxString> taken;
    for (const wxString& existing : names)
        taken.insert(existing.Lower());
    wxString candidate;
    for (int number = 1; number <= LastNumber; ++number)
    {
        candidate = wxString::Format("%s%d", name, number);
        if (!taken.contains(candidate.Lower()))
            break;
    }
    return candidate;
}

wxArrayString ExportTargets(const wxString& folder, const wxArrayString& names)
{
    wxArrayString paths;
    std::set<wxString> used;
    std::set<wxString> plain;
    // Names without "/" are collected before any file is assigned, because they may come later in
    // the list. For "a/b" followed by "a_b", the first gets "a_b (2)" and the second keeps "a_b".
    for (const wxString& name : names)
    {
        if (!name.Contains("/"))
            plain.insert(name);
    }
    for (const wxString& name : names)
    {
        wxString stem = name;
        stem.Replace("/", "_");
        // A name without "/" keeps its own file; a changed one steps aside for it.
        wxString candidate = stem;
        for (int number = 2; used.contains(candidate) || (stem != name && plain.contains(candidate)); ++number)
            candidate = wxString::Format("%s (%d)", stem, number);
        used.insert(candidate);
        paths.push_back(folder + "/" + candidate + ".cbar");
    }
    return paths;
}

wxString ReplaceQuestion(const wxArrayString& existing)
{
    wxString question = _(" already exists. \nDo you want to replace it?");
    // Each path is put in front of the text so far: x and then y give "y, x already exists."
    for (size_t i = 0; i < existing.size(); ++i)
        question = existing[i] + (i > 0 ? ", " : "") + question;
    return question;
}

void ApplyEpsChoice(stEPSInfo& eps, const wxString& type, const wxString& chosenPath)
{
    eps.m_type = type;
    // Without a newly chosen file the stored path and name stay as they are; only the type changes
    // and the new-file mark is cleared.
    if (type != BarKey::Custom || chosenPath.empty())
    {
        eps.m_isNewFile = false;
        return;
    }
    eps.m_filePath = chosenPath;
    eps.m_fileName = wxFileName(chosenPath).GetFullName();
    eps.m_isNewFile = true;
}

bool HoldsSystemDefault(const wxArrayString& names, const wxString& systemDefault)
{
    // The comparison respects case, unlike the one in UniqueBarName.
    return names.Index(systemDefault, true) != wxNOT_FOUND;
}

wxString OtherOperatorsRefusal(long status, const wxString& name)
{
    if (status == ChangedByAnotherOperator)
        return wxString::Format(
            _("The control bar '%s' was changed by another operator after you opened it, in a "
              "value that you changed too. Your changes were not saved: the page now shows the "
              "control bars on the server."),
            name);
    if (status == DeletedByAnotherOperator)
        return wxString::Format(
            _("The control bar '%s' was deleted by another operator after you opened it. Your "
              "changes were not saved: the page now shows the control bars on the server."),
            name);
    return {};
}
