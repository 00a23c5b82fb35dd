#include "server/managers/fonts/FontFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

constexpr std::array TextStarts = {std::string_view("%!PS-AdobeFont"), std::string_view("%!FontType1")};
/// A font names itself in its first lines; the search stops here.
constexpr size_t NameSearch = 16 << 10;
constexpr size_t LongestName = 127;

// The binary form is a row of segments, each "0x80, type, length (4 bytes, low first)", ended by "0x80 3".
constexpr unsigned char SegmentMark = 0x80;
constexpr unsigned char TextSegment = 1;
constexpr unsigned char BinarySegment = 2;
constexpr unsigned char EndSegment = 3;
constexpr size_t SegmentHeader = 6;

constexpr char Escape = '\x1b';
/// The smallest font descriptor: its name is the 16 bytes from byte 48.
constexpr size_t SmallestDescriptor = 64;
constexpr size_t NameAt = 48;
constexpr size_t NameLength = 16;

bool IsNameCharacter(char c)
{
    // PostScript's delimiters end a name.
    return c > ' ' && c <= '~' && std::string_view("()<>[]{}/%").find(c) == std::string_view::npos;
}

std::optional<wxString> NameInText(std::string_view text)
{
    if (std::ranges::none_of(TextStarts, [&](std::string_view start) { return text.starts_with(start); }))
        return std::nullopt;
    text = text.substr(0, NameSearch);
    constexpr std::string_view key = "/FontName";
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1))
    {
        size_t next = at + key.size();
        if (next < text.size() && IsNameCharacter(text[next]))
            continue; // "/FontNameX" is another key
        while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\r' ||
                                      text[next] == '\n'))
            ++next;
        if (next >= text.size() || text[next] != '/')
            continue;
        const size_t first = ++next;
        while (next < text.size() && next - first <= LongestName && IsNameCharacter(text[next]))
            ++next;
        const size_t length = next - first;
        if (length == 0 || length > LongestName)
            continue;
        return wxString::FromAscii(text.data() + first, length);
    }
    return std::nullopt;
}

/// The first segment's text, when the bytes are a whole row of segments.
std::optional<std::string_view> FirstSegmentOfBinary(std::string_view bytes)
{
    std::optional<std::string_view> first;
    size_t at = 0;
    while (at < bytes.size())
    {
        if (bytes.size() - at < 2 || static_cast<unsigned char>(bytes[at]) != SegmentMark)
            return std::nullopt;
        const auto type = static_cast<unsigned char>(bytes[at + 1]);
        if (type == EndSegment)
            return first;
        if ((type != TextSegment && type != BinarySegment) || bytes.size() - at < SegmentHeader ||
            (!first && type != TextSegment))
            return std::nullopt;
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = length << 8 | static_cast<unsigned char>(bytes[at + 2 + static_cast<size_t>(i)]);
        at += SegmentHeader;
        if (length > bytes.size() - at)
            return std::nullopt;
        if (!first)
            first = bytes.substr(at, length);
        at += length;
    }
    // Some files end with their last segment, without the end mark.
    return first;
}

/// Skips "<Escape><lead><digits><end>" at `at`, giving the number; nothing when the bytes do not say that.
std::optional<size_t> Command(std::string_view bytes, size_t& at, std::string_view lead, char end)
{
    if (bytes.size() - at < lead.size() + 2 || bytes[at] != Escape || bytes.substr(at + 1, lead.size()) != lead)
        return std::nullopt;
    size_t next = at + 1 + lead.size();
    size_t number = 0;
    const size_t digits = next;
    while (next < bytes.size() && bytes[next] >= '0' && bytes[next] <= '9' && next - digits < 9)
        number = number * 10 + static_cast<size_t>(bytes[next++] - '0');
    if (next == digits || next >= bytes.size() || bytes[next] != end)
        return std::nullopt;
    at = next + 1;
    return number;
}

} // namespace

std::optional<wxString> PostScriptFontName(std::string_view bytes)
{
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == SegmentMark)
    {
        const std::optional<std::string_view> text = FirstSegmentOfBinary(bytes);
        return text ? NameInText(*text) : std::nullopt;
    }
    return NameInText(bytes);
}

std::optional<wxString> PclFontName(std::string_view bytes)
{
    size_t at = 0;
    (void)Command(bytes, at, "*c", 'D'); // the font's number, where the file gives one
    const std::optional<size_t> length = Command(bytes, at, ")s", 'W');
    if (!length || *length < SmallestDescriptor || *length > bytes.size() - at)
        return std::nullopt;
    const std::string_view descriptor = bytes.substr(at, *length);
    const size_t size = static_cast<unsigned char>(descriptor[0]) << 8 | static_cast<unsigned char>(descriptor[1]);
    if (size < SmallestDescriptor || size > descriptor.size())
        return std::nullopt;
    std::string_view name = descriptor.substr(NameAt, NameLength);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.remove_suffix(1);
    if (name.empty() || std::ranges::any_of(name, [](char c) { return c < ' ' || c > '~'; }))
        return std::nullopt;
    return wxString::FromAscii(name.data(), name.size());
}
