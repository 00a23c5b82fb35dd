#pragma once

#include "server/Store.h"

/// The descriptions of the sample profiles on the two colour servers, in the order of their lists.
namespace SampleProfile
{
// RGB sources
constexpr auto StandardRGB = "Standard RGB"; ///< locked, the default, and holder of a required label
constexpr auto WideRGB = "Wide Gamut RGB";   ///< locked
constexpr auto StudioRGB = "Studio Monitor"; ///< version 4, in English, German and French

// CMYK sources
constexpr auto OffsetCoated = "Offset Coated";     ///< locked, the default
constexpr auto OffsetUncoated = "Offset Uncoated"; ///< locked, with a paper white for Plain
constexpr auto Newsprint = "Newsprint";            ///< with a paper white and its "HSL=" text for Plain
constexpr auto HouseStandard = "House Standard";   ///< version 4, in English and German

// Output profiles
constexpr auto Plain = "Halvo Plain";    ///< locked, the default; straight curves
constexpr auto Coated = "Halvo Coated";  ///< locked
constexpr auto Gloss = "Gloss Brochure"; ///< shares the calibration of Coated; a label, media types, curves
constexpr auto Matte = "Matte Cover";    ///< version 4 in two locales; its own calibration; grey-balanced
constexpr auto Recycled = "Recycled Office";   ///< shares the calibration of Plain; straight curves
constexpr auto Damaged = "Archive Proof 2019"; ///< its data set cannot be loaded
constexpr auto SixColor = "Extended Gamut";   ///< orange and green; only on a server with more than four inks
constexpr auto PressRGB = "Press RGB Coated"; ///< has the 'IRGB' tag; on that server too

// Device links
constexpr auto PhotoLink = "Photo to Gloss";       ///< StandardRGB to Gloss
constexpr auto OffsetLink = "Offset to Plain";     ///< OffsetCoated to Plain
constexpr auto WaitingLink = "Gravure to Coated";  ///< MissingSource to Coated
constexpr auto MissingSource = "Gravure Magazine"; ///< on no server

// Grayscale sources, also on the black-and-white server
constexpr auto Gray22 = "Gray Gamma 2.2"; ///< locked, the default
constexpr auto Gray18 = "Gray Gamma 1.8";

/// The black-and-white server's output profile.
constexpr auto Monochrome = "Halvo Monochrome";
} // namespace SampleProfile

/// Adds the profiles that suit the capabilities in `store`. For the inside of a transaction.
void AddSampleProfiles(Store& store);
