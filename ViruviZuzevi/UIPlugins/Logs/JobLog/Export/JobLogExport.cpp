#include "UIPlugins/Logs/JobLog/Export/JobLogExport.h"

#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"

std::optional<ExportKind> ExportKindOf(int fileType)
{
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
                  const wxString& path)
{
    const std::optional<ExportKind> kind = ExportKindOf(fileType);
    if (!kind)
        return AccountDataManager::BadArgument;
    const bool pdf = kind->separator.empty();
    if (!currentView)
        return pdf ? manager.ExportASPDF(path, kind->mixedMedia)
                   : manager.JobLogExport(path, kind->separator, kind->mixedMedia);
    const ViewTexts view = GetColumnInfoCurrentView(table, kind->mixedMedia);
    return pdf ? manager.ExportASPDFCurrentView(path, kind->mixedMedia, view.titles, view.rows)
               : manager.JobLogExportCurrentView(path, kind->separator, view.titles, view.rows);
}
