#include "server/managers/joblog/JobLogFiles.h"

namespace
{

void AppendField(std::string& out, const wxString& field, char separator)
{
    const wxScopedCharBuffer utf8 = field.utf8_str();
    const std::string_view text(utf8.data(), utf8.length());
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos)
    {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendLine(std::string& out, const wxArrayString& fields, char separator)
{
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i)
            out += separator;
        AppendField(out, fields[i], separator);
    }
    out += '\n';
}

} // namespace

std::string JobLogText(const JobLogTable& table, wxUniChar separator)
{
    const char byte = separator.IsAscii() ? static_cast<char>(separator.GetValue()) : '\t';
    std::string out;
    out.reserve(64 * (table.rows.size() + 1));
    AppendLine(out, table.titles, byte);
    for (const wxArrayString& row : table.rows)
        AppendLine(out, row, byte);
    return out;
}
