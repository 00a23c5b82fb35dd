#pragma once

// Which of a virtual printer's page-size keys its one page-size row shows, and how a size reads.

#include <wx/string.h>

#include <map>

class SubstrateSizeManager;

/// The record's page-size keys with their values, in the record's spelling.
using PageSizeMap = std::map<wxString, wxString>;

/// "<width> <height>" in points, in the user's unit: the number before the first blank and the one after
/// the last; what does not read as a number counts 0.
wxString FormatPageSize(const wxString& size, const SubstrateSizeManager* sizes);

/// Sets the key of the row and the value that it shows; the value stays empty when there is no row.
void GetPageSizeToDisplay(const PageSizeMap& sizes, wxString& key, wxString& value,
                          const SubstrateSizeManager* catalogue);
