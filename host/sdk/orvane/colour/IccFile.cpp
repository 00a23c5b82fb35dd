#include <orvane/colour/IccFile.h>

#include <lcms2.h>

#include <algorithm>
#include <cctype>

namespace
{

constexpr auto DefaultLocale = "en_US";
constexpr size_t HeaderSize = 128;
constexpr size_t TagEntrySize = 12;
constexpr size_t NumberSize = 4;

/// The big-endian number at `offset`; 0 when it does not lie inside.
uint32_t NumberAt(std::string_view bytes, size_t offset)
{
    uint32_t number = 0;
    if (offset + NumberSize <= bytes.size())
    {
        for (const unsigned char byte : bytes.substr(offset, NumberSize))
            number = number << 8 | byte;
    }
    return number;
}

void AppendNumber(std::string& bytes, size_t number)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
}

/// Nothing when the file is cut off. Little CMS would pass over the tags that are missing.
std::optional<std::map<icTagSignature, std::string_view>> ReadTagTable(std::string_view bytes)
{
    const size_t tableStart = HeaderSize + NumberSize;
    const size_t tableEnd = tableStart + NumberAt(bytes, HeaderSize) * TagEntrySize;
    if (NumberAt(bytes, 0) > bytes.size() || tableEnd > bytes.size())
        return std::nullopt;

    std::map<icTagSignature, std::string_view> tags;
    for (size_t entry = tableStart; entry < tableEnd; entry += TagEntrySize)
    {
        const size_t offset = NumberAt(bytes, entry + NumberSize);
        const size_t size = NumberAt(bytes, entry + 2 * NumberSize);
        if (offset + size > bytes.size())
            return std::nullopt;
        tags.emplace(NumberAt(bytes, entry), bytes.substr(offset, size));
    }
    return tags;
}

/// Texts that should be ASCII are often UTF-8 or Latin-1.
wxString FromBytes(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    return text.empty() ? wxString(bytes.data(), wxConvISO8859_1, bytes.size()) : text;
}

/// Empty when the bytes are not UTF-16.
wxString FromUtf16(std::string_view bytes)
{
    return wxString(bytes.data(), wxMBConvUTF16BE(), bytes.size()).BeforeFirst('\0');
}

std::string ToUtf16(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.mb_str(wxMBConvUTF16BE());
    return {bytes.data(), bytes.length()};
}

// The older description tag: its type, a reserved number, a counted ASCII text, a language, a counted UTF-16
// text and a fixed field for a third form.

wxString ReadPlainDescription(std::string_view tag)
{
    constexpr size_t asciiStart = 3 * NumberSize;
    if (tag.size() < asciiStart || NumberAt(tag, 0) != cmsSigTextDescriptionType)
        return {};

    const size_t asciiSize = NumberAt(tag, 2 * NumberSize);
    const wxString ascii = FromBytes(tag.substr(asciiStart, asciiSize));
    const size_t unicodeStart = asciiStart + asciiSize + 2 * NumberSize;
    // Many writers leave rubbish in the UTF-16 half, so it counts only where the ASCII half has lost
    // something.
    if (!ascii.Contains("?") || unicodeStart > tag.size())
        return ascii;

    const size_t units = NumberAt(tag, unicodeStart - NumberSize);
    const wxString unicode = FromUtf16(tag.substr(unicodeStart, 2 * units));
    return unicode.empty() ? ascii : unicode;
}

std::string MakePlainDescription(const wxString& text)
{
    constexpr size_t thirdFormSize = 70;
    const std::string ascii = text.ToAscii('?').data() + std::string(1, '\0');
    const std::string unicode = ToUtf16(text) + std::string(2, '\0');

    std::string tag;
    AppendNumber(tag, cmsSigTextDescriptionType);
    AppendNumber(tag, 0);
    AppendNumber(tag, ascii.size());
    tag += ascii;
    AppendNumber(tag, 0);
    AppendNumber(tag, unicode.size() / 2);
    return tag + unicode + std::string(thirdFormSize, '\0');
}

// Little CMS keeps a localised text as UTF-16 units, one in each wide character.

wxString ReadText(const cmsMLU* texts, const char* language = "en", const char* country = "US")
{
    std::wstring units(cmsMLUgetWide(texts, language, country, nullptr, 0) / sizeof(wchar_t), L'\0');
    if (units.empty())
        return {};
    cmsMLUgetWide(texts, language, country, units.data(), units.size() * sizeof(wchar_t));

    std::string bytes;
    for (const wchar_t unit : units)
    {
        // The upper half of an 8-bit text arrives as negative numbers.
        bytes += unit < 0 ? '\0' : static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit);
    }
    return FromUtf16(bytes);
}

bool WriteText(cmsMLU* texts, const wxString& locale, const wxString& text)
{
    const std::string bytes = ToUtf16(text);
    std::wstring units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<wchar_t>(uint8_t(bytes[i]) << 8 | uint8_t(bytes[i + 1]));

    const auto code = [](const wxString& part) { return part.utf8_string() + std::string(2, '\0'); };
    return cmsMLUsetWide(texts, code(locale.BeforeFirst('_')).data(), code(locale.AfterFirst('_')).data(),
                         units.c_str());
}

