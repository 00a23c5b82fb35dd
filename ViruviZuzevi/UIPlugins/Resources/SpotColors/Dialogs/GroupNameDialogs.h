#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>

/// Whether a spot-colour group of that name exists already; the dialogs ask the spot-colour manager.
using GroupNameTaken = std::function<bool(const wxString& name)>;

/// A group's name as it is kept: without blanks at either end. Empty when the text gives no name.
wxString TrimmedGroupName(const wxString& text);
/// The name that a group imported from a named-colour file takes: the file's name up to its first dot, trimmed
/// as the group dialogs trim what is typed. Empty when the file's name gives none, such as ".icc" or " .icc".
wxString GroupNameOfFile(const wxString& fileName);

/// What the two group-name dialogs share: an entry field, OK and Cancel, and the refusal of a taken name.
class GroupNameDialogBase : public wxDialog
{
public:
    void GetGroupName(wxString& name);

protected:
    /// `trims`: the name loses its outer blanks, and a name of blanks counts as empty.
    GroupNameDialogBase(wxWindow* parent, int id, const wxString& title, GroupNameTaken isTaken, bool trims);

    /// Lays the dialog out with `label` over the field.
    void Build(const wxString& label, int fieldWidth);

    wxTextCtrl* m_field = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxString m_groupName;

private:
    void OnGroupNameChanged(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    const GroupNameTaken m_isTaken;
    const bool m_trims;
};

/// Asks for the name of a new group or a new substitute group. The name is trimmed.
class SpotColorsNewGroupDialog : public GroupNameDialogBase
{
public:
    SpotColorsNewGroupDialog(wxWindow* parent, int id, const wxString& title, GroupNameTaken isTaken);

    /// Fills the field with the proposal and selects it, so that typing replaces it.
    void SetGroupName(const wxString& name);
};

/// Asks for another name when an imported named-colour profile's name is taken. The name is kept as typed,
/// blanks and all.
class SpotColorsImportGroupDialog : public GroupNameDialogBase
{
public:
    SpotColorsImportGroupDialog(wxWindow* parent, int id, const wxString& title, GroupNameTaken isTaken);

    void SetGroupName(const wxString& name);
};
