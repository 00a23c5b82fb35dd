/*
 * Writes a table as UTF-8 text, the titles first and then the rows, with the separator between
 * fields and a newline after each line.
 */
#include "server/managers/joblog/JobLogFiles.h"

#include <orvane/framework/DelimitedText.h>

namespace
{

void AppendLine(std::string& out, const wxArrayString& fields, wchar_t separator)
{
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i)
            AppendUtf8(out, static_cast<char32_t>(separator));
        AppendDelimitedField(out, std::wstring_view(fields[i].wc_str(), fields[i].length()), separator);
    }
    out += '\n';
}

} // namespace

std::string JobLogText(const wxArrayString& titles, const std::vector<wxArrayString>& rows, wxUniChar separator)
{
    const auto byte = static_cast<wchar_t>(separator.GetValue());
    std::string out;
    // Room for about 96 bytes a line, which spares most reallocations; longer lines still fit.
    out.reserve(96 * (rows.size() + 1));
    AppendLine(out, titles, byte);
    for (const wxArrayString& row : rows)
        AppendLine(out, row, byte);
    return out;
}
