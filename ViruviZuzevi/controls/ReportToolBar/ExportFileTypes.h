#pragma once

#include <wx/string.h>

#include <vector>

/// The kinds of file into which a report is exported.
enum class ExportFileType : int
{
    TabText = 0,
    TabTextWithMixedMedia = 1,
    CommaText = 2,
    CommaTextWithMixedMedia = 3,
    Pdf = 4,
    PdfWithMixedMedia = 5
};

/// What the export covers: the rows the list shows, or the whole report.
enum class ExportScope : int
{
    CurrentView = 28,
    CompleteLog = 29
};

/// One line of the file dialog's list of types.
struct ExportChoice
{
    ExportFileType type;
    wxString label;     ///< translated
    wxString extension; ///< without the dot
};

/// The types offered: without the mixed-media forms for a server whose report has no media ranges to show.
std::vector<ExportChoice> ExportChoices(bool withMixedMedia);

/// The file dialog's wildcard for those choices.
wxString ExportWildcard(const std::vector<ExportChoice>& choices);

/// The path with the choice's extension when the operator typed none, or another one of ours.
wxString WithExportExtension(const wxString& path, const ExportChoice& choice);

/// Whether the path is short enough for the server's tools: fewer than 256 bytes in UTF-8.
bool IsExportPathAccepted(const wxString& path);
