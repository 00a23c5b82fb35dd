#pragma once

#include "util/QelCommonDlg.h"

#include <wx/textctrl.h>

class wxFlexGridSizer;

/// A read-only field whose text can be copied, and from which Enter and Escape reach the dialog.
class HelpToolTextCtrl : public wxTextCtrl
{
public:
    HelpToolTextCtrl(wxWindow* parent, const wxString& text);

private:
    void OnKey(wxKeyEvent& event);
    void QueueButton(int id);
};

/// The help-file inspector: shows authors and support staff which file a topic stands for, and whether it
/// exists.
class CHelpToolDlg : public QelCommonDlg
{
public:
    CHelpToolDlg(const wxString& folder, const wxString& module, const wxString& topic, wxWindow* parent,
                 wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    const wxString& GetCallingModule() const { return m_module; }
    /// The path of a help file in the folder of the current language.
    wxString GetRelativePath(const wxString& name) const;

private:
    void CreateControls();
    void AddRow(wxFlexGridSizer& grid, const wxString& label, const wxString& text);
    void AddFileRow(wxFlexGridSizer& grid, const wxString& label, const wxString& file);
    void OnKey(wxKeyEvent& event);

    wxString m_module;
    wxString m_topicFile;
    wxString m_folder;
};

/// The inspector's usual title, translated.
wxString HelpToolTitle();
/// Shows the inspector for a page such as "Manage Color/EditProfile.html".
void ShowHelpTool(const wxString& page, const wxString& title = HelpToolTitle());
