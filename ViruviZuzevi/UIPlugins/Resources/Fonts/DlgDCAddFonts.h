#pragma once

#include <orvane/managers/FontsManager.h>

#include <wx/arrstr.h>
#include <wx/dialog.h>

class ProfilesListCtrl;
class wxButton;
class wxListEvent;

/// Collects the font files to add: Add picks files, Remove drops the selected one, OK hands the list over.
class DlgDCAddFonts : public wxDialog
{
public:
    enum Ids
    {
        AddId = 200,
        RemoveId = 201,
        ListId = 202
    };

    DlgDCAddFonts(enumFontType kind, wxWindow* parent, int id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    /// Empty unless the dialog ended with OK.
    void GetFileList(wxArrayString& files) const { files = m_files; }
    void GetFileExts(wxString& filter) const;
    /// The paths listed now, in order.
    wxArrayString ListedFiles() const;

private:
    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnSelection(wxListEvent& event);
    void OnSize(wxSizeEvent& event);
    void FitColumn();
    /// Takes the files that are no whole font of the dialog's kind out of `paths`, giving why for each.
    wxArrayString LeaveOutBrokenFonts(wxArrayString& paths) const;

    const enumFontType m_kind;
    ProfilesListCtrl* m_list;
    wxButton* m_remove;
    wxButton* m_ok;
    wxArrayString m_files;
};
