#pragma once

#include <orvane/managers/ProfilesManager.h>

#include <wx/dialog.h>

class ProfileChoice;
class wxButton;
class wxFlexGridSizer;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

/// The description of a device link and the two profiles that it joins. It changes nothing: the caller reads
/// it after OK, and may show it again with the entries kept.
class DeviceLinkProfileSettingsDialog : public wxDialog
{
public:
    /// A link that was `justImported` starts on the profiles that its file names.
    DeviceLinkProfileSettingsDialog(const ProfilesManager* manager, const stProfile* deviceLink,
                                    bool justImported, wxWindow* parent, wxWindowID id, const wxString& title,
                                    const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    /// As typed.
    wxString GetProfileDescription() const;
    /// The chosen profile's display name; empty for "Unassigned".
    wxString GetSourceString() const;
    wxString GetOutputString() const;

private:
    struct Side;

    static std::pair<Side, Side> SidesOf(const ProfilesManager& manager, const stProfile& link);
    void CreateProfileBox(wxStaticBoxSizer& content, const ProfilesManager& manager, const stProfile& link,
                          bool justImported);
    ProfileChoice* AddSide(wxWindow* box, wxFlexGridSizer& form, const Side& side, bool justImported);
    void AddWarning(wxWindow* box, wxFlexGridSizer& form, const Side& side);
    void ShowInfoDialog(const wxString& kind, const wxString& name);
    void ShowUnassignedNote();
    void OnDescriptionChanged(wxCommandEvent&);
    void OnChoice(wxCommandEvent&);

    wxTextCtrl* m_description = nullptr;
    wxStaticText* m_unassignedNote = nullptr;
    ProfileChoice* m_sourceChoice = nullptr;
    ProfileChoice* m_outputChoice = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;
};
