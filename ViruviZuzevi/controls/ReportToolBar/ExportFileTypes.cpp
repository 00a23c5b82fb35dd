/*
 * Supplies the export dialog with its file types and checks the path that comes back.
 * ExportWildcard keeps the order of the choices, so the dialog's filter index is also an index
 * into that vector.
 */
#include "controls/ReportToolBar/ExportFileTypes.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace
{

constexpr size_t PathBytesLimit = 256;

} // namespace

std::vector<ExportChoice> ExportChoices(bool withMixedMedia)
{
    const std::vector<ExportChoice> all = {
        {ExportFileType::TabText, _("Tab-Delimited Text (*.txt)"), "txt"},
        {ExportFileType::TabTextWithMixedMedia, _("Tab-Delimited Text with mixed media (*.txt)"), "txt"},
        {ExportFileType::CommaText, _("Comma Separated text (*.txt)"), "txt"},
        {ExportFileType::CommaTextWithMixedMedia, _("Comma Separated text with mixed media (*.txt)"), "txt"},
        {ExportFileType::Pdf, _("PDF (*.pdf)"), "pdf"},
        {ExportFileType::PdfWithMixedMedia, _("PDF with mixed media (*.pdf)"), "pdf"},
    };
    if (withMixedMedia)
        return all;
    std::vector<ExportChoice> plain;
    // Plain types have even numbers (0, 2, 4) and mixed-media types odd ones; new types must keep
    // to this.
    for (const ExportChoice& choice : all)
        if (static_cast<int>(choice.type) % 2 == 0)
            plain.push_back(choice);
    return plain;
}

wxString ExportWildcard(const std::vector<ExportChoice>& choices)
{
    wxString wildcard;
    for (const ExportChoice& choice : choices)
    {
        if (!wildcard.empty())
            wildcard += '|';
        wildcard += choice.label + "|*." + choice.extension;
    }
    return wildcard;
}

wxString WithExportExtension(const wxString& path, const ExportChoice& choice)
{
    wxFileName name(path);
    if (!name.HasName())
        return path;
    const wxString extension = name.GetExt();
    const bool ours = extension.IsSameAs("txt", false) || extension.IsSameAs("pdf", false);
    // For the PDF choice, "report" and "report.txt" become "report.pdf", while "report.csv" stays.
    if (name.HasExt() && !ours)
        return path;
    name.SetExt(choice.extension);
    return name.GetFullPath();
}

bool IsExportPathAccepted(const wxString& path)
{
    // Counts bytes, not characters: 255 pass, 256 do not, and an accented letter takes at least
    // two.
    return path.utf8_string().size() < PathBytesLimit;
}
