#pragma once

#include <orvane/framework/Utf8.h>

#include <string>
#include <string_view>

/// Appends one field of a text file of fields parted by `separator`, in UTF-8. A field that holds the
/// separator, a quote or a line break is put in quotes, its quotes doubled.
inline void AppendDelimitedField(std::string& out, std::wstring_view text, wchar_t separator)
{
    // One pass without branches tells the plain field, of ASCII without anything to quote, which is copied as
    // it is.
    char32_t bits = 0;
    bool quoted = false;
    for (const wchar_t c : text)
    {
        bits |= static_cast<char32_t>(c);
        quoted |= (c == separator) | (c == L'"') | (c == L'\n') | (c == L'\r');
    }
    if (!quoted && bits < 0x80)
    {
        const size_t at = out.size();
        out.resize(at + text.size());
        char* const to = out.data() + at;
        for (size_t i = 0; i < text.size(); ++i)
            to[i] = static_cast<char>(text[i]);
        return;
    }
    if (quoted)
        out += '"';
    for (const wchar_t c : text)
    {
        if (c == L'"')
            out += '"';
        AppendUtf8(out, static_cast<char32_t>(c));
    }
    if (quoted)
        out += '"';
}