/// A language or country code; empty when it is not two letters.
wxString ReadCode(const char code[3])
{
    const auto isLetter = [](unsigned char letter) { return letter < 0x80 && std::isalpha(letter); };
    return isLetter(code[0]) && isLetter(code[1]) ? wxString::FromAscii(code, 2) : wxString();
}

template <class Content>
const Content* ReadTag(cmsHPROFILE profile, cmsTagSignature tag)
{
    return static_cast<const Content*>(cmsReadTag(profile, tag));
}

bool CanChain(std::vector<cmsHPROFILE> profiles)
{
    const cmsHTRANSFORM transform = cmsCreateMultiprofileTransform(profiles.data(), profiles.size(), 0, 0,
                                                                   INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    if (transform)
        cmsDeleteTransform(transform);
    return transform != nullptr;
}

} // namespace

std::optional<IccFile> IccFile::Open(std::string_view bytes)
{
    auto tags = ReadTagTable(bytes);
    const cmsHPROFILE handle = tags ? cmsOpenProfileFromMem(bytes.data(), bytes.size()) : nullptr;
    if (!handle)
        return std::nullopt;

    IccFile file(handle);
    file.m_plainDescription = ReadPlainDescription((*tags)[cmsSigProfileDescriptionTag]);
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
    return Version() >> 24 == 4;
}

wxDateTime IccFile::Created() const
{
    std::tm time{};
    cmsGetHeaderCreationDateTime(Handle(), &time);
    const bool plausible = time.tm_year >= 90 && time.tm_year < 1000 && time.tm_mon >= 0 && time.tm_mon < 12;
    return plausible ? wxDateTime(timegm(&time)) : wxDateTime();
}

bool IccFile::IsUsable() const
{
    if (Class() == icSigLinkClass)
        return CanChain({Handle()});
    const IccFile lab(cmsCreateLab4Profile(nullptr));
    return CanChain({Handle(), lab.Handle()}) || CanChain({lab.Handle(), Handle()});
}

LocaleDescriptions IccFile::Descriptions() const
{
    if (!m_plainDescription.empty())
        return {{DefaultLocale, m_plainDescription}};

    LocaleDescriptions descriptions;
    const auto* texts = ReadTag<cmsMLU>(Handle(), cmsSigProfileDescriptionTag);
    for (cmsUInt32Number i = 0; i < cmsMLUtranslationsCount(texts); ++i)
    {
        char language[3]{}, country[3]{};
        cmsMLUtranslationsCodes(texts, i, language, country);
        const wxString locale = ReadCode(language).empty() ? wxString(DefaultLocale)
                                                           : ReadCode(language) + "_" + ReadCode(country);
        descriptions.emplace(locale, ReadText(texts, language, country));
    }
    return descriptions;
}

wxString IccFile::Copyright() const
{
    return ReadText(ReadTag<cmsMLU>(Handle(), cmsSigCopyrightTag));
}

wxArrayString IccFile::Colorants() const
{
    wxArrayString names;
    const auto* table = ReadTag<cmsNAMEDCOLORLIST>(Handle(), cmsSigColorantTableTag);
    for (cmsUInt32Number i = 0; i < cmsNamedColorCount(table); ++i)
    {
        char name[cmsMAX_PATH]{};
        cmsNamedColorInfo(table, i, name, nullptr, nullptr, nullptr, nullptr);
        names.push_back(FromBytes(name));
    }
    return names;
}

wxArrayString IccFile::SequenceNames() const
{
    wxArrayString names;
    const auto* sequence = ReadTag<cmsSEQ>(Handle(), cmsSigProfileSequenceDescTag);
    for (cmsUInt32Number i = 0; sequence && i < sequence->n; ++i)
        names.push_back(ReadText(sequence->seq[i].Model));

    // Version 4 may carry the profiles' own descriptions, which are better than their devices' models.
    const auto* identities = ReadTag<cmsSEQ>(Handle(), cmsSigProfileSequenceIdTag);
    for (cmsUInt32Number i = 0; identities && i < identities->n && i < names.size(); ++i)
    {
        if (const wxString description = ReadText(identities->seq[i].Description); !description.empty())
            names[i] = description;
    }
    return names;
}

bool IccFile::SetDescriptions(const LocaleDescriptions& descriptions)
{
    if (descriptions.empty())
        return false;

    // The checksum in the header no longer holds; zeros say that there is none.
    cmsProfileID noChecksum{};
    cmsSetHeaderProfileID(Handle(), noChecksum.ID8);

    if (!IsVersion4())
    {
        m_plainDescription = FindDescription(descriptions, DefaultLocale)->second;
        const std::string tag = MakePlainDescription(m_plainDescription);
        return cmsWriteRawTag(Handle(), cmsSigProfileDescriptionTag, tag.data(), tag.size());
    }

    m_plainDescription.clear();
    const std::unique_ptr<cmsMLU, void (*)(cmsMLU*)> texts(cmsMLUalloc(nullptr, descriptions.size()),
                                                           cmsMLUfree);
    const auto write = [&](const auto& entry) { return WriteText(texts.get(), entry.first, entry.second); };
    return std::ranges::all_of(descriptions, write) &&
           cmsWriteTag(Handle(), cmsSigProfileDescriptionTag, texts.get());
}

std::string IccFile::Save() const
{
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(Handle(), nullptr, &size))
        return {};
    std::string bytes(size, '\0');
    return cmsSaveProfileToMem(Handle(), bytes.data(), &size) ? bytes : std::string();
}
