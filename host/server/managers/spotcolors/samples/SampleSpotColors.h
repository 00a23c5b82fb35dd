#pragma once

#include "server/Store.h"

/// The names of the sample groups, in the order of the group list.
namespace SampleSpotGroup
{
constexpr auto ClearToner = "Clear Toner";      ///< on servers with clear toner; "Clear" is locked
constexpr auto Library = "Halvo Library";       ///< factory: 2,500 colours, prefix "HV ", suffixes " C", " U"
constexpr auto Overprint = "Overprint Effects"; ///< factory, superimposed
constexpr auto House = "House Colors";          ///< the operator's own
constexpr auto Brand = "Brand Refresh";         ///< the operator's own
constexpr auto Empty = "Empty";                 ///< no colours
constexpr auto Substitutes = "Substitutes";     ///< on servers with substitute colours
constexpr auto CustomRed = "Custom Red Dry Ink"; ///< on servers with clear toner
constexpr auto Gold = "Gold";                    ///< a speciality group; its colour "Gold" is built in
constexpr auto Silver = "Silver";                ///< a speciality group
} // namespace SampleSpotGroup

/// How many colours the library group has.
constexpr int SampleLibrarySize = 2500;

/// The output profile that AddSevenColorOutput() adds.
constexpr auto SampleSevenColorOutput = "Extended Gamut Violet";

/// Adds the spot colours to a server that has them. For the inside of a transaction.
void AddSampleSpotColors(Store& store);
/// Adds an output profile of seven colorants (the process colours, orange, green and violet), which the
/// sample servers do not have. For the inside of a transaction.
bool AddSevenColorOutput(Store& store);
