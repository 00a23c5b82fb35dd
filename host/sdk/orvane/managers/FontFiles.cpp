#include <orvane/managers/FontFiles.h>

#include <orvane/framework/PlainTexts.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace
{

constexpr std::array TextStarts = {std::string_view("%!PS-AdobeFont"), std::string_view("%!FontType1")};
constexpr size_t LongestName = 127;

// The binary form is a row of segments, each "0x80, type, length (4 bytes, low first)", ended by "0x80 3".
constexpr unsigned char SegmentMark = 0x80;
constexpr unsigned char TextSegment = 1;
constexpr unsigned char BinarySegment = 2;
constexpr unsigned char EndSegment = 3;
constexpr size_t SegmentHeader = 6;
constexpr size_t EndMark = 2;

/// The encrypted part begins with four bytes of its own, before any of the font's.
constexpr size_t RandomBytes = 4;
/// The encryption's running key: where it starts, and the two numbers that advance it after each byte.
constexpr std::uint16_t FirstKey = 55665;
constexpr std::uint32_t KeyFactor = 52845;
constexpr std::uint32_t KeyStep = 22719;
/// The trailer: the zeros that end the encrypted part, then the word that ends the font.
constexpr size_t TrailerZeros = 512;
constexpr std::string_view TrailerWord = "cleartomark";

constexpr char Escape = '\x1b';
/// The smallest font descriptor: its name is the 16 bytes from byte 48.
constexpr size_t SmallestDescriptor = 64;
constexpr size_t NameAt = 48;
constexpr size_t NameLength = 16;
/// A number of a PCL command has no more digits than this.
constexpr size_t LongestNumber = 9;

const char* const NoEncryptedPart = "it has no encrypted part";
const char* const NoTrailer = "it ends before its trailer of 512 zeros and \"cleartomark\"";

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c)
{
    return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

enum class Token
{
    Name,    ///< an executable name
    Literal, ///< "/name", its text without the slash
    Number,  ///< a whole number without a sign
    Other,   ///< a string, a bracket, a number of another kind
    End
};

struct Scanned
{
    Token kind = Token::End;
    std::string_view text;
    size_t number = 0; ///< of a number
};

/// Reads bytes as PostScript's scanner reads them: a comment runs to its line's end, and a string to the
/// parenthesis that closes it, so that neither is taken for the words it holds.
class Scanner
{
public:
    explicit Scanner(std::string_view bytes, size_t at = 0) : m_bytes(bytes), m_at(at) {}

    Scanned Next()
    {
        for (;;)
        {
            while (m_at < m_bytes.size() && IsWhite(m_bytes[m_at]))
                ++m_at;
            if (m_at >= m_bytes.size())
                return {};
            if (m_bytes[m_at] != '%')
                break;
            while (m_at < m_bytes.size() && m_bytes[m_at] != '\n' && m_bytes[m_at] != '\r')
                ++m_at;
        }
        const size_t first = m_at;
        const char c = m_bytes[m_at++];
        const auto other = [&] { return Scanned{Token::Other, m_bytes.substr(first, m_at - first)}; };
        switch (c)
        {
        case '(':
            PassString();
            return other();
        case '<':
            if (Peek() == '<')
                ++m_at;
            else
                PassUpTo(Peek() == '~' ? "~>" : ">");
            return other();
        case '>':
            if (Peek() == '>')
                ++m_at;
            return other();
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
            return other();
        case '/':
        {
            if (Peek() == '/')
                ++m_at;
            const size_t name = m_at;
            PassRegular();
            return {Token::Literal, m_bytes.substr(name, m_at - name)};
        }
        default:
            PassRegular();
            return Word(m_bytes.substr(first, m_at - first));
        }
    }

    /// Where the last token ended.
    size_t At() const { return m_at; }

    /// Passes over the white space that ended the last token, as the scanner does before a procedure reads on
    /// from the file.
    void PassDelimiter()
    {
        if (m_at < m_bytes.size() && IsWhite(m_bytes[m_at]))
            m_at += m_bytes.substr(m_at, 2) == "\r\n" ? 2 : 1;
    }

    /// Passes over `count` bytes of data; false when fewer follow.
    bool Skip(size_t count)
    {
        if (count > m_bytes.size() - m_at)
            return false;
        m_at += count;
        return true;
    }

private:
    char Peek() const { return m_at < m_bytes.size() ? m_bytes[m_at] : '\0'; }

    void PassRegular()
    {
        while (m_at < m_bytes.size() && !IsWhite(m_bytes[m_at]) && !IsDelimiter(m_bytes[m_at]))
            ++m_at;
    }

    void PassString()
    {
        for (size_t depth = 1; m_at < m_bytes.size() && depth > 0; ++m_at)
        {
            if (m_bytes[m_at] == '\\')
                ++m_at;
            else if (m_bytes[m_at] == '(')
                ++depth;
            else if (m_bytes[m_at] == ')')
                --depth;
        }
        m_at = std::min(m_at, m_bytes.size());
    }

    void PassUpTo(std::string_view end)
    {
        const size_t found = m_bytes.find(end, m_at);
        m_at = found == std::string_view::npos ? m_bytes.size() : found + end.size();
    }

    static Scanned Word(std::string_view text)
    {
        if (text.empty() || text.size() > LongestNumber ||
            !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
            return {Token::Name, text};
        size_t number = 0;
        for (const char c : text)
            number = number * 10 + static_cast<size_t>(c - '0');
        return {Token::Number, text, number};
    }

    std::string_view m_bytes;
    size_t m_at;
};

bool IsToken(const Scanned& token, Token kind, std::string_view text)
{
    return token.kind == kind && token.text == text;
}

/// What the clear part of a Type 1 font says: the name it gives itself ("/FontName /Quill-Mono def"), and where
/// the "currentfile eexec" that ends it ends.
struct ClearPart
{
    std::optional<wxString> name;
    std::optional<size_t> encryption;
};

ClearPart ReadClearPart(std::string_view text)
{
    ClearPart part;
    if (std::ranges::none_of(TextStarts, [&](std::string_view start) { return text.starts_with(start); }))
        return part;
    Scanner scanner(text);
    Scanned previous;
    size_t depth = 0; // in procedures, which are not run as they are read
    for (Scanned token = scanner.Next(); token.kind != Token::End; previous = token, token = scanner.Next())
    {
        if (!part.name && IsToken(previous, Token::Literal, "FontName") && token.kind == Token::Literal &&
            !token.text.empty() && token.text.size() <= LongestName &&
            std::ranges::all_of(token.text, [](char c) { return c > ' ' && c <= '~'; }))
            part.name = wxString::FromAscii(token.text.data(), token.text.size());
        if (IsToken(token, Token::Other, "{"))
            ++depth;
        else if (IsToken(token, Token::Other, "}") && depth > 0)
            --depth;
        else if (depth == 0 && IsToken(token, Token::Name, "eexec") &&
                 IsToken(previous, Token::Name, "currentfile"))
        {
            part.encryption = scanner.At();
            break;
        }
    }
    return part;
}

/// What the encrypted part of a Type 1 font holds, decrypted and read as PostScript reads it.
struct PrivatePart
{
    bool dictionary = false; ///< "/Private"
    bool outlines = false;   ///< "/CharStrings", and a character's data after it
    std::optional<size_t> closed; ///< just after the "closefile" that ends it
};

PrivatePart ReadPrivatePart(std::string_view plain)
{
    PrivatePart part;
    // The procedures that read a character's data from the file ("23 RD <23 bytes>"): the font defines them
    // itself ("/RD {string currentfile exch readstring pop} executeonly def"), and these two names are usual.
    std::vector<std::string_view> readers = {"RD", "-|"};
    std::string_view defined;
    size_t depth = 0;
    bool reads = false;
    bool inOutlines = false;
    Scanner scanner(plain);
    Scanned previous;
    for (Scanned token = scanner.Next(); token.kind != Token::End; previous = token, token = scanner.Next())
    {
        if (token.kind == Token::Literal)
        {
            part.dictionary |= token.text == "Private";
            inOutlines |= token.text == "CharStrings";
        }
        else if (IsToken(token, Token::Other, "{"))
        {
            if (depth++ == 0)
            {
                defined = previous.kind == Token::Literal ? previous.text : std::string_view();
                reads = false;
            }
        }
        else if (IsToken(token, Token::Other, "}") && depth > 0)
        {
            if (--depth == 0 && reads && !defined.empty())
                readers.push_back(defined);
        }
        else if (token.kind == Token::Name && depth > 0)
        {
            reads |= token.text == "readstring";
        }
        else if (token.kind == Token::Name && previous.kind == Token::Number &&
                 std::ranges::find(readers, token.text) != readers.end())
        {
            scanner.PassDelimiter();
            if (!scanner.Skip(previous.number))
                return part; // cut short in a character's data
            part.outlines |= inOutlines;
            token = {Token::Other, {}};
        }
        else if (IsToken(token, Token::Name, "closefile"))
        {
            part.closed = scanner.At();
            return part;
        }
    }
    return part;
}

/// The bytes that hex digits stand for, the white space between them left out.
std::string FromHex(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 2);
    int high = -1;
    for (const char c : text)
    {
        if (!IsHexDigit(c))
            continue;
        if (high < 0)
            high = HexValue(c);
        else
        {
            bytes += static_cast<char>(high << 4 | HexValue(c));
            high = -1;
        }
    }
    return bytes;
}

/// Where the hex digits from `from` have given `count` bytes.
size_t AfterHexBytes(std::string_view text, size_t from, size_t count)
{
    for (size_t digits = 0; from < text.size() && digits < 2 * count; ++from)
        digits += IsHexDigit(text[from]);
    return from;
}

std::string Decrypted(std::string_view cipher)
{
    std::string plain(cipher.size(), '\0');
    std::uint16_t key = FirstKey;
    for (size_t i = 0; i < cipher.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(cipher[i]);
        plain[i] = static_cast<char>(c ^ (key >> 8));
        key = static_cast<std::uint16_t>((c + key) * KeyFactor + KeyStep);
    }
    return plain;
}

/// Why the encrypted part `cipher` is not the rest of a font; empty when it is, and then `closed` is given how
/// many of its bytes run up to the closing of the file.
wxString ProblemWithEncrypted(std::string_view cipher, size_t& closed)
{
    if (cipher.size() <= RandomBytes)
        return EnglishText(NoEncryptedPart);
    const std::string plain = Decrypted(cipher);
    const PrivatePart part = ReadPrivatePart(std::string_view(plain).substr(RandomBytes));
    if (!part.dictionary)
        return EnglishText("its encrypted part holds no private dictionary");
    if (!part.outlines)
        return EnglishText("its encrypted part holds no character outlines");
    if (!part.closed)
        return EnglishText("its encrypted part does not end by closing the file");
    closed = RandomBytes + *part.closed;
    return {};
}

/// The trailer: where its zeros begin and its word ends.
struct Trailer
{
    size_t zeros = 0;
    size_t word = 0;
    size_t end = 0;
};

/// The first trailer in `text` from `from`: 512 zeros, white space between them, and "cleartomark".
std::optional<Trailer> TrailerFrom(std::string_view text, size_t from)
{
    for (size_t word = text.find(TrailerWord, from); word != std::string_view::npos;
         word = text.find(TrailerWord, word + 1))
    {
        const size_t end = word + TrailerWord.size();
        if (end < text.size() && !IsWhite(text[end]) && !IsDelimiter(text[end]))
            continue; // a longer word
        size_t begin = word;
        size_t zeros = 0;
        while (begin > from && (text[begin - 1] == '0' || IsWhite(text[begin - 1])))
            zeros += text[--begin] == '0';
        if (zeros >= TrailerZeros)
            return Trailer{begin, word, end};
    }
    return std::nullopt;
}

/// Where a font in text form ends, after the "cleartomark" that ends at `after`: a "{restore}if" that undoes
/// the font's own "save", and the end of that line, belong to it.
size_t TextFontEnd(std::string_view text, size_t after)
{
    size_t end = after;
    Scanner scanner(text, after);
    if (IsToken(scanner.Next(), Token::Other, "{") && IsToken(scanner.Next(), Token::Name, "restore") &&
        IsToken(scanner.Next(), Token::Other, "}") && IsToken(scanner.Next(), Token::Name, "if"))
        end = scanner.At();
    size_t line = end;
    while (line < text.size() && (text[line] == ' ' || text[line] == '\t'))
        ++line;
    if (text.substr(line, 2) == "\r\n")
        return line + 2;
    if (line < text.size() && (text[line] == '\n' || text[line] == '\r'))
        return line + 1;
    return end;
}

/// A font judged: why it is not whole, or how many of its bytes it is.
struct Judged
{
    wxString problem;
    size_t length = 0;
};

Judged JudgeText(std::string_view text, const ClearPart& clear)
{
    if (!clear.encryption)
        return {EnglishText(NoEncryptedPart)};
    // The encryption reads hex digits when the first four bytes after the white space are hex digits, and
    // binary bytes otherwise.
    size_t digits = *clear.encryption;
    while (digits < text.size() && IsWhite(text[digits]))
        ++digits;
    const bool hex = text.size() - digits >= RandomBytes &&
                     std::ranges::all_of(text.substr(digits, RandomBytes), IsHexDigit);
    size_t hexEnd = digits;
    while (hex && hexEnd < text.size() && (IsHexDigit(text[hexEnd]) || IsWhite(text[hexEnd])))
        ++hexEnd;
    Scanner delimiter(text, *clear.encryption);
    delimiter.PassDelimiter();
    const size_t binary = delimiter.At();
    const std::string fromHex = hex ? FromHex(text.substr(digits, hexEnd - digits)) : std::string();
    size_t closed = 0;
    const wxString problem = ProblemWithEncrypted(hex ? std::string_view(fromHex) : text.substr(binary), closed);
    if (!problem.empty())
        return {problem};
    const size_t afterClosing = hex ? AfterHexBytes(text, digits, closed) : binary + closed;
    const std::optional<Trailer> trailer = TrailerFrom(text, afterClosing);
    // Hex digits between the closing and the zeros are what is left of the encrypted part.
    if (!trailer || (hex && !std::ranges::all_of(text.substr(afterClosing, trailer->zeros - afterClosing),
                                                 [](char c) { return IsHexDigit(c) || IsWhite(c); })))
        return {EnglishText(NoTrailer)};
    return {{}, TextFontEnd(text, trailer->end)};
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
    size_t end = 0; ///< after the end mark, or the last segment where there is none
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
            read.problem = wxString::Format(EnglishText("it holds no segment at byte %zu"), at);
            return read;
        }
        if (bytes.size() - at < EndMark)
        {
            read.problem = wxString::Format(EnglishText("its segment %zu is cut short in its header"), number);
            return read;
        }
        const auto type = static_cast<unsigned char>(bytes[at + 1]);
        if (type == EndSegment)
        {
            read.end = at + EndMark;
            return read;
        }
        if (type != TextSegment && type != BinarySegment)
        {
            read.problem = wxString::Format(EnglishText("its segment %zu is of no known type"), number);
            return read;
        }
        if (bytes.size() - at < SegmentHeader)
        {
            read.problem = wxString::Format(EnglishText("its segment %zu is cut short in its header"), number);
            return read;
        }
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = length << 8 | static_cast<unsigned char>(bytes[at + 2 + static_cast<size_t>(i)]);
        at += SegmentHeader;
        if (length > bytes.size() - at)
        {
            read.problem =
                wxString::Format(EnglishText("its segment %zu holds %zu of the %zu bytes that it declares"), number,
                                 bytes.size() - at, static_cast<size_t>(length));
            // What there is of it still counts, so that a font cut in its first segment is named as one.
            read.segments.push_back({type, bytes.substr(at)});
            return read;
        }
        read.segments.push_back({type, bytes.substr(at, length)});
        at += length;
    }
    // Some files end with their last segment, without the end mark.
    read.end = at;
    return read;
}

