#pragma once

#include "Channels.h"

#include <array>

namespace corvelle
{

/// Where each colour-wheel setting stands in a record's data.
enum WheelValue
{
    HighlightHue,
    HighlightAmount,
    MidtoneHue,
    MidtoneAmount,
    ShadowHue,
    ShadowAmount,
    HighlightBlack,
    MidtoneBlack,
    ShadowBlack,
    Brightness
};

/// The settings as a record stores them.
using WheelValues = std::array<float, WheelValueCount>;

inline constexpr float NeutralLevel = 50;
inline constexpr float FullLevel = 100;
inline constexpr std::size_t DerivedPointCount = 5;

/// The cyan, magenta, yellow and black points that the settings give. Throws when one is not a number.
Channels DeriveProcessChannels(const WheelValues& values);

} // namespace corvelle
