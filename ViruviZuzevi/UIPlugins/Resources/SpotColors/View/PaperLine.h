#pragma once

// The one-line description of the paper that job properties choose, as the tool bar shows it.

#include <orvane/managers/SpotColorsManager.h>

/// Tray, paper-catalogue entry, media type, weight and size, from the localized values of the table.
/// `unitName` is the preferences' unit of length, in which a custom size is given.
wxString PaperLineText(const JobPropertyTable& table, const wxString& unitName);

/// The text without a leading byte-order mark, which some job properties put before a profile's name.
wxString WithoutByteOrderMark(const wxString& text);
