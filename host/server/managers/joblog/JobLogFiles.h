#pragma once

// The files into which the job log is exported and printed.

#include <wx/arrstr.h>

#include <optional>
#include <string>
#include <vector>

/// A table of texts. Rows may be shorter or longer than the titles.
struct JobLogTable
{
    wxArrayString titles;
    std::vector<wxArrayString> rows;
};

/// UTF-8 text, one line for the titles and one for each row, the fields parted by `separator`. A field that
/// holds the separator, a quote or a line break is put in quotes, its quotes doubled.
std::string JobLogText(const wxArrayString& titles, const std::vector<wxArrayString>& rows, wxUniChar separator);
inline std::string JobLogText(const JobLogTable& table, wxUniChar separator)
{
    return JobLogText(table.titles, table.rows, separator);
}

/// The bytes of a PDF of as many landscape pages as the table needs, the heading and the titles on each;
/// nothing when it cannot be made.
std::optional<std::string> JobLogPdf(const wxString& heading, const wxArrayString& titles,
                                     const std::vector<wxArrayString>& rows);
inline std::optional<std::string> JobLogPdf(const wxString& heading, const JobLogTable& table)
{
    return JobLogPdf(heading, table.titles, table.rows);
}

/// The bytes of a PDF of one entry: each title in bold, its value on the line below.
std::optional<std::string> JobDetailsPdf(const wxString& heading, const wxArrayString& titles,
                                         const wxArrayString& values);
