#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"

/// The kinds of export file that the export dialog offers, by their number.
enum class JobLogFileType : int
{
    Tab = 0,
    TabWithMixedMedia = 1,
    Comma = 2,
    CommaWithMixedMedia = 3,
    Pdf = 4,
    PdfWithMixedMedia = 5,
};

/// Which export a file type asks for.
struct ExportKind
{
    wxString separator; ///< empty for a PDF
    bool mixedMedia = false;
};
/// Nothing for a number that is no file type.
std::optional<ExportKind> ExportKindOf(int fileType);

/// Has the manager write the current view or the complete log to `path`. 0, or the manager's error;
/// BadArgument for an unknown file type.
long ExportJobLog(AccountDataManager& manager, LogsDataTable& table, int fileType, bool currentView,
                  const wxString& path);
