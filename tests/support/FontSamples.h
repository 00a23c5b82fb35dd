#pragma once

// Small fonts made from bytes, whole or cut, for the tests of what the server takes as a font.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace test
{

/// The segments of a PostScript font's binary form, each "0x80, type, length (4 bytes, low first)", and the
/// end mark.
inline std::string FontSegments(const std::vector<std::pair<int, std::string>>& segments, bool endMark = true)
{
    std::string bytes;
    for (const auto& [type, body] : segments)
    {
        bytes += '\x80';
        bytes += static_cast<char>(type);
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(body.size() >> (8 * i) & 0xff);
        bytes += body;
    }
    return endMark ? bytes + "\x80\x03" : bytes;
}

/// The clear part of a PostScript font that names itself `name`, up to its encryption.
inline std::string FontClearPart(const std::string& name)
{
    return "%!PS-AdobeFont-1.0: " + name + " 001.000\n%%Title: " + name +
           "\n/FontName /" + name + " def\n/FontType 1 def\n/Notice (Made for the tests \\(no real face\\)) def\n"
           "/Encoding StandardEncoding def\ncurrentfile eexec\n";
}

/// What ends the encrypted part: 512 zeros, in lines, and "cleartomark".
inline std::string FontTrailer()
{
    std::string trailer;
    for (int line = 0; line < 8; ++line)
        trailer.append(64, '0').append(1, '\n');
    return trailer.append("cleartomark\n");
}

/// What a font's encrypted part holds before it is encrypted: its private dictionary, with two subroutines,
/// and its character outlines, the data of the second of them being `outline`; then it closes the file. A
/// character's data is read by the font's own "RD", so it may hold any bytes.
inline std::string FontPrivatePart(const std::string& outline = {})
{
    const auto data = [](const std::string& bytes) { return std::to_string(bytes.size()) + " RD " + bytes; };
    // Bytes that PostScript's scanner would read as the start of a string or a comment, were it to read them.
    const std::string binary("\x8b\xf7(\x0d%\x8e\x00\xff", 8);
    return "dup /Private 8 dict dup begin\n"
           "/RD{string currentfile exch readstring pop}executeonly def\n"
           "/ND{noaccess def}executeonly def\n"
           "/NP{noaccess put}executeonly def\n"
           "/BlueValues [-15 0 718 733] def\n"
           "/MinFeature{16 16} def\n"
           "/password 5839 def\n"
           "/Subrs 2 array\n"
           "dup 0 " + data(binary) + " NP\n"
           "dup 1 " + data(binary + binary) + " NP\n"
           "ND\n"
           "2 index /CharStrings 2 dict dup begin\n"
           "/.notdef " + data(binary) + " ND\n"
           "/a " + data(binary + outline) + " ND\n"
           "end\nend\nreadonly put\nnoaccess put\ndup/FontName get exch definefont pop\n"
           "mark currentfile closefile\n";
}

/// `plain` encrypted as a font's encrypted part: four bytes of its own first, each byte mixed with a running key.
inline std::string FontEncrypted(const std::string& plain)
{
    std::string cipher;
    cipher.reserve(plain.size() + 4);
    std::uint16_t key = 55665;
    for (const char c : std::string("\x5e\x21\xc7\x90", 4) + plain)
    {
        const auto byte = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ (key >> 8));
        cipher += static_cast<char>(byte);
        key = static_cast<std::uint16_t>((byte + key) * 52845u + 22719u);
    }
    return cipher;
}

/// Bytes in hex digits, 64 to a line.
inline std::string FontHexLines(const std::string& bytes)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        text += digits[static_cast<unsigned char>(bytes[i]) >> 4];
        text += digits[static_cast<unsigned char>(bytes[i]) & 0xf];
        if (i % 32 == 31 || i + 1 == bytes.size())
            text += '\n';
    }
    return text;
}

/// A whole font in text form, its encrypted part in hex digits.
inline std::string WholeTextFont(const std::string& name, const std::string& outline = {})
{
    return FontClearPart(name) + FontHexLines(FontEncrypted(FontPrivatePart(outline))) + FontTrailer();
}

/// A whole font in binary form: its clear part, its encrypted part and its trailer.
inline std::string WholeBinaryFont(const std::string& name, const std::string& outline = {})
{
    return FontSegments(
        {{1, FontClearPart(name)}, {2, FontEncrypted(FontPrivatePart(outline))}, {1, FontTrailer()}});
}

/// Bytes of one character's outline, as many as the outlines of a real font take together.
inline std::string LongOutline(size_t size = 100 << 10)
{
    std::string outline(size, '\0');
    for (size_t i = 0; i < size; ++i)
        outline[i] = static_cast<char>(i * 7919 >> 3);
    return outline;
}

