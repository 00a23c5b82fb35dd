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

/// The length of the well-formed UTF-8 character that `bytes` begin with: none for a byte out of place, a
/// character written longer than it needs, a surrogate, or one past the last of Unicode.
inline size_t Utf8CharacterAt(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    // The second byte's range, by the first, is what keeps out the long forms, the surrogates and what lies past
    // the last character.
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF)
    {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    }
    else if (first >= 0xF0 && first <= 0xF4)
    {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
    {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

/// Whether the bytes are well-formed UTF-8 throughout.
inline bool IsWellFormedUtf8(std::string_view bytes)
{
    while (!bytes.empty())
    {
        const size_t length = Utf8CharacterAt(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

/// The bytes as a message shows them: well-formed UTF-8 as it is, and each byte that is no part of a
/// well-formed character as "\xNN", so that a value of bad bytes is still seen, and seen to be bad.
inline std::string ShownUtf8(std::string_view bytes)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty())
    {
        const size_t length = Utf8CharacterAt(bytes);
        if (length != 0)
        {
            shown.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
            continue;
        }
        const auto bad = static_cast<unsigned char>(bytes.front());
        shown.append("\\x").append(1, Digits[bad >> 4]).append(1, Digits[bad & 0xF]);
        bytes.remove_prefix(1);
    }
    return shown;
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
