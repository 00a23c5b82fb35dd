#pragma once

// The paper white as the operator edits it, and as a data set keeps it.

#include "UIPlugins/Resources/Profiles/PaperSimulation/ColorSpaceConversion.h"

#include <span>

struct s_color_dataset;

/// Hue in degrees, the others in percent. The brightness spans the lightnesses that a paper may have.
struct PaperWhite
{
    using Channel = float PaperWhite::*;

    float hue = 0;
    float brightness = 0;
    float saturation = 0;

    /// Brings each channel into its range.
    static PaperWhite FromHSL(const HslColor& hsl);
    HslColor ToHSL() const;
    LabColor ToLab() const;
    /// `monitor` may be null.
    wxColour OnScreen(const LmICCConversion* monitor) const;
};

/// The highest value of a channel; the lowest is 0.
float MaximumOf(PaperWhite::Channel channel);
/// What the white would look like as one channel runs through its range. The hues are shown vivid instead.
void FillRamp(std::span<wxColour> ramp, PaperWhite white, PaperWhite::Channel channel,
              const LmICCConversion* monitor);
/// Whether `reached` is so far from `wanted` that the operator has to be told.
bool IsTooDifferent(const LabColor& wanted, const LabColor& reached);

XyzColor GetWhitePoint(const s_color_dataset& dataSet);
void SetWhitePoint(s_color_dataset& dataSet, const HslColor& hsl);
/// The numbers that were saved with the white point, else those that it converts to.
HslColor GetStoredHSL(const s_color_dataset& dataSet);
