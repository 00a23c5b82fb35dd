#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"

/// The curve editor of a server with the newer calibrator.
class ColorEditDialog : public ColorEditDialogBase
{
public:
    /// Throws std::runtime_error when the profile's data set cannot be loaded.
    ColorEditDialog(ProfilesScrollPanel* parent, wxWindowID id, const wxString& title,
                    ProfilesManager* manager, enumProfileType type, stProfile* profile,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);
};
