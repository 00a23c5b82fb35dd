#pragma once

// Writing the name that carries a substitute colour's original colour and tolerance, such as
// "<12.5c,0.0m,100.0y,8.0k>". ReadSubstituteName() reads it back.

#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"

/// A percentage with one decimal and a full stop whatever the locale: 12.5 gives "12.5", 100 gives "100.0".
wxString GetDecimalString(float value);

/// The name of an original colour of `mode` (SubstituteOriginalColor::Mode) from the values as typed: four
/// CMYK percentages, three RGB percentages or three device codes. CMYK is rounded to half steps, and all
/// values are capped at 100 or 255. Lower-case letters mean the small tolerance.
wxString WriteSubstituteName(int mode, bool smallTolerance, const double* values);