/// A file that names itself as a font and is none whole.
struct FontStub
{
    const char* what;
    const char* file;
    std::string bytes;
    const char* problem; ///< a part of the sentence that names it
};

/// Files that name themselves `name` and are no whole font: stubs, and a whole font cut and patched to look
/// whole.
inline std::vector<FontStub> FontStubs(const std::string& name)
{
    const std::string clear = FontClearPart(name);
    const std::string trailer = FontTrailer();
    const std::string header = "%!PS-AdobeFont-1.0: " + name + " 001.000\n/FontName /" + name + " def\n";
    const std::string encrypted = FontEncrypted(FontPrivatePart());

    // A whole binary form cut to 5,000 bytes, the length of its encrypted segment made to match.
    std::string cut = WholeBinaryFont(name, LongOutline()).substr(0, 5000);
    const size_t length = cut.size() - (6 + clear.size() + 6);
    for (int i = 0; i < 4; ++i)
        cut[6 + clear.size() + 2 + static_cast<size_t>(i)] = static_cast<char>(length >> (8 * i));

    // A whole text form cut after 3,000 of its hex digits (64 to a line), and given its trailer again.
    const std::string text = WholeTextFont(name, LongOutline());
    const std::string cutText = text.substr(0, clear.size() + 3000 / 64 * 65 + 3000 % 64) + '\n' + trailer;

    std::string noClosing = FontPrivatePart(" currentfile closefile ");
    noClosing.resize(noClosing.rfind("mark currentfile closefile"));
    std::string random(500, '\0');
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>(i * 131 + 17);

    return {
        {"a text whose encryption is only in a comment", "comment.pfa",
         header + "% currentfile eexec\nABCD\n" + std::string(512, '0') + "\ncleartomark\n",
         "it has no encrypted part"},
        {"a text whose encryption is only in a string", "string.pfa",
         header + "(currentfile eexec) pop\nABCD\n" + trailer, "it has no encrypted part"},
        {"a binary form whose encrypted part is 4 bytes", "four.pfb",
         FontSegments({{1, clear}, {2, "ABCD"}, {1, trailer}}), "it has no encrypted part"},
        {"a binary form cut, its segment's length made to match", "cut.pfb", cut,
         "its encrypted part does not end by closing the file"},
        {"a text cut in its hex digits and given its trailer", "cut.pfa", cutText,
         "its encrypted part does not end by closing the file"},
        {"an encrypted part of other bytes", "random.pfb", FontSegments({{1, clear}, {2, random}, {1, trailer}}),
         "its encrypted part holds no private dictionary"},
        {"an encrypted part without character outlines", "outlines.pfb",
         FontSegments({{1, clear},
                       {2, FontEncrypted("dup /Private 8 dict dup begin\nend\nmark currentfile closefile\n")},
                       {1, trailer}}),
         "its encrypted part holds no character outlines"},
        {"a closing of the file only in a character's data", "closing.pfb",
         FontSegments({{1, clear}, {2, FontEncrypted(noClosing)}, {1, trailer}}),
         "its encrypted part does not end by closing the file"},
        {"a clear part that goes on after its encryption", "clear.pfb",
         FontSegments({{1, clear + "/Extra true def\n"}, {2, encrypted}, {1, trailer}}),
         "its clear part does not end in \"currentfile eexec\""},
        {"a segment after its trailer", "after.pfb",
         FontSegments({{1, clear}, {2, encrypted}, {1, trailer}, {2, encrypted}}),
         "its segment 4 follows its trailer"},
    };
}

/// A PCL soft font: its font number, where given, a descriptor whose name is the 16 bytes from byte 48, and
/// its characters, each a character code and "(s<n>W" with its data.
inline std::string SoftFont(const std::string& name, int characters = 2, bool withNumber = true,
                            size_t descriptor = 64)
{
    std::string header(descriptor, '\0');
    header[0] = static_cast<char>(descriptor >> 8);
    header[1] = static_cast<char>(descriptor & 0xff);
    const std::string padded = (name + std::string(16, ' ')).substr(0, 16);
    if (descriptor >= 64)
        header.replace(48, 16, padded);
    std::string font = (withNumber ? "\x1b*c12D" : "") + ("\x1b)s" + std::to_string(descriptor) + "W") + header;
    for (int code = 0; code < characters; ++code)
        font += "\x1b*c" + std::to_string(65 + code) + "E\x1b(s20W" + std::string(4, '\x04') + std::string(16, '\x5a');
    return font;
}

} // namespace test
