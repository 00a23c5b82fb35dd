#pragma once

// The rules of the control-bar page that need no window: names, numbers, units and file names.

#include <orvane/managers/ControlBarManager.h>

#include <wx/arrstr.h>

/// The units of the distance choices, in the order of BarKeys::DistUnit.
enum class BarUnit
{
    Inch = 0,
    Millimeter = 1,
    Point = 2
};

/// The unit of a key, upper-cased first; inch for any other text.
BarUnit UnitOfKey(const wxString& key);
/// The key of a choice index; "INCH" for an index outside the table.
wxString KeyOfUnit(int index);

/// A number of a record: always with a point, whatever the locale. The number at the start counts; 0 when
/// there is none.
double ReadRecordNumber(const wxString& text);
/// With a point, whatever the locale.
wxString WriteRecordNumber(double value, int decimals);
/// A number that the operator typed, in the locale's form or with a point.
double ReadFieldNumber(const wxString& text);

/// A distance shown in one unit, converted to another and printed as the distance spins show it: one
/// decimal for inches and millimetres, whole points. Each step rounds to single precision.
wxString ConvertSpinDistance(double value, BarUnit from, BarUnit to);
/// A value in `unit` as inches.
double ToInches(double value, BarUnit unit);
/// Inches shown in a field of `unit`.
double FieldFromInches(double inches, BarUnit unit);
/// Inches as a record's distance text in `unit`, with two decimals and a point.
wxString RecordFromInches(double inches, BarUnit unit);

/// The first of name1, name2, ... that no bar of `names` has, compared without regard to case.
wxString UniqueBarName(const wxString& name, const wxArrayString& names);

/// The file of each bar in `folder`, directly inside it and each its own: a "/" in a name becomes "_", and a
/// name that would meet another's file gets a number.
wxArrayString ExportTargets(const wxString& folder, const wxArrayString& names);
/// The question before files are replaced: the paths in reverse order, then the fixed text.
wxString ReplaceQuestion(const wxArrayString& existing);

/// Writes the EPS choice of a dialog into a record on OK. `chosenPath` is the file that the operator accepted
/// in the file dialog during this run of the dialog, or empty when none was.
void ApplyEpsChoice(stEPSInfo& eps, const wxString& type, const wxString& chosenPath);

/// Whether any selected name is the system default bar.
bool HoldsSystemDefault(const wxArrayString& names, const wxString& systemDefault);

/// What the operator is told when a save of the bar of that name met another operator's change of it
/// (ChangedByAnotherOperator) or deletion (DeletedByAnotherOperator); empty for any other status.
wxString OtherOperatorsRefusal(long status, const wxString& name);
