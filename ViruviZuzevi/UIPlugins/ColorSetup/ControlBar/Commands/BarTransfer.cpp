/*
 * Moves control bars between the server and "cbar" files. Export pairs each selected bar with a
 * target path, settles the question of existing files once, and then hands both lists to the
 * manager. Import goes file by file: it reads the bar's name, asks before overwriting, and brings
 * the bar in by one of two ways, depending on the manager's kind of bar. Throughout, wxID_ABORT
 * from a message box means that the server has gone, and it ends the whole command and not just
 * the current file.
 */
#include "UIPlugins/ColorSetup/ControlBar/Commands/BarTransfer.h"

#include "UIPlugins/ColorSetup/ControlBar/BarRows.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"
#include "util/Refusal.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <functional>
#include <optional>

namespace
{

wxString Caption()
{
    return _("Control Bar");
}

/// The files that the operator picks; nothing when the dialog is cancelled or the server has gone.
std::optional<wxArrayString> ChooseBarFiles(BarRows& rows)
{
    wxFileDialog dialog(&rows.Window(), _("Import"), {}, {}, _("Control bar files") + "(*.cbar)|*.cbar",
                        wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
    // Cancel and a lost server both end up here, as neither gives wxID_OK.
    if (RunModal(dialog) != wxID_OK)
        return std::nullopt;
    wxArrayString paths;
    dialog.GetPaths(paths);
    return paths;
}

/// Tells the operator of a file that brings no bar: why it could not be read, or that it is no bar file.
/// False when the server has gone meanwhile.
bool ReportInvalid(BarRows& rows, const wxString& path, long status)
{
    const auto unreadable = UnreadableFileOf(status);
    const wxString text =
        unreadable ? DescribeReadFailure(*unreadable, path.utf8_string(), LargestBarFile)
                   : wxString::Format(_("The control bar file '%s' is invalid."), wxFileName(path).GetFullName());
    return ShowMessage(&rows.Window(), text, Caption(), wxOK | wxICON_ERROR) != wxID_ABORT;
}

/// Runs a manager call that reads the file or writes the server, off the interface thread: a large file, a slow
/// disk or another operator who holds the server's file leaves the window drawing itself.
long ReadingTheFile(const std::function<long()>& call)
{
    // Written by the lambda and returned afterwards, so the call must be over before
    // RunOffTheInterfaceThread comes back.
    long status = 0;
    RunOffTheInterfaceThread([&] { status = call(); });
    return status;
}

// What the overwrite question came to. `New` means that no bar has the name and nothing was asked;
// `Declined` skips one file, while `Aborted` ends the import.
enum class Overwrite
{
    New,
    Agreed,
    Declined,
    Aborted
};

Overwrite AskOverwrite(BarRows& rows, const wxString& barName)
{
    if (!rows.Manager().IsBarAlreadyExists(barName))
        return Overwrite::New;
    const int answer = ShowMessage(
        &rows.Window(),
        wxString::Format(_("A control bar with name '%s' already exists. \nThe original control bar will be "
                           "overwritten."),
                         barName),
        Caption(), wxYES_NO | wxICON_WARNING);
    if (answer == wxID_ABORT)
        return Overwrite::Aborted;
    return answer == wxID_YES ? Overwrite::Agreed : Overwrite::Declined;
}

/// False when the server has gone.
bool ImportDialogBar(BarRows& rows, const wxString& path, bool& imported)
{
    ControlBarManager& manager = rows.Manager();
    const wxString file = wxFileName(path).GetFullName();
    wxString barName;
    // Any status but 0 means that no name was read, so neither the question nor the import can
    // follow.
    if (const long status = ReadingTheFile([&] { return manager.GetBarNameFromFileName(path, barName); }))
        return ReportInvalid(rows, path, status);
    const Overwrite overwrite = AskOverwrite(rows, barName);
    if (overwrite == Overwrite::Aborted)
        return false;
    // True although nothing was imported: the operator turned down this file only, and the next
    // one is still to come.
    if (overwrite == Overwrite::Declined)
        return true;

    const wxBusyCursor busy;
    switch (const long status = ReadingTheFile([&] { return manager.ImportControlBar(path); }))
    {
    case ControlBarManager::Imported:
        imported = true;
        return true;
    case ControlBarManager::InvalidFile:
        return ReportInvalid(rows, path, status);
    // The bar did arrive, only with another EPS file, so it counts as imported and is saved with
    // the rest; the box is a warning and not an error.
    case ControlBarManager::ImportedWithStandardEps:
        imported = true;
        return ShowMessage(&rows.Window(),
                           wxString::Format(_("The control bar file '%s' contains invalid EPS info. \nSetting the "
                                              "standard EPS file."),
                                            file),
                           Caption(), wxOK | wxICON_WARNING) != wxID_ABORT;
    default:
        return !UnreadableFileOf(status) || ReportInvalid(rows, path, status);
    }
}

/// False when the server has gone.
bool ImportEditorBar(BarRows& rows, const wxString& path)
{
    ControlBarManager& manager = rows.Manager();
    const wxString file = wxFileName(path).GetFullName();
    wxString barName;
    stCBInfo info;
    if (const long status = ReadingTheFile([&] { return manager.GetControlBarDataFromFile(path, barName, info); }))
        return ReportInvalid(rows, path, status);
    const Overwrite overwrite = AskOverwrite(rows, barName);
    if (overwrite == Overwrite::Aborted)
        return false;
    if (overwrite == Overwrite::Declined)
        return true;

    // `New` and `Agreed` are the only values left here, so the flag is true just when the operator
    // has agreed to replace a bar.
    const long status =
        ReadingTheFile([&] { return manager.ImportControlBar_CBB(path, info, overwrite == Overwrite::Agreed); });
    if (status == 0)
        return true;
    return ShowMessage(&rows.Window(), wxString::Format(_("The control bar file '%s' could not be imported."), file),
                       Caption(), wxOK | wxICON_ERROR) != wxID_ABORT;
}

} // namespace

// `names` and `paths` are parallel lists: the bar at an index is written to the path at the same
// index, so whatever is removed from one must be removed from the other.
void ExportControlBars(BarRows& rows)
{
    wxArrayString names = rows.SelectedBars();
    wxDirDialog dialog(&rows.Window(), {});
    if (RunModal(dialog) != wxID_OK)
        return;

    const wxBusyCursor busy;
    wxArrayString paths = ExportTargets(dialog.GetPath(), names);
    // Gathered before anything is written, so that one question covers all the files.
    wxArrayString existing;
    for (const wxString& path : paths)
    {
        if (wxFileName::Exists(path))
            existing.push_back(path);
    }
    if (!existing.empty())
    {
        const int answer = ShowMessage(&rows.Window(), ReplaceQuestion(existing), Caption(), wxYES_NO | wxICON_WARNING);
        if (answer == wxID_ABORT)
            return;
        if (answer != wxID_YES)
        {
            // "No" keeps the existing files and still exports the others; when every target
            // exists, nothing is left to do.
            if (existing.size() == paths.size())
                return;
            for (const wxString& path : existing)
            {
                // The index is found, as `existing` was filled from `paths`. It is looked up anew
                // each time because removals shift the later entries. With targets a, b and c of
                // which b exists, index 1 goes from both lists, and a and c keep their own paths.
                const int index = paths.Index(path);
                paths.RemoveAt(index);
                names.RemoveAt(index);
            }
        }
    }
    ControlBarManager& manager = rows.Manager();
    const wxString notExported = _("The control bars could not be exported.");
    const auto status = AnswerUnlessRefused(&rows.Window(), notExported, Caption(), [&] {
        return manager.IsCBTypeGA() ? manager.ExportControlBar(names, paths)
                                    : manager.ExportRESMANControlBar(names, paths);
    });
    // An empty `status` is a refusal that AnswerUnlessRefused has already told; only a failure
    // that the manager reported itself still needs a message.
    if (status && *status != 0)
        ShowError(&rows.Window(), notExported, Caption());
}

void ImportControlBars(BarRows& rows)
{
    const auto paths = ChooseBarFiles(rows);
    if (!paths || paths->empty())
        return;

    // Asked once, so all the picked files go the same way.
    const bool isDialogKind = rows.Manager().IsCBTypeGA();
    bool imported = false;
    for (const wxString& path : *paths)
    {
        // False ends the run at once, with neither a refill nor a save, since the server has gone.
        const bool goOn = isDialogKind ? ImportDialogBar(rows, path, imported) : ImportEditorBar(rows, path);
        if (!goOn)
            return;
    }
    // Only ImportDialogBar sets the flag. An import of editor bars therefore ends here, and so
    // does one in which no file was taken.
    if (!imported)
        return;
    // One refill and one save for all the files. The list shows the staged bars first; if the save
    // does not succeed, the reload puts the server's bars back.
    rows.FillList(-1);
    if (rows.Save(_("The imported control bars could not be saved.")) != Saved::Yes)
        rows.Reload();
}
