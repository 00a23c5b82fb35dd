#include <orvane/managers/FontFiles.h>

#include <wx/translation.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

/// The encrypted part begins with four bytes of its own, before any of the font's.
constexpr size_t SmallestEncrypted = 4;
/// The trailer: the zeros that end the encrypted part, then the word that ends the font.
constexpr size_t TrailerZeros = 512;
constexpr std::string_view TrailerWord = "cleartomark";
constexpr std::string_view EncryptionWord = "eexec";

constexpr char Escape = '\x1b';
/// The smallest font descriptor: its name is the 16 bytes from byte 48.
constexpr size_t SmallestDescriptor = 64;
constexpr size_t NameAt = 48;
constexpr size_t NameLength = 16;
/// A number of a PCL command has no more digits than this.
constexpr size_t LongestNumber = 9;

bool IsNameCharacter(char c)
{
    // PostScript's delimiters end a name.
    return c > ' ' && c <= '~' && std::string_view("()<>[]{}/%").find(c) == std::string_view::npos;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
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
        while (next < text.size() && IsBlank(text[next]))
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

/// The bytes that are not blanks.
size_t Filled(std::string_view bytes)
{
    return static_cast<size_t>(std::ranges::count_if(bytes, [](char c) { return !IsBlank(c); }));
}

/// How many of the bytes before `end`, leaving the blanks between them out, are the zeros of a trailer; `end`
/// becomes where they begin.
size_t ZerosBefore(std::string_view text, size_t& end)
{
    size_t zeros = 0;
    while (end > 0 && (text[end - 1] == '0' || IsBlank(text[end - 1])))
        zeros += text[--end] == '0';
    return zeros;
}

/// Where the trailer of the encrypted part in `text` begins: the zeros before its last "cleartomark". Nothing
/// when there are too few zeros there, or no such word. `extra` is given the zeros past those of the trailer,
/// which belong to the encrypted part.
std::optional<size_t> TrailerIn(std::string_view text, size_t& extra)
{
    const size_t word = text.rfind(TrailerWord);
    if (word == std::string_view::npos)
        return std::nullopt;
    size_t begin = word;
    const size_t zeros = ZerosBefore(text, begin);
    if (zeros < TrailerZeros)
        return std::nullopt;
    extra = zeros - TrailerZeros;
    return begin;
}

struct Segment
{
    unsigned char type;
    std::string_view bytes;
};

/// The segments of a binary form, or why they do not hold together.
struct Segments
{
    std::vector<Segment> segments;
    wxString problem;
};

Segments SegmentsOf(std::string_view bytes)
{
    Segments read;
    size_t at = 0;
    while (at < bytes.size())
    {
        const size_t number = read.segments.size() + 1;
        if (static_cast<unsigned char>(bytes[at]) != SegmentMark)
        {
            read.problem = wxString::Format(_("it holds no segment at byte %zu"), at);
            return read;
        }
        if (bytes.size() - at < 2)
        {
            read.problem = wxString::Format(_("its segment %zu is cut short in its header"), number);
            return read;
        }
        const auto type = static_cast<unsigned char>(bytes[at + 1]);
        if (type == EndSegment)
            return read;
        if (type != TextSegment && type != BinarySegment)
        {
            read.problem = wxString::Format(_("its segment %zu is of no known type"), number);
            return read;
        }
        if (bytes.size() - at < SegmentHeader)
        {
            read.problem = wxString::Format(_("its segment %zu is cut short in its header"), number);
            return read;
        }
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = length << 8 | static_cast<unsigned char>(bytes[at + 2 + static_cast<size_t>(i)]);
        at += SegmentHeader;
        if (length > bytes.size() - at)
        {
            read.problem = wxString::Format(_("its segment %zu holds %zu of the %zu bytes that it declares"), number,
                                            bytes.size() - at, static_cast<size_t>(length));
            // What there is of it still counts, so that a font cut in its first segment is named as one.
            read.segments.push_back({type, bytes.substr(at)});
            return read;
        }
        read.segments.push_back({type, bytes.substr(at, length)});
        at += length;
    }
    // Some files end with their last segment, without the end mark.
    return read;
}

/// The first segment's text, when the bytes are a whole row of segments.
std::optional<std::string_view> FirstSegmentOfBinary(std::string_view bytes)
{
    const Segments read = SegmentsOf(bytes);
    if (!read.problem.empty() || read.segments.empty() || read.segments.front().type != TextSegment)
        return std::nullopt;
    return read.segments.front().bytes;
}

/// Why a binary form named by its first segment is not whole; empty when it is.
wxString ProblemWithBinary(const Segments& read)
{
    if (!read.problem.empty())
        return read.problem;
    const auto last = std::ranges::find(read.segments.rbegin(), read.segments.rend(), BinarySegment, &Segment::type);
    size_t encrypted = 0;
    for (const Segment& segment : read.segments)
        encrypted += segment.type == BinarySegment ? segment.bytes.size() : 0;
    if (last == read.segments.rend() || encrypted < SmallestEncrypted)
        return _("it has no encrypted part");
    size_t extra = 0;
    if (last == read.segments.rbegin() || !TrailerIn(std::prev(last)->bytes, extra))
        return _("it ends before its trailer of 512 zeros and \"cleartomark\"");
    return {};
}

/// Why a text form that names itself is not whole; empty when it is.
wxString ProblemWithText(std::string_view text)
{
    const size_t word = text.find(EncryptionWord);
    if (word == std::string_view::npos)
        return _("it has no encrypted part");
    const size_t encrypted = word + EncryptionWord.size();
    size_t extra = 0;
    const std::optional<size_t> trailer = TrailerIn(text, extra);
    if (!trailer || *trailer < encrypted)
    {
        // Without its trailer, whatever follows the word might be the encrypted part cut short.
        return Filled(text.substr(encrypted)) < SmallestEncrypted
                   ? _("it has no encrypted part")
                   : _("it ends before its trailer of 512 zeros and \"cleartomark\"");
    }
    if (Filled(text.substr(encrypted, *trailer - encrypted)) + extra < SmallestEncrypted)
        return _("it has no encrypted part");
    return {};
}

/// Skips "<Escape><lead><digits><end>" at `at`, giving the number; nothing when the bytes do not say that.
std::optional<size_t> Command(std::string_view bytes, size_t& at, std::string_view lead, char end)
{
    if (bytes.size() - at < lead.size() + 2 || bytes[at] != Escape || bytes.substr(at + 1, lead.size()) != lead)
        return std::nullopt;
    size_t next = at + 1 + lead.size();
    size_t number = 0;
    const size_t digits = next;
    while (next < bytes.size() && bytes[next] >= '0' && bytes[next] <= '9' && next - digits < LongestNumber)
        number = number * 10 + static_cast<size_t>(bytes[next++] - '0');
    if (next == digits || next >= bytes.size() || bytes[next] != end)
        return std::nullopt;
    at = next + 1;
    return number;
}

/// A soft font's name and where its descriptor ends.
struct Descriptor
{
    wxString name;
    size_t end = 0;
};

std::optional<Descriptor> DescriptorOf(std::string_view bytes)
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
    return Descriptor{wxString::FromAscii(name.data(), name.size()), at + *length};
}

