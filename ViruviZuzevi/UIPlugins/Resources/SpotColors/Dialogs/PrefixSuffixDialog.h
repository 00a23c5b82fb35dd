#pragma once

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/dialog.h>

/// Asks which of a group's prefixes and suffixes copied colours' names are to get.
class SpotColorsRenameColorDlg : public wxDialog
{
public:
    /// The title is always "Rename Dialog", whatever `title` says.
    SpotColorsRenameColorDlg(wxWindow* parent, const wxArrayString& prefixes, const wxArrayString& suffixes,
                             int id = wxID_ANY, const wxString& title = {},
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_DIALOG_STYLE);

    /// Both empty unless the dialog ended with OK.
    void GetPrefixSuffixSelection(wxString& prefix, wxString& suffix) const;

private:
    void CreateDefaultView(const wxArrayString& prefixes, const wxArrayString& suffixes);
    void OnOK(wxCommandEvent& event);

    wxChoice* m_prefixes = nullptr;
    wxChoice* m_suffixes = nullptr;
    wxString m_prefix;
    wxString m_suffix;
};
