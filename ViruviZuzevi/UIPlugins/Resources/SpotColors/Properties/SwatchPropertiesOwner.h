#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

/// What the properties panel asks of the spot-colour page.
class SwatchPropertiesOwner
{
public:
    virtual ~SwatchPropertiesOwner() = default;

    virtual bool IsViewReadOnly() const = 0;
    virtual bool IsPressRGB() const = 0;
    /// "CMYK" and a letter for each further colorant, and the same as the operator reads it.
    virtual wxString GetCurrentSelectedOutputProfileColorMode() = 0;
    virtual wxString GetLocalizedColorMode() = 0;
    /// The output profile's colorant names, joined with "_".
    virtual wxString GetCurrentSelectedOutputProfileColorants() = 0;
    virtual wxColour GetLabOriginalColor(const float* lab) = 0;
    virtual wxColour GetNColorLABConvertedColor(const NClr& colorants) = 0;
    /// False when there is no output profile to convert through.
    virtual bool GetNColorLABConvertedValue(const NClr& colorants, float* lab) = 0;
    /// Opens the dialog for the selected swatch.
    virtual void EditSwatch() = 0;
    virtual bool CanEditSwatch() const = 0;
    /// Hands the selected swatch to the colour-profiling suite's optimizer.
    virtual void EditSwatchInOptimizer() {}
};