/// One PCL command: "<Escape><parameter><group>", then values each ended by a letter, lower case while more
/// follow; one ended by "W" announces that many bytes of data. Two-character commands ("<Escape>E") too.
struct PclCommand
{
    char parameter = 0;
    char group = 0;
    char last = 0;       ///< the letter that ends it
    size_t number = 0;   ///< of its last value
    size_t end = 0;      ///< where its data, if any, begins
};

std::optional<PclCommand> PclCommandAt(std::string_view bytes, size_t at)
{
    if (bytes.size() - at < 2 || bytes[at] != Escape)
        return std::nullopt;
    PclCommand command;
    command.parameter = bytes[at + 1];
    if (command.parameter >= '0' && command.parameter <= '~')
    {
        command.end = at + 2;
        return command;
    }
    if (command.parameter < '!' || command.parameter > '/' || bytes.size() - at < 3 || bytes[at + 2] < '`' ||
        bytes[at + 2] > '~')
        return std::nullopt;
    command.group = bytes[at + 2];
    size_t next = at + 3;
    for (;;)
    {
        if (next < bytes.size() && (bytes[next] == '+' || bytes[next] == '-'))
            ++next;
        command.number = 0;
        const size_t digits = next;
        while (next < bytes.size() && bytes[next] >= '0' && bytes[next] <= '9' && next - digits < LongestNumber)
            command.number = command.number * 10 + static_cast<size_t>(bytes[next++] - '0');
        if (next < bytes.size() && bytes[next] == '.')
        {
            ++next;
            while (next < bytes.size() && bytes[next] >= '0' && bytes[next] <= '9')
                ++next;
        }
        if (next >= bytes.size())
            return std::nullopt;
        const char letter = bytes[next++];
        if (letter >= '`' && letter <= '~')
            continue; // another value of the same group follows
        if (letter < '@' || letter > '^')
            return std::nullopt;
        command.last = letter;
        command.end = next;
        return command;
    }
}

