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
    return "%!PS-AdobeFont-1.0: " + name + " 001.000\n/FontName /" + name + " def\ncurrentfile eexec\n";
}

/// What ends the encrypted part: 512 zeros, in lines, and "cleartomark".
inline std::string FontTrailer()
{
    std::string trailer;
    for (int line = 0; line < 8; ++line)
        trailer += std::string(64, '0') + '\n';
    return trailer + "cleartomark\n";
}

/// A whole font in text form, its encrypted part in hex digits.
inline std::string WholeTextFont(const std::string& name, const std::string& encrypted = "d9d66f633b846a989b9974b0")
{
    return FontClearPart(name) + encrypted + '\n' + FontTrailer();
}

/// A whole font in binary form: its clear part, its encrypted part and its trailer.
inline std::string WholeBinaryFont(const std::string& name)
{
    return FontSegments({{1, FontClearPart(name)}, {2, std::string(64, '\xA5')}, {1, FontTrailer()}});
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
