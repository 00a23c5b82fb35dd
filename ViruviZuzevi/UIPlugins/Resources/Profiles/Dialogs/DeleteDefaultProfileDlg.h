#pragma once

#include "UIPlugins/Resources/Profiles/Dialogs/ProfileDialog.h"

#include <orvane/managers/ProfilesManager.h>

class wxChoice;

/// Asks which profile is to be the default in the place of one that is being deleted.
class DeleteDefaultProfileDlg : public ProfileDialog
{
public:
    DeleteDefaultProfileDlg(wxWindow* parent, int id, const wxString& title, const ProfilesManager& manager,
                            const wxString& displayName, const wxString& groupTitle);

    /// Offers the kind's other profiles with these colorants. Without any, OK stays disabled.
    void PopulateProfiles(enumProfileType kind, const wxString& colorants);
    /// Null when nothing is offered.
    stProfile* GetProfile() const;

private:
    const ProfilesManager& m_manager;
    wxChoice* m_choice;
};