/// Why the characters that follow a soft font's descriptor, from `at`, do not hold together; empty when they do.
wxString ProblemWithCharacters(std::string_view bytes, size_t at)
{
    size_t characters = 0;
    while (at < bytes.size())
    {
        const std::optional<PclCommand> command = PclCommandAt(bytes, at);
        // Files copied through older systems end in white space or the end-of-file byte, which are no part of it.
        if (!command && bytes.find_first_not_of(std::string_view(" \t\r\n\x1a", 5), at) == std::string_view::npos)
            break;
        if (!command)
            return wxString::Format(_("it holds bytes at %zu that are no PCL command"), at);
        at = command->end;
        if (command->last != 'W')
            continue;
        if (command->number > bytes.size() - at)
            return wxString::Format(_("its command at byte %zu holds %zu of the %zu bytes that it announces"),
                                    at, bytes.size() - at, command->number);
        // "(s<n>W": a character's descriptor and data.
        if (command->parameter == '(' && command->group == 's' && command->number > 0)
            ++characters;
        at += command->number;
    }
    return characters == 0 ? wxString(_("it holds no characters")) : wxString();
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
    const std::optional<Descriptor> descriptor = DescriptorOf(bytes);
    if (!descriptor)
        return std::nullopt;
    return descriptor->name;
}

FontFileCheck CheckFontFile(enumFontType kind, std::string_view bytes, const wxString& fileName)
{
    FontFileCheck check;
    std::optional<wxString> name;
    wxString problem;
    if (kind == PCL_FONT)
    {
        if (const std::optional<Descriptor> descriptor = DescriptorOf(bytes))
        {
            name = descriptor->name;
            problem = ProblemWithCharacters(bytes, descriptor->end);
        }
    }
    else if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == SegmentMark)
    {
        const Segments read = SegmentsOf(bytes);
        if (!read.segments.empty() && read.segments.front().type == TextSegment)
            name = NameInText(read.segments.front().bytes);
        problem = ProblemWithBinary(read);
    }
    else
    {
        name = NameInText(bytes);
        problem = ProblemWithText(bytes);
    }

    const bool pcl = kind == PCL_FONT;
    if (!name)
        check.problem = wxString::Format(pcl ? _("\"%s\" is not a PCL font.") : _("\"%s\" is not a PostScript font."),
                                         fileName);
    else if (!problem.empty())
        check.problem = wxString::Format(pcl ? _("\"%s\" is not a whole PCL font: %s.")
                                             : _("\"%s\" is not a whole PostScript font: %s."),
                                         fileName, problem);
    else
        check.name = std::move(name);
    return check;
}
