#pragma once

// What the list of each kind of profile looks like: its title, its columns and its row icons.

#include <orvane/managers/Profile.h>

#include <span>
#include <vector>

/// The translated title of a kind's group; empty for a kind without one.
wxString GetTitleFromProfileType(enumProfileType kind);
/// None for a text that is no title.
enumProfileType GetProfileTypeFromTitle(const wxString& title);
/// The title of the kind at that place, counted from 1, among those that have one; else empty.
wxString GetClassType(int number);

/// The caption of the page's dialogs and messages.
wxString ProfileManagerCaption();

enum class ProfileColumn
{
    Icon,
    ColorMode,
    Description,
    LabelInDriver,
    SourceProfile,
    OutputProfile,
    Calibration,
    MediaType
};

/// What it is about a server that decides the columns.
struct ColumnFeatures
{
    bool labels = true;
    bool calibrations = true;
    bool mediaTypes = false;
    bool pressColorMode = false;
    bool nColorants = false;
};

struct ColumnLook
{
    wxString title;
    int width;
    int minWidth;
};

/// From left to right.
std::vector<ProfileColumn> ColumnsOf(enumProfileType kind, const ColumnFeatures& features);
/// -1 when the kind's list lacks the column.
int ColumnIndex(enumProfileType kind, const ColumnFeatures& features, ProfileColumn column);
ColumnLook LookOf(ProfileColumn column, const ColumnFeatures& features);

wxString GetColorModeColumnName(const ColumnFeatures& features);
/// Not yet in the operator's language.
wxString GetColorModeColumnValue(stProfile& profile, const ColumnFeatures& features);
/// A profile's calibrations on one line.
wxString CreateCalibString(const wxArrayString& names);

/// The side of a device link on which profiles of this kind stand.
ProfileColumn LinkColumnOf(enumProfileType kind);

/// The first of `edges`, the groups' bottom edges in ascending order, that lies below `y`; -1 when none does.
int GroupAt(std::span<const int> edges, int y);
