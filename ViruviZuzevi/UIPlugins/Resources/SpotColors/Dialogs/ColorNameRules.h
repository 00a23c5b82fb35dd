#pragma once

#include <wx/string.h>

/// What is wrong with a colour name, in the order in which it is checked.
enum class ColorNameFault
{
    None,
    NotAscii,
    Length,
    Taken
};

/// Colour names are 1 to 31 characters long, ASCII only, without their outer blanks.
constexpr size_t LongestColorName = 31;

/// The name as it is kept: without blanks at either end.
wxString TrimmedColorName(const wxString& typed);
/// Checks the ASCII and length rules, then uniqueness when `isUnique` says no.
ColorNameFault CheckColorName(const wxString& trimmed, bool isUnique);
/// The message for a fault; empty for None.
wxString ColorNameMessage(ColorNameFault fault);
