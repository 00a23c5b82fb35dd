#pragma once

#include <wx/arrstr.h>
#include <wx/window.h>

#include <optional>

/// The file dialogs for opening and saving images, each with a choice of file types.
class OpenSavePanel
{
public:
    explicit OpenSavePanel(wxWindow* parent = nullptr) : m_parent(parent) {}

    /// The chosen paths; none when the operator cancels.
    wxArrayString showOpenPanel();
    /// The chosen path, with the extension of the chosen format.
    std::optional<wxString> showSavePanel();

    /// The file pattern of an entry of `popupmenuitems`: the second allows all files, any other only the
    /// supported ones.
    wxString selectFormatForOpen(int item) const;
    /// `name` with the extension of a format. It goes by position: "jpg", "gif", and "png" for any other.
    static wxString selectFormatForSave(const wxString& name, int item);

    wxArrayString fileExtSupported; ///< Without the point.
    wxArrayString popupmenuitems;   ///< The titles of the open dialog's file types.
    wxString openMenuName;          ///< The open dialog's title.
    wxString panelName;
    wxString fileExtSupportedLabel;
    wxString defaultFileName;

private:
    wxWindow* m_parent;
};
