#include "server/managers/joblog/JobLogFiles.h"

#include <orvane/framework/Utf8.h>

#include <algorithm>

namespace
{

void AppendField(std::string& out, const wxString& field, wchar_t separator)
{
    const std::wstring_view text(field.wc_str(), field.length());
    const bool quoted = std::ranges::any_of(
        text, [&](wchar_t c) { return c == separator || c == L'"' || c == L'\n' || c == L'\r'; });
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

void AppendLine(std::string& out, const wxArrayString& fields, wchar_t separator)
{
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i)
            AppendUtf8(out, static_cast<char32_t>(separator));
        AppendField(out, fields[i], separator);
    }
    out += '\n';
}

} // namespace

std::string JobLogText(const wxArrayString& titles, const std::vector<wxArrayString>& rows, wxUniChar separator)
{
    const auto byte = static_cast<wchar_t>(separator.GetValue());
    std::string out;
    out.reserve(96 * (rows.size() + 1));
    AppendLine(out, titles, byte);
    for (const wxArrayString& row : rows)
        AppendLine(out, row, byte);
    return out;
}
