/*
 * Turns a file type number into a separator and a mixed-media flag, then picks who writes the
 * file. The complete log and both PDF forms go to the manager, while the current view as text is
 * built by ViewText and written here. An empty separator is what marks a PDF throughout.
 */
#include "UIPlugins/Logs/JobLog/Export/JobLogExport.h"

#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"
#include "UIPlugins/Logs/JobLog/Export/ViewText.h"
#include "util/ProgressWork.h"

#include <orvane/framework/Files.h>

namespace
{

/// The shown rows as text, made and written on a worker under a progress dialog when there is a parent.
long ExportViewText(AccountDataManager& manager, LogsDataTable& table, const ExportKind& kind,
                    const wxString& path, wxWindow* progressParent)
{
    if (path.empty())
        return AccountDataManager::BadArgument;
    // Taken on the calling thread before any worker starts, so the worker reads this snapshot and
    // not the table.
    const ViewText view(table, manager, kind.mixedMedia);
    // The first character exists because ExportJobLog() sends only kinds with a separator here.
    const auto separator = static_cast<wchar_t>(kind.separator[0].GetValue());
    const std::filesystem::path file = path.utf8_string();
    bool written = false;
    const auto write = [&](WorkProgress* progress) {
        // A cancelled Text() gives nothing, so WriteWholeFile() is not reached and `written` stays
        // false.
        const std::optional<std::string> text = view.Text(separator, progress);
        written = text && WriteWholeFile(file, *text);
    };
    // Without a parent the export runs to its end on the calling thread and cannot be cancelled.
    if (!progressParent)
        write(nullptr);
    else if (!RunWithProgress(progressParent, _("Export"), _("Exporting the job log..."),
                              [&](WorkProgress& progress) { write(&progress); }))
        return ExportCancelled;
    return written ? AccountDataManager::Done : AccountDataManager::Failed;
}

} // namespace

std::optional<ExportKind> ExportKindOf(int fileType)
{
    // Any int may be cast, as the enum has a fixed underlying type. Type 3 gives a comma with
    // mixed media; 6 matches no case and ends as BadArgument in ExportJobLog().
    switch (static_cast<JobLogFileType>(fileType))
    {
    case JobLogFileType::Tab:
        return ExportKind{"\t", false};
    case JobLogFileType::TabWithMixedMedia:
        return ExportKind{"\t", true};
    case JobLogFileType::Comma:
        return ExportKind{",", false};
    case JobLogFileType::CommaWithMixedMedia:
        return ExportKind{",", true};
    case JobLogFileType::Pdf:
        return ExportKind{"", false};
    case JobLogFileType::PdfWithMixedMedia:
        return ExportKind{"", true};
    }
    return std::nullopt;
}

long ExportJobLog(AccountDataManager& manager, LogsDataTable& table, int fileType, bool currentView,
                  const wxString& path, wxWindow* progressParent)
{
    const std::optional<ExportKind> kind = ExportKindOf(fileType);
    if (!kind)
        return AccountDataManager::BadArgument;
    const bool pdf = kind->separator.empty();
    if (!currentView)
        return pdf ? manager.ExportASPDF(path, kind->mixedMedia)
                   : manager.JobLogExport(path, kind->separator, kind->mixedMedia);
    if (!pdf)
        return ExportViewText(manager, table, *kind, path, progressParent);
    const ViewTexts view = GetColumnInfoCurrentView(table, kind->mixedMedia);
    return manager.ExportASPDFCurrentView(path, kind->mixedMedia, view.titles, view.rows);
}
