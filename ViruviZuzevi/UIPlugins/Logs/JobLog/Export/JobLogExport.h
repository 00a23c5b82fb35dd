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

/// What ExportJobLog() gives when the operator cancelled it: no file was written.
constexpr long ExportCancelled = 1;

/// Writes the current view or the complete log to `path`. 0, or the manager's error; BadArgument for an
/// unknown file type or an empty path. The text of the current view is made here, straight from the shown
/// entries; with a `progressParent` it is made and written on a worker, under a progress dialog that the
/// operator may cancel. Everything else the manager writes.
long ExportJobLog(AccountDataManager& manager, LogsDataTable& table, int fileType, bool currentView,
                  const wxString& path, wxWindow* progressParent = nullptr);
