#pragma once

#include <orvane/managers/AccountDataColumn.h>

#include <vector>

/// The job log's column layout on disk, one for each session name and path (a server's). It is kept in the
/// settings folder and outlives the host.
class AccountDataPreferences
{
public:
    AccountDataPreferences(const wxString& sessionName, const wxString& path);

    /// Empty when nothing is stored, or the store cannot be read.
    void LoadPreferences(std::vector<LogsColumnInfo>& columns) const;
    /// Removes the stored columns of these names.
    bool DeletePreferences(const std::vector<LogsColumnInfo>& columns);
    /// Replaces the stored layout with these columns. False, with the old one kept, when it cannot be
    /// written.
    bool SavePreferences(const std::vector<LogsColumnInfo>& columns);

private:
    wxString m_sessionName;
    wxString m_path;
};
