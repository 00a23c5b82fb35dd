#pragma once

#include <wx/string.h>

/// How a page words its count. The texts are untranslated; `one` and `many` take the count.
struct CountTexts
{
    const char* none;
    const char* one;
    const char* many;
};

/// The line beside the server's name: the count and the last check. Empty for a negative, unknown count.
/// `lastCheck` is an MS-DOS date and time, or 0 for never.
wxString UpdatesHeaderText(const CountTexts& texts, int count, unsigned long lastCheck);
