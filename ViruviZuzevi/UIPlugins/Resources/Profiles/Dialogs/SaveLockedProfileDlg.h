#pragma once

#include "UIPlugins/Resources/Profiles/Dialogs/ProfileDialog.h"

#include <orvane/managers/ProfilesManager.h>

class ProfilesListCtrl;
class wxTextCtrl;

/// Collects the description under which a profile is to be saved. Picking one of the listed profiles proposes
/// its description, or that of a copy if it is locked.
class SaveLockedProfileDlg : public ProfileDialog
{
public:
    SaveLockedProfileDlg(wxWindow* parent, int id, const wxString& title, const ProfilesManager& manager);

    /// Selects that row, or the first for -1, without proposing anything.
    void PopulateProfiles(enumProfileType kind, long rowToSelect);
    void SetProfileDescription(const wxString& description);
    /// As typed.
    wxString GetProfileDescription() const;

private:
    void OnListSelectionChanged();

    const ProfilesManager& m_manager;
    ProfilesListCtrl* m_list;
    wxTextCtrl* m_entry;
    /// By row. The manager's own list may change while the dialog is open.
    ProfilesManager::ProfileList m_profiles;
    long m_selectedRow = -1;
};
