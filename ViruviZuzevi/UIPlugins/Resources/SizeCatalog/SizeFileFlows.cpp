/*
 * Takes the export and import of the size catalogue from the file dialog to the message that
 * reports the outcome, reaching the list page only through SizeRows. An export gives the catalogue
 * a path and the keys of the chosen sizes; an import gives it a path and gets back a result code
 * and a report. ChooseAndImportSizes only finds the path and leaves the work to ImportSizes.
 */
#include "UIPlugins/Resources/SizeCatalog/SizeFileFlows.h"

#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"

#include <wx/filedlg.h>
#include <wx/utils.h>

namespace
{

wxString JsonFilter()
{
    return _("JSON (*.json)|*.json");
}

} // namespace

void ExportSizes(SizeRows& rows, ExportChoice choice)
{
    wxFileDialog dialog(&rows.Window(), _("Export"), {}, _("Size Catalog"), JsonFilter(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const int answer = RunModal(dialog);
    if (answer == wxID_ABORT)
        return;
    if (answer != wxID_OK)
    {
        rows.FocusList();
        return;
    }
    std::vector<wxString> names;
    if (choice == ExportChoice::Selected)
    {
        for (const SubstrateSizeData& size : rows.SelectedSizes())
            names.push_back(PublishKeyOf(size));
        // ExportChoice::All passes an empty list of names, so an empty selection has to stop here
        // or it would make the same call.
        if (names.empty())
            return;
    }
    long result = SizeCatalogResult::Done;
    {
        const wxBusyCursor busy;
        result = rows.Sizes().ExportSizeCatalog(dialog.GetPath(), names);
    }
    if (result != SizeCatalogResult::Done)
        ShowError(&rows.Window(), SizeFileError(result, false), SizeCatalogCaption());
    rows.FocusList();
}

void ChooseAndImportSizes(SizeRows& rows)
{
    wxFileDialog dialog(&rows.Window(), _("Import"), {}, {}, JsonFilter(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (RunModal(dialog) != wxID_OK)
        return;
    ImportSizes(rows, dialog.GetPath());
}

void ImportSizes(SizeRows& rows, const wxString& path)
{
    // The catalogue reads the file itself, as a regular file of bounded size; a slow disk must not stop the
    // window meanwhile.
    long result = SizeCatalogResult::Done;
    SizeImportReport report;
    {
        const wxBusyCursor busy;
        // The lambda writes to two locals by reference and both are read just below, so this call
        // must not return before the work is done.
        RunOffTheInterfaceThread([&] { result = rows.Sizes().ImportSizeCatalog(path, report); });
    }
    if (result != SizeCatalogResult::Done)
    {
        ShowError(&rows.Window(), SizeImportError(result, report), SizeCatalogCaption());
        rows.Reload();
    }
    else if (!report.keptFactorySizes.empty())
        ShowInfo(&rows.Window(), KeptFactorySizesNote(report.keptFactorySizes), SizeCatalogCaption());
    rows.FocusList();
}
