/*
 * Opens an ICC output profile with Little CMS and converts between Lab and its ink amounts. The
 * constructor builds both transforms once; the conversions then only run them, and do nothing but
 * return zeros where one of the two is missing.
 */
#include "server/managers/spotcolors/InkConversion.h"

#include <lcms2.h>

#include <algorithm>

namespace
{

// As many as an Inks array holds, so that a transform writing a single colour stays within it.
constexpr int MaxChannels = 8;

cmsUInt32Number InkFormat(int channels)
{
    // Any colour space of that many channels: the ink amounts are plain bytes in the profile's order.
    return COLORSPACE_SH(PT_ANY) | CHANNELS_SH(channels) | BYTES_SH(1);
}

} // namespace

InkConversion::InkConversion(std::string_view iccBytes)
{
    cmsHPROFILE profile =
        cmsOpenProfileFromMem(iccBytes.data(), static_cast<cmsUInt32Number>(iccBytes.size()));
    if (!profile)
        return;
    // Kept before the checks below, so that the destructor closes the profile even when it is
    // refused. A refused one leaves the transforms null, and thereby the object invalid.
    m_profile = profile;
    if (cmsGetDeviceClass(profile) != cmsSigOutputClass)
        return;
    const int channels = static_cast<int>(cmsChannelsOf(cmsGetColorSpace(profile)));
    if (channels < 1 || channels > MaxChannels)
        return;
    m_channels = channels;

    // Both transforms share this Lab profile. It can be closed right after they are made, since a
    // transform does not need its profiles any longer.
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    m_toInks = cmsCreateTransform(lab, TYPE_Lab_DBL, profile, InkFormat(channels),
                                  INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    m_toLab = cmsCreateTransform(profile, InkFormat(channels), lab, TYPE_Lab_DBL,
                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsCloseProfile(lab);
}

InkConversion::~InkConversion()
{
    if (m_toInks)
        cmsDeleteTransform(m_toInks);
    if (m_toLab)
        cmsDeleteTransform(m_toLab);
    if (m_profile)
        cmsCloseProfile(m_profile);
}

InkConversion::Inks InkConversion::FromLab(const Lab& lab) const
{
    Inks inks{};
    if (!IsValid())
        return inks;
    const cmsCIELab in{lab[0], lab[1], lab[2]};
    cmsDoTransform(m_toInks, &in, inks.data(), 1);
    // The transform writes only the profile's own channels; the rest of the array is set to 0.
    std::fill(inks.begin() + m_channels, inks.end(), 0);
    return inks;
}

std::vector<InkConversion::Inks> InkConversion::FromLab(const std::vector<Lab>& labs) const
{
    std::vector<Inks> inks(labs.size());
    if (!IsValid() || labs.empty())
        return inks;
    std::vector<cmsCIELab> in(labs.size());
    for (size_t i = 0; i < labs.size(); ++i)
        in[i] = {labs[i][0], labs[i][1], labs[i][2]};
    // The transform writes the profile's channels of each colour one after another.
    std::vector<unsigned char> packed(labs.size() * m_channels);
    cmsDoTransform(m_toInks, in.data(), packed.data(), static_cast<cmsUInt32Number>(labs.size()));
    // With four channels, colour 2 starts at byte 8 of the packed row. Each colour is spread into
    // its own array of eight, whose remaining amounts stay 0.
    for (size_t i = 0; i < labs.size(); ++i)
        std::copy_n(packed.begin() + static_cast<long>(i * m_channels), m_channels, inks[i].begin());
    return inks;
}

InkConversion::Lab InkConversion::ToLab(const Inks& inks) const
{
    if (!IsValid())
        return {0, 0, 0};
    cmsCIELab out{};
    // Only the first m_channels amounts are read; what stands after them has no effect.
    cmsDoTransform(m_toLab, inks.data(), &out, 1);
    return {out.L, out.a, out.b};
}
