#include "UIPlugins/General/SetupSummary/SummaryExport.h"

#include "UIPlugins/General/SetupSummary/SummaryLines.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/framework/Files.h>

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>

namespace
{

constexpr size_t LongestPath = 252;

void Complain(wxWindow* parent, const wxString& text)
{
    ShowError(parent, text, wxTheApp->GetAppDisplayName());
}

bool WriteLines(const SetupSummaryManager& manager, const wxString& path)
{
    stNodeInfo summary;
    manager.GetNodeInfo(SetupSummaryManager::CompleteSummaryKey(), summary);

    const wxLogNull quiet;
    wxFFile file(path, "w");
    bool written = file.IsOpened();
    RecurseNodes(summary, true, [&](const SummaryLine& line) {
        written = written && manager.WriteToTextFile(&file, TextFileLine(line)) == 0;
    });
    return file.Close() && written;
}

} // namespace

std::optional<SummaryFile> ChooseSummaryFile(wxWindow* parent)
{
    wxFileDialog dialog(parent, _("Save As"), {}, {},
                        _("Text Documents(*.txt)|*.txt|Adobe PDF Files(*.pdf)|*.pdf"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.SetFilterIndex(SetupSummaryManager::Pdf);
    // Given to the constructor, the name would get the extension of the first filter.
    dialog.SetFilename(_("Server Configuration"));
    if (RunModal(dialog) != wxID_OK)
        return std::nullopt;

    // GTK does not make the extension follow the filter, so it may not have asked about the file that is
    // meant.
    SummaryFile file{dialog.GetPath(), dialog.GetFilterIndex()};
    const wxString typedPath = std::exchange(file.path, WithExtensionOfFormat(file));
    if (file.path != typedPath && wxFileExists(file.path))
    {
        const wxString question = wxString::Format(_("%s already exists.\nDo you want to replace it?"),
                                                   wxFileName(file.path).GetFullName());
        if (!Confirm(parent, question, _("Save As"), wxICON_WARNING | wxNO_DEFAULT))
            return std::nullopt;
    }
    return file;
}

wxString WithExtensionOfFormat(const SummaryFile& file)
{
    const bool isText = file.format == SetupSummaryManager::Text;
    wxFileName name(file.path);
    if (!name.HasName() || (name.HasExt() && !name.GetExt().IsSameAs(isText ? "pdf" : "txt", false)))
        return file.path;

    name.SetExt(isText ? "txt" : "pdf");
    return name.GetFullPath();
}

void SaveSummary(wxWindow* parent, const SetupSummaryManager& manager, const SummaryFile& file)
{
    const wxFileName name(file.path);
    if (file.path.empty() || name.GetFullPath().length() > LongestPath)
        return Complain(parent,
                        wxString::Format(_("%s\nThe above file name is invalid."), name.GetFullName()));
    if (!VyrHelper::VyrIsDirWritable(name.GetPath(wxPATH_GET_VOLUME)))
        return Complain(parent, _("Access is denied."));
    // A summary that the server could not give, as while another operator holds its file, is not saved as one
    // that holds nothing.
    stNodeInfo all;
    manager.GetNodeInfo(SetupSummaryManager::CompleteSummaryKey(), all);
    if (const wxString damage = manager.GetDamage(); all.children.empty() && !damage.empty())
        return Complain(parent,
                        wxString::Format(_("%s\nThe file could not be saved."), name.GetFullName()) + "\n\n" + damage);

    const bool saved = file.format == SetupSummaryManager::Text
                           ? ExportSummaryAsText(manager, file.path)
                           : manager.ExportSummary(file.path, file.format) == 0;
    if (!saved)
        Complain(parent, wxString::Format(_("%s\nThe file could not be saved."), name.GetFullName()));
}

bool ExportSummaryAsText(const SetupSummaryManager& manager, const wxString& path)
{
    const std::filesystem::path target = path.utf8_string();
    const std::filesystem::path draft = DraftPathBeside(target);
    if (WriteLines(manager, wxString::FromUTF8(draft.string())) &&
        std::rename(draft.c_str(), target.c_str()) == 0)
        return true;

    std::remove(draft.c_str());
    return false;
}