/// The bytes of the segments of one type that follow each other from `first`, joined in `joined` where they
/// are more than one; `first` moves past them.
std::string_view RunOf(const std::vector<Segment>& segments, size_t& first, std::string& joined)
{
    const size_t begin = first;
    while (first < segments.size() && segments[first].type == segments[begin].type)
        ++first;
    if (first - begin == 1)
        return segments[begin].bytes;
    for (size_t i = begin; i < first; ++i)
        joined += segments[i].bytes;
    return joined;
}

/// A binary form holds its clear part in text segments, its encrypted part in binary ones, and its trailer in
/// text segments again; nothing else, however its segments divide them.
Judged JudgeBinary(const Segments& read)
{
    if (!read.problem.empty())
        return {read.problem};
    size_t next = 0;
    std::string joinedClear;
    std::string joinedEncrypted;
    std::string joinedTrailer;
    const std::string_view clearPart = RunOf(read.segments, next, joinedClear);
    const ClearPart clear = ReadClearPart(clearPart);
    if (!clear.encryption)
        return {EnglishText(NoEncryptedPart)};
    if (!std::ranges::all_of(clearPart.substr(*clear.encryption), IsWhite))
        return {EnglishText("its clear part does not end in \"currentfile eexec\"")};
    if (next == read.segments.size())
        return {EnglishText(NoEncryptedPart)};
    size_t closed = 0;
    const wxString problem = ProblemWithEncrypted(RunOf(read.segments, next, joinedEncrypted), closed);
    if (!problem.empty())
        return {problem};
    if (next == read.segments.size())
        return {EnglishText(NoTrailer)};
    const std::string_view trailerPart = RunOf(read.segments, next, joinedTrailer);
    const std::optional<Trailer> trailer = TrailerFrom(trailerPart, 0);
    if (!trailer || trailer->zeros != 0)
        return {EnglishText(NoTrailer)};
    if (next != read.segments.size())
        return {wxString::Format(EnglishText("its segment %zu follows its trailer"), next + 1)};
    return {{}, read.end};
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

/// Whether the characters that follow a soft font's descriptor, from `at`, hold together, and where the last
/// of them ends: what follows it is no part of the font.
Judged JudgeCharacters(std::string_view bytes, size_t at)
{
    size_t characters = 0;
    size_t end = at;
    while (at < bytes.size())
    {
        const std::optional<PclCommand> command = PclCommandAt(bytes, at);
        // Files copied through older systems end in white space or the end-of-file byte, which are no part of it.
        if (!command && bytes.find_first_not_of(std::string_view(" \t\r\n\x1a", 5), at) == std::string_view::npos)
            break;
        if (!command)
            return {wxString::Format(EnglishText("it holds bytes at %zu that are no PCL command"), at)};
        at = command->end;
        if (command->last != 'W')
            continue;
        if (command->number > bytes.size() - at)
            return {wxString::Format(
                EnglishText("its command at byte %zu holds %zu of the %zu bytes that it announces"), at,
                bytes.size() - at, command->number)};
        at += command->number;
        // "(s<n>W": a character's descriptor and data.
        if (command->parameter == '(' && command->group == 's' && command->number > 0)
        {
            ++characters;
            end = at;
        }
    }
    if (characters == 0)
        return {EnglishText("it holds no characters")};
    return {{}, end};
}

} // namespace

