#pragma once

#include <orvane/managers/Profile.h>

#include <array>
#include <string>
#include <vector>

/// What GenerateProfile() is to make. The defaults give a small, quick CMYK printer profile of version 2.
struct ProfileRecipe
{
    enum Device
    {
        CmykPrinter, ///< with `extraInks`, one of five or more colours
        GrayPrinter,
        RgbPrinter,
        RgbDisplay,
        GrayDisplay,
        RgbLink, ///< the links lead to CMYK
        CmykLink
    };
    /// The x and y of red, green and blue.
    using Primaries = std::array<double, 6>;

    Device device = CmykPrinter;
    wxString description{};
    /// When there are any, the file is of version 4 and has these instead.
    LocaleDescriptions descriptions{};

    std::vector<wxString> extraInks{};
    bool pressRgbTag = false;
    double dotGain = 0.04;
    std::array<double, 3> paperLab = {95, 0.5, -2};
    /// Along each axis of the table from Lab to inks.
    unsigned gridPoints = 5;

    double gamma = 2.2;
    Primaries primaries = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};

    /// The profiles that a link names.
    wxString linkSource{};
    wxString linkOutput{};
};

/// The bytes of an ICC file, for the sample servers and for tests.
std::string GenerateProfile(const ProfileRecipe& recipe);
