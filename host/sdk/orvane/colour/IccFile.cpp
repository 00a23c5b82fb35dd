#include <orvane/colour/IccFile.h>

#include <orvane/colour/IccText.h>

#include <lcms2.h>

using namespace IccText;

namespace
{

constexpr size_t HeaderSize = 128;
constexpr size_t TagEntrySize = 12;

/// Nothing when the profile is cut off. Little CMS would pass over the tags that are missing.
std::optional<std::map<icTagSignature, std::string_view>> ReadTagTable(std::string_view bytes)
{
    const size_t tableStart = HeaderSize + NumberSize;
    // The header is followed by the tag count and then the entries: with 10 tags the table ends at
    // 128 + 4 + 120 = 252.
    const size_t tableEnd = tableStart + NumberAt(bytes, HeaderSize) * TagEntrySize;
    if (tableEnd > bytes.size())
        return std::nullopt;

    std::map<icTagSignature, std::string_view> tags;
    for (size_t entry = tableStart; entry < tableEnd; entry += TagEntrySize)
    {
        const size_t offset = NumberAt(bytes, entry + NumberSize);
        const size_t size = NumberAt(bytes, entry + 2 * NumberSize);
        if (offset + size > bytes.size())
            return std::nullopt;
        // If a signature is listed twice, the first entry is kept.
        tags.emplace(NumberAt(bytes, entry), bytes.substr(offset, size));
    }
    return tags;
}

/// A sequence has a maker and a model for each profile. Version 4 may add the profiles' own descriptions.
wxArrayString ReadSequenceNames(std::string_view sequenceTag, std::string_view identitiesTag)
{
    const wxArrayString devices = ReadEmbedded(sequenceTag);
    const wxArrayString descriptions = ReadEmbedded(identitiesTag);
    wxArrayString names;
    // Maker and model alternate, so the model of profile i is at 2 * i + 1. With devices A, B, C,
    // D and descriptions "", X the names are B and X.
    for (size_t i = 0; i < devices.size() / 2; ++i)
        names.push_back(i < descriptions.size() && !descriptions[i].empty() ? descriptions[i]
                                                                            : devices[2 * i + 1]);
    return names;
}

bool CanChain(std::vector<cmsHPROFILE> profiles)
{
    // Creating the transform is the whole test. No pixel is converted, so the formats stay 0 and
    // optimising would be wasted work.
    const cmsHTRANSFORM transform = cmsCreateMultiprofileTransform(profiles.data(), profiles.size(), 0, 0,
                                                                   INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    if (transform)
        cmsDeleteTransform(transform);
    return transform != nullptr;
}

} // namespace

std::optional<std::string_view> IccFile::OwnBytes(std::string_view file)
{
    const size_t size = NumberAt(file, 0);
    if (size < HeaderSize + NumberSize || size > file.size())
        return std::nullopt;
    return file.substr(0, size);
}

std::optional<IccFile> IccFile::Open(std::string_view whole)
{
    const auto bytes = OwnBytes(whole);
    auto tags = bytes ? ReadTagTable(*bytes) : std::nullopt;
    const cmsHPROFILE handle = tags ? cmsOpenProfileFromMem(bytes->data(), bytes->size()) : nullptr;
    if (!handle)
        return std::nullopt;

    IccFile file(handle);
    // The index operator yields an empty view for a tag that the profile lacks.
    file.m_descriptions = Read((*tags)[cmsSigProfileDescriptionTag]);
    file.m_copyright = English(Read((*tags)[cmsSigCopyrightTag]));
    file.m_sequenceNames =
        ReadSequenceNames((*tags)[cmsSigProfileSequenceDescTag], (*tags)[cmsSigProfileSequenceIdTag]);
    return file;
}

IccFile::IccFile(void* handle) : m_handle(handle, cmsCloseProfile) {}

icProfileClassSignature IccFile::Class() const
{
    return cmsGetDeviceClass(Handle());
}

icColorSpaceSignature IccFile::ColorSpace() const
{
    return cmsGetColorSpace(Handle());
}

icColorSpaceSignature IccFile::OtherSpace() const
{
    return cmsGetPCS(Handle());
}

uint32_t IccFile::Version() const
{
    return cmsGetEncodedICCversion(Handle());
}

bool IccFile::IsVersion4() const
{
    // The major version is in the top byte: 0x04400000 >> 24 is 4.
    return Version() >> 24 == 4;
}

wxDateTime IccFile::Created() const
{
    std::tm time{};
    cmsGetHeaderCreationDateTime(Handle(), &time);
    // tm_year counts from 1900, so years from 1990 to 2899 pass; a header date of zeros does not.
    const bool plausible = time.tm_year >= 90 && time.tm_year < 1000 && time.tm_mon >= 0 && time.tm_mon < 12;
    return plausible ? wxDateTime(timegm(&time)) : wxDateTime();
}

bool IccFile::IsUsable() const
{
    // A device link already holds a complete conversion, so it is chained alone. Other profiles
    // are paired with Lab both ways, as some convert in one direction only.
    if (Class() == icSigLinkClass)
        return CanChain({Handle()});
    const IccFile lab(cmsCreateLab4Profile(nullptr));
    return CanChain({Handle(), lab.Handle()}) || CanChain({lab.Handle(), Handle()});
}

wxArrayString IccFile::Colorants() const
{
    wxArrayString names;
    const auto* table = static_cast<const cmsNAMEDCOLORLIST*>(cmsReadTag(Handle(), cmsSigColorantTableTag));
    // Little CMS counts 0 colours for a null table, so a profile without this tag gives an empty
    // list. The table belongs to the profile and is not freed here.
    for (cmsUInt32Number i = 0; i < cmsNamedColorCount(table); ++i)
    {
        char name[cmsMAX_PATH]{};
        cmsNamedColorInfo(table, i, name, nullptr, nullptr, nullptr, nullptr);
        names.push_back(FromBytes(name));
    }
    return names;
}

std::string IccFile::SaveAs(const LocaleDescriptions& descriptions) &&
{
    // The checksum in the header no longer holds; zeros say that there is none.
    cmsProfileID noChecksum{};
    cmsSetHeaderProfileID(Handle(), noChecksum.ID8);

    // Raw bytes written over a tag that has been parsed would later be freed as that tag.
    cmsWriteTag(Handle(), cmsSigProfileDescriptionTag, nullptr);
    const std::string tag = IsVersion4() ? WriteLocalised(descriptions) : WritePlain(English(descriptions));
    cmsUInt32Number size = 0;
    if (!cmsWriteRawTag(Handle(), cmsSigProfileDescriptionTag, tag.data(), tag.size()) ||
        !cmsSaveProfileToMem(Handle(), nullptr, &size))
        return {};

    std::string bytes(size, '\0');
    // The call without a buffer above only measured the size; this one fills the buffer.
    return cmsSaveProfileToMem(Handle(), bytes.data(), &size) ? bytes : std::string();
}
