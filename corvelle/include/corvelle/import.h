#pragma once

#include <corvelle/dobj.h>

CORVELLE_BEGIN

// Replacing an object's curves from outside. Channels that the import does not cover become straight; the
// object grows when the import has more. A failure leaves it as it was.

/// `values` holds the number of channels, then for each its point count and (x, y) pairs in percent.
int DSETAPI_DConvertVCCFileToUpdateDSetCurve(const int32_t* values, DObj object);
/// Reads a keyword-and-table file with a row for each input and a column for each channel. 1 on failure.
int DSETAPI_DConvertFileToUpdateDSetCurve(const char* path, DObj object);
/// Removes a pair of enclosing double quotes.
void RemoveQuoteFromString(char* text);

CORVELLE_END