std::optional<wxString> PostScriptFontName(std::string_view bytes)
{
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == SegmentMark)
    {
        const Segments read = SegmentsOf(bytes);
        if (!read.problem.empty() || read.segments.empty() || read.segments.front().type != TextSegment)
            return std::nullopt;
        return ReadClearPart(read.segments.front().bytes).name;
    }
    return ReadClearPart(bytes).name;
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
    Judged judged;
    if (kind == PCL_FONT)
    {
        if (const std::optional<Descriptor> descriptor = DescriptorOf(bytes))
        {
            name = descriptor->name;
            judged = JudgeCharacters(bytes, descriptor->end);
        }
    }
    else if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == SegmentMark)
    {
        const Segments read = SegmentsOf(bytes);
        if (!read.segments.empty() && read.segments.front().type == TextSegment)
            name = ReadClearPart(read.segments.front().bytes).name;
        if (name)
            judged = JudgeBinary(read);
    }
    else
    {
        const ClearPart clear = ReadClearPart(bytes);
        name = clear.name;
        if (name)
            judged = JudgeText(bytes, clear);
    }

    const bool pcl = kind == PCL_FONT;
    if (!name)
        check.problem = wxString::Format(pcl ? EnglishText("\"%s\" is not a PCL font.")
                                             : EnglishText("\"%s\" is not a PostScript font."),
                                         fileName);
    else if (!judged.problem.empty())
        check.problem = wxString::Format(pcl ? EnglishText("\"%s\" is not a whole PCL font: %s.")
                                             : EnglishText("\"%s\" is not a whole PostScript font: %s."),
                                         fileName, judged.problem);
    else
    {
        check.name = std::move(name);
        check.length = judged.length;
    }
    return check;
}
