#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

/// The original colour of a substitute colour, which its name carries, such as "<12.5c,0.0m,100.0y,8.0k>".
struct SubstituteOriginalColor
{
    enum Mode
    {
        NotRead = 0,
        CmykPercent = 1,
        RgbCode = 2,
        RgbPercent = 3
    };

    bool smallTolerance = true; ///< the name has lower-case letters
    int mode = NotRead;
    float cmyk[4]{};
    float rgb[3]{};
    unsigned char rgbCode[3]{};

    /// The CMYK bytes of the original, whichever way it is given.
    CMYKClr GetCMYKClr255() const;
    bool operator==(const SubstituteOriginalColor& other) const;
};

/// Reads a substitute colour's name into `out`, which the caller has initialised. Text after the ">" that
/// made the name unique is ignored; values that cannot be read keep their initial values.
void ReadSubstituteName(const wxString& name, SubstituteOriginalColor& out);
