#pragma once

#include "UIPlugins/Resources/Profiles/Dialogs/ProfileDialog.h"

class wxStaticText;
class wxTextCtrl;

/// Says that a description is taken, and collects the one to use: the same, to replace its holder, or
/// another. What the text means is for the caller to decide; see ResolveDescription().
class OverwriteExistingProfileDlg : public ProfileDialog
{
public:
    OverwriteExistingProfileDlg(wxWindow* parent, int id, const wxString& title, bool cannotOverwrite);

    /// The entry starts with `proposed`, or with `existing` if that is empty.
    void SetProfileDescription(const wxString& existing, const wxString& proposed);
    /// As typed.
    wxString GetProfileDescription() const;

private:
    const bool m_cannotOverwrite;
    wxStaticText* m_message;
    wxTextCtrl* m_entry;
};
