/*
 * Writes spot colours as an ICC named-colour profile in memory and reads such a profile back,
 * through Little CMS. Lab values pass in the 16-bit form in which the colours hold them; ink
 * amounts are written but not read back. Names are written as they are, while on reading they pass
 * through ImportedNames, first one by one and then as a list. Either way is all or nothing: a step
 * that fails gives no result.
 */
#include "server/managers/spotcolors/NamedColorFile.h"

#include "server/managers/spotcolors/ImportedNames.h"

#include <lcms2.h>

namespace NamedColorFile
{
namespace
{

// Stretches a byte over the full 16 bits: 0 stays 0, and 255 * 257 is 65535.
constexpr int ByteToWord = 257;

struct ProfileCloser
{
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

// The signature has to agree with the number of device values of each colour. Write() clamps the
// channels to 4 to 8 before it asks.
cmsColorSpaceSignature SpaceOf(int channels)
{
    switch (channels)
    {
    case 4:
        return cmsSigCmykData;
    case 5:
        return cmsSig5colorData;
    case 6:
        return cmsSig6colorData;
    case 7:
        return cmsSig7colorData;
    case 8:
        return cmsSig8colorData;
    default:
        return cmsSigCmykData;
    }
}

bool Describe(cmsHPROFILE profile, cmsTagSignature tag, const std::string& text)
{
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    const bool written =
        mlu && cmsMLUsetASCII(mlu, "en", "US", text.c_str()) && cmsWriteTag(profile, tag, mlu);
    // Writing a tag stores a copy, so the text is freed here whether or not it was written.
    cmsMLUfree(mlu);
    return written;
}

} // namespace

std::optional<std::string> Write(const wxString& description, const SpotDocuments::Colours& colours,
                                 const std::vector<SpotDocuments::Inks>& inks, int channels)
{
    // Fewer than four channels are written as four and more than eight as eight.
    channels = std::clamp(channels, 4, 8);
    const Profile profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile)
        return std::nullopt;
    cmsSetProfileVersion(profile.get(), 2.1);
    cmsSetDeviceClass(profile.get(), cmsSigNamedColorClass);
    cmsSetColorSpace(profile.get(), SpaceOf(channels));
    cmsSetPCS(profile.get(), cmsSigLabData);

    cmsNAMEDCOLORLIST* list = cmsAllocNamedColorList(nullptr, static_cast<cmsUInt32Number>(colours.size()),
                                                     static_cast<cmsUInt32Number>(channels), "", "");
    if (!list)
        return std::nullopt;
    // Once a step fails, `complete` skips the later ones, yet the list is still freed on the way
    // to the single check below.
    bool complete = true;
    for (size_t i = 0; i < colours.size() && complete; ++i)
    {
        cmsUInt16Number pcs[3];
        // A stored value outside 16 bits is brought to the nearest bound, since the plain cast
        // would wrap it round: 65536 would become 0.
        for (int k = 0; k < 3; ++k)
            pcs[k] = static_cast<cmsUInt16Number>(std::clamp<int64_t>(colours[i].lab[k], 0, 0xFFFF));
        cmsUInt16Number device[cmsMAXCHANNELS]{};
        // A colour without a row in `inks` keeps device values of 0. A row must hold at least
        // `channels` amounts.
        for (int k = 0; k < channels && i < inks.size(); ++k)
            device[k] = static_cast<cmsUInt16Number>(inks[i][k] * ByteToWord);
        complete = cmsAppendNamedColor(list, colours[i].name.utf8_string().c_str(), pcs, device);
    }
    complete = complete && cmsWriteTag(profile.get(), cmsSigNamedColor2Tag, list);
    // The tag holds its own copy of the list by now.
    cmsFreeNamedColorList(list);
    complete = complete && Describe(profile.get(), cmsSigProfileDescriptionTag, description.utf8_string()) &&
               Describe(profile.get(), cmsSigCopyrightTag, "No copyright, use freely");
    if (!complete)
        return std::nullopt;

    cmsUInt32Number size = 0;
    // The first call, without a buffer, only tells the size; the second fills the buffer.
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size))
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<SpotDocuments::Colours> Read(std::string_view bytes)
{
    const Profile profile(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
    if (!profile || cmsGetDeviceClass(profile.get()) != cmsSigNamedColorClass)
        return std::nullopt;
    // The list belongs to the profile and goes with it, so its values are copied out while
    // `profile` is alive.
    const auto* list = static_cast<cmsNAMEDCOLORLIST*>(cmsReadTag(profile.get(), cmsSigNamedColor2Tag));
    if (!list)
        return std::nullopt;

    SpotDocuments::Colours colours;
    const cmsUInt32Number count = cmsNamedColorCount(list);
    colours.reserve(count);
    std::vector<wxString> names;
    for (cmsUInt32Number i = 0; i < count; ++i)
    {
        char name[cmsMAX_PATH]{};
        cmsUInt16Number pcs[3]{};
        // One colour that cannot be read refuses the whole file, so no shortened list is returned.
        if (!cmsNamedColorInfo(list, i, name, nullptr, nullptr, pcs, nullptr))
            return std::nullopt;
        // The index gives a nameless colour its number: the first one becomes "Color 1".
        names.push_back(ImportedNames::Mend(name, i));
        // The name stays empty until all names are known, as only then can they be made different
        // from each other.
        colours.push_back({{}, {pcs[0], pcs[1], pcs[2]}, {}, std::nullopt});
    }
    // The file's names come as the colour dialogs would take them.
    ImportedNames::MakeUnique(names);
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i].name = names[i];
    return colours;
}

} // namespace NamedColorFile
