#pragma once

#include <corvelle/dset.h>

#include <array>
#include <vector>

namespace corvelle
{

inline constexpr std::array ProcessColourNames = {"Cyan", "Magenta", "Yellow", "Black"};

/// The separation names, which point into the record's attributes or are defaults. A malformed attribute
/// gives a null name; a source space without defaults gives none.
std::vector<const char*> SeparationNames(const s_color_dataset& dset);

} // namespace corvelle
