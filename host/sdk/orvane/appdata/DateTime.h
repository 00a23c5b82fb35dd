#pragma once

#include <wx/string.h>

#include <ctime>

/// How much of a date or a time getDateTime() writes.
enum DateFormatterStyle
{
    DateFormatterNoStyle = 0,
    DateFormatterShortStyle = 1,  ///< 12/19/23, 14:05
    DateFormatterMediumStyle = 2, ///< Dec 19, 2023, 14:05:09
    DateFormatterLongStyle = 3,   ///< December 19, 2023
    DateFormatterFullStyle = 4    ///< Tuesday, December 19, 2023
};

/// The local date and time of `seconds` since the epoch, each part in its style as the user's locale
/// writes it, date first; empty for a negative time.
wxString getDateTime(std::time_t seconds, int dateStyle, int timeStyle);
