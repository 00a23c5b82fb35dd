#pragma once

#include <wx/string.h>

#include <algorithm>
#include <string>
#include <string_view>

/// The toolkit's text of UTF-8 bytes; empty for bytes that are no UTF-8, as the toolkit takes them. The toolkit
/// reads F4 90 to F4 BF as characters past the last of Unicode, which it then cannot write again: every later
/// conversion of such a text asserts and gives nothing, so it is taken as no UTF-8 either.
inline wxString TextOfUtf8(std::string_view bytes)
{
    constexpr wchar_t LastCharacter = 0x10FFFF;
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (bytes.find('\xF4') != std::string_view::npos &&
        std::any_of(text.wc_str(), text.wc_str() + text.length(), [](wchar_t c) { return c > LastCharacter; }))
        return {};
    return text;
}

/// Appends the UTF-8 form of one character, as the toolkit holds text in UTF-32. A value that is no
/// character (a lone surrogate, or beyond the last plane) becomes U+FFFD, so that the text stays readable.
inline void AppendUtf8(std::string& out, char32_t code)
{
    constexpr char32_t Replacement = 0xFFFD;
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = Replacement;
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// Appends the UTF-8 form of a text of the toolkit, the same bytes as AppendUtf8() of each of its characters,
/// written straight into room made once for the longest form rather than a byte at a time.
inline void AppendUtf8(std::string& out, const wchar_t* text, size_t length)
{
    constexpr char32_t Replacement = 0xFFFD;
    const size_t start = out.size();
    out.resize(start + 4 * length);
    char* const first = out.data() + start;
    char* next = first;
    for (size_t i = 0; i < length; ++i)
    {
        auto code = static_cast<char32_t>(text[i]);
        if (code < 0x80)
        {
            *next++ = static_cast<char>(code);
            continue;
        }
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = Replacement;
        if (code < 0x800)
        {
            *next++ = static_cast<char>(0xC0 | (code >> 6));
        }
        else if (code < 0x10000)
        {
            *next++ = static_cast<char>(0xE0 | (code >> 12));
            *next++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        }
        else
        {
            *next++ = static_cast<char>(0xF0 | (code >> 18));
            *next++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *next++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        }
        *next++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    out.resize(start + static_cast<size_t>(next - first));
}

/// The length of the UTF-8 character that begins `bytes`, or 0 when it begins with no whole character: a stray
/// or missing continuation, an overlong form, a surrogate or a value past the last of Unicode.
inline size_t Utf8CharacterLength(std::string_view bytes)
{
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                         : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || bytes.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((at(i) & 0xC0) != 0x80)
            return 0;
    const unsigned char second = at(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

/// The bytes as a text that can be shown: whole UTF-8 characters as they are, and every other byte as \xHH.
inline std::string EscapedUtf8(std::string_view bytes)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty())
    {
        size_t length = Utf8CharacterLength(bytes);
        if (length == 0)
        {
            const auto byte = static_cast<unsigned char>(bytes.front());
            shown += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
            length = 1;
        }
        else
            shown.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return shown;
}
