#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

/// Colours through one output profile: CIE Lab (D50) to its colorants and back. For one thread at a time.
class InkConversion
{
public:
    using Inks = std::array<unsigned char, 8>;
    using Lab = std::array<double, 3>;

    /// Invalid when the bytes are not a printer profile that Little CMS can use both ways.
    explicit InkConversion(std::string_view iccBytes);
    ~InkConversion();
    InkConversion(const InkConversion&) = delete;
    InkConversion& operator=(const InkConversion&) = delete;

    bool IsValid() const { return m_toInks && m_toLab; }
    /// At most eight are used.
    int Channels() const { return m_channels; }

    /// Colorants after the profile's count are 0.
    Inks FromLab(const Lab& lab) const;
    /// The same for many colours in one pass.
    std::vector<Inks> FromLab(const std::vector<Lab>& labs) const;
    Lab ToLab(const Inks& inks) const;

private:
    void* m_profile = nullptr;
    void* m_toInks = nullptr;
    void* m_toLab = nullptr;
    int m_channels = 0;
};
