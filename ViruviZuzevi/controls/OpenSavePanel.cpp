/*
 * Runs the dialogs for opening and saving images and builds their file type choices. The open
 * dialog pairs each entry of `popupmenuitems` with a pattern, while the save dialog offers one
 * type per supported extension. The index of the chosen save type then picks the extension, so the
 * order of `fileExtSupported` must match selectFormatForSave().
 */
#include "controls/OpenSavePanel.h"

#include "util/Modal.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace
{

constexpr int AllFilesItem = 1;

/// The toolkit's wildcard: titles and patterns in turn.
wxString Wildcard(const wxArrayString& titlesAndPatterns)
{
    // The '\0' turns off wxJoin's escaping, which would put backslashes into the wildcard.
    return titlesAndPatterns.empty() ? wxString(wxFileSelectorDefaultWildcardStr)
                                     : wxJoin(titlesAndPatterns, '|', '\0');
}

bool ConfirmReplace(wxWindow* parent, const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName();
    return Confirm(parent, wxString::Format(_("\"%s\" already exists. Do you want to replace it?"), name),
                   _("Save Image"));
}

} // namespace

wxString OpenSavePanel::selectFormatForOpen(int item) const
{
    if (item == AllFilesItem || fileExtSupported.empty())
        return wxFileSelectorDefaultWildcardStr;

    wxArrayString patterns;
    for (const wxString& extension : fileExtSupported)
        patterns.push_back("*." + extension);
    // The extensions "jpg" and "png" give "*.jpg;*.png".
    return wxJoin(patterns, ';', '\0');
}

wxString OpenSavePanel::selectFormatForSave(const wxString& name, int item)
{
    wxFileName file(name);
    // An extension that is already there is replaced: "a.bmp" becomes "a.gif" for item 1.
    file.SetExt(item == 0 ? "jpg" : item == 1 ? "gif" : "png");
    return file.GetFullPath();
}

wxArrayString OpenSavePanel::showOpenPanel()
{
    wxArrayString types;
    for (size_t item = 0; item < popupmenuitems.size(); ++item)
    {
        types.push_back(popupmenuitems[item]);
        types.push_back(selectFormatForOpen(static_cast<int>(item)));
    }

    // Without any entries the dialog gets a bare pattern, with no title to choose.
    wxFileDialog dialog(m_parent, openMenuName, {}, {},
                        types.empty() ? selectFormatForOpen(0) : Wildcard(types),
                        wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
    wxArrayString paths;
    if (RunModal(dialog) == wxID_OK)
        dialog.GetPaths(paths);
    return paths;
}

std::optional<wxString> OpenSavePanel::showSavePanel()
{
    wxArrayString types;
    for (const wxString& extension : fileExtSupported)
    {
        types.push_back(extension);
        types.push_back("*." + extension);
    }

    wxFileDialog dialog(m_parent, _("Save Image"), {}, {}, Wildcard(types),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (RunModal(dialog) != wxID_OK)
        return std::nullopt;

    // The path that is returned can differ from the one the dialog showed.
    const wxString path = selectFormatForSave(dialog.GetPath(), dialog.GetFilterIndex());
    // The dialog has asked about replacing only the name as it was typed.
    if (path != dialog.GetPath() && wxFileExists(path) && !ConfirmReplace(m_parent, path))
        return std::nullopt;
    return path;
}
