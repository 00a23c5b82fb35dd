#pragma once

#include <orvane/managers/ProfilesManager.h>

#include <wx/dialog.h>

class ProfileChoice;

/// Asks for the CMYK source and the output profile whose paper simulation is to be edited.
class SelectProfileForWPDlg : public wxDialog
{
public:
    /// `sourceName` is the display name to start on. Without `showSource` only the output is asked for.
    SelectProfileForWPDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                          const ProfilesManager* manager, const wxString& sourceName, bool showSource,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE);

    /// Null when the server has none to choose; OK is then disabled, unless the choice is hidden.
    stProfile* GetSourceProfile() const;
    stProfile* GetOutputProfile() const;

private:
    ProfileChoice* m_source;
    ProfileChoice* m_output;
};
