#pragma once

#include <wx/arrstr.h>

#include <array>
#include <vector>

/// A simple printer: each ink is a filter over the paper, and its dots print larger than they are asked to.
/// Colours are CIE Lab relative to the paper; ink amounts are fractions.
class PrinterModel
{
public:
    using Lab = std::array<double, 3>;
    using Inks = std::vector<double>;

    /// `inks` are names such as "Cyan" or "Orange"; `dotGain` is what a 50% tint grows by.
    PrinterModel(const wxArrayString& inks, double dotGain);

    Lab Print(const Inks& amounts) const;
    /// The process inks that come closest, for a printer whose first four they are. Black takes over in the
    /// darker greys; further inks stay at 0.
    Inks Separate(const Lab& colour) const;

private:
    void Approach(const Lab& colour, Inks& amounts) const;

    std::vector<std::array<double, 3>>
        m_filters; ///< for each ink, what one pass leaves of red, green and blue
    double m_dotGain;
};
