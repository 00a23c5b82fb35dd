#include <orvane/colour/IccText.h>

#include <orvane/colour/LmICC.h>
#include <orvane/framework/Utf8.h>

#include <algorithm>
#include <map>

namespace IccText
{
namespace
{

constexpr auto DefaultLocale = "en_US";

// Every tag starts with its type and a reserved number.
constexpr size_t ContentStart = 2 * NumberSize;

/// Then: an ASCII text.
constexpr icSignature AsciiType = IccSignature("text");
/// Then: a counted ASCII text, a language, a counted UTF-16 text, and a fixed field for a third form.
constexpr icSignature PlainType = IccSignature("desc");
constexpr size_t ThirdFormSize = 70;
/// Then: the number and the size of the records; the records, each a language and a country of two letters
/// and the size and offset of its text; the UTF-16 texts.
constexpr icSignature LocalisedType = IccSignature("mluc");
constexpr size_t RecordsStart = ContentStart + 2 * NumberSize;
constexpr size_t RecordSize = 3 * NumberSize;
constexpr size_t CodeSize = 2;
/// Two for each profile that a link was made from: far more than any link has.
constexpr size_t MostEmbeddedTexts = 1000;

/// As much of that stretch as there is.
std::string_view Stretch(std::string_view bytes, size_t offset, size_t size = std::string_view::npos)
{
    return bytes.substr(std::min(offset, bytes.size()), size);
}

std::string Numbers(std::initializer_list<size_t> numbers)
{
    std::string bytes;
    for (const size_t number : numbers)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

/// At most LongestText characters; empty when the bytes are not UTF-16.
wxString FromUtf16(std::string_view bytes)
{
    // Two units at most for each character; a pair that the cut would split is left out whole.
    bytes = bytes.substr(0, std::min(bytes.size(), 4 * LongestText) / 2 * 2);
    if (bytes.size() >= 2 && (static_cast<unsigned char>(bytes[bytes.size() - 2]) & 0xFC) == 0xD8)
        bytes.remove_suffix(2);
    const std::string whole = std::string(bytes) + std::string(2, '\0');
    return wxString(whole.data(), wxMBConvUTF16BE()).Left(LongestText);
}

std::string ToUtf16(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.mb_str(wxMBConvUTF16BE());
    return {bytes.data(), bytes.length()};
}

wxString ReadPlain(std::string_view tag)
{
    const size_t asciiStart = ContentStart + NumberSize;
    const size_t asciiSize = NumberAt(tag, ContentStart);
    const wxString ascii = FromBytes(Stretch(tag, asciiStart, asciiSize));

    // Many writers leave rubbish in the UTF-16 half, so it counts only where the ASCII half has lost
    // something.
    const size_t countAt = asciiStart + asciiSize + NumberSize;
    const wxString unicode =
        FromUtf16(Stretch(tag, countAt + NumberSize, size_t(2) * NumberAt(tag, countAt)));
    return ascii.Contains("?") && !unicode.empty() ? unicode : ascii;
}

/// Empty when the code is not two letters.
wxString ReadCode(std::string_view code)
{
    const auto isLetter = [](char letter) { return (letter | 0x20) >= 'a' && (letter | 0x20) <= 'z'; };
    return std::ranges::all_of(code, isLetter) ? wxString::FromAscii(code.data(), code.size()) : wxString();
}

std::string WriteCode(const wxString& code)
{
    std::string bytes = code.utf8_string();
    bytes.resize(CodeSize);
    return bytes;
}

/// Where in the tag the texts of a localised text are: for each locale, the offset and size of its first.
using Stretches = std::map<wxString, std::pair<size_t, size_t>>;

Stretches LocalisedStretches(std::string_view tag)
{
    Stretches stretches;
    const size_t records = std::min<size_t>(NumberAt(tag, ContentStart), MostLocales);
    const size_t end = std::min(tag.size(), RecordsStart + records * RecordSize);
    for (size_t record = RecordsStart; record + RecordSize <= end; record += RecordSize)
    {
        const wxString language = ReadCode(tag.substr(record, CodeSize));
        const wxString country = ReadCode(tag.substr(record + CodeSize, CodeSize));
        stretches.emplace(
            language.empty() ? wxString(DefaultLocale) : language + "_" + country,
            std::pair(NumberAt(tag, record + 2 * NumberSize), NumberAt(tag, record + NumberSize)));
    }
    return stretches;
}

/// Each distinct text is converted once, however many records share it.
LocaleDescriptions ReadLocalised(std::string_view tag)
{
    LocaleDescriptions texts;
    std::map<std::pair<size_t, size_t>, wxString> converted;
    for (const auto& [locale, stretch] : LocalisedStretches(tag))
    {
        auto text = converted.find(stretch);
        if (text == converted.end())
            text = converted.emplace(stretch, FromUtf16(Stretch(tag, stretch.first, stretch.second))).first;
        texts.emplace(locale, text->second);
    }
    return texts;
}

/// As English(Read(tag)), but of a localised text only the English one is converted.
wxString ReadEnglish(std::string_view tag)
{
    if (NumberAt(tag, 0) != LocalisedType)
        return English(Read(tag));
    const Stretches stretches = LocalisedStretches(tag);
    LocaleDescriptions locales;
    for (const auto& entry : stretches)
        locales.emplace(entry.first, wxString());
    if (locales.empty())
        return {};
    const auto& [offset, size] = stretches.at(FindDescription(locales, DefaultLocale)->first);
    return FromUtf16(Stretch(tag, offset, size));
}

/// Without the character at the end that a cut has split.
std::string_view WholeUtf8(std::string_view bytes)
{
    size_t lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 &&
           (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return bytes;
    const auto first = static_cast<unsigned char>(bytes[--lead]);
    const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return length > bytes.size() - lead ? bytes.substr(0, lead) : bytes;
}

} // namespace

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

wxString FromBytes(std::string_view bytes)
{
    // Four bytes at most for each character; what is beyond them is not looked at.
    const std::string_view cut = bytes.substr(0, 4 * LongestText);
    const size_t end = cut.find('\0');
    bytes = end != cut.npos ? cut.substr(0, end) : bytes.size() > cut.size() ? WholeUtf8(cut) : cut;
    const wxString text = TextOfUtf8(bytes);
    return (text.empty() ? wxString(bytes.data(), wxConvISO8859_1, bytes.size()) : text).Left(LongestText);
}

LocaleDescriptions Read(std::string_view tag)
{
    switch (NumberAt(tag, 0))
    {
    case AsciiType:
        return {{DefaultLocale, FromBytes(Stretch(tag, ContentStart))}};
    case PlainType:
        return {{DefaultLocale, ReadPlain(tag)}};
    case LocalisedType:
        return ReadLocalised(tag);
    default:
        return {};
    }
}

wxArrayString ReadEmbedded(std::string_view tag)
{
    // Writers disagree on the padding between them, so they are found by how they start.
    wxArrayString texts;
    for (size_t at = ContentStart; at + ContentStart <= tag.size() && texts.size() < MostEmbeddedTexts; ++at)
    {
        const icSignature type = NumberAt(tag, at);
        if ((type == PlainType || type == LocalisedType) && NumberAt(tag, at + NumberSize) == 0)
            texts.push_back(ReadEnglish(tag.substr(at)));
    }
    return texts;
}

wxString English(const LocaleDescriptions& texts)
{
    return texts.empty() ? wxString() : FindDescription(texts, DefaultLocale)->second;
}

std::string WritePlain(const wxString& text)
{
    const std::string ascii = text.ToAscii('?').data() + std::string(1, '\0');
    const std::string unicode = ToUtf16(text) + std::string(2, '\0');
    return Numbers({PlainType, 0, ascii.size()}) + ascii + Numbers({0, unicode.size() / 2}) + unicode +
           std::string(ThirdFormSize, '\0');
}

std::string WriteLocalised(const LocaleDescriptions& texts)
{
    std::string tag = Numbers({LocalisedType, 0, texts.size(), RecordSize});
    const size_t poolStart = RecordsStart + texts.size() * RecordSize;
    std::string pool;
    for (const auto& [locale, text] : texts)
    {
        const std::string bytes = ToUtf16(text);
        tag += WriteCode(locale.BeforeFirst('_')) + WriteCode(locale.AfterFirst('_')) +
               Numbers({bytes.size(), poolStart + pool.size()});
        pool += bytes;
    }
    return tag + pool;
}

} // namespace IccText
