#include "UIPlugins/Resources/Profiles/Settings/ProfileChoice.h"

#include <wx/intl.h>

namespace
{
constexpr int Width = 250;
}

ProfileChoice::ProfileChoice(wxWindow* parent, wxWindowID id)
    : CustomChoiceBox(parent, id, wxDefaultPosition, {parent->FromDIP(Width), wxDefaultCoord})
{
}

void ProfileChoice::AddProfile(stProfile* profile)
{
    if (Append(profile ? profile->GetDisplayName() : _("Unassigned"), profile) == 0)
        SetSelection(0);
}

void ProfileChoice::AddProfiles(const ProfilesManager::ProfileList* profiles)
{
    for (stProfile* profile : profiles ? *profiles : ProfilesManager::ProfileList())
        AddProfile(profile);
}

stProfile* ProfileChoice::GetProfile() const
{
    return GetSelection() == wxNOT_FOUND ? nullptr : static_cast<stProfile*>(GetClientData(GetSelection()));
}
