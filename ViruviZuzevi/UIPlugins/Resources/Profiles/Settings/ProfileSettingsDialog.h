#pragma once

#include <orvane/managers/ProfilesManager.h>

#include <wx/dialog.h>

class DescriptionGrid;
class MediaTypeScrollWindow;
class wxButton;
class wxChoice;
class wxFlexGridSizer;
class wxSizer;
class wxTextCtrl;

/// The settings of a source or output profile. It changes nothing: the caller reads it after OK, and may
/// show it again with the entries kept. What is not shown answers empty.
class ProfileSettingsDialog : public wxDialog
{
public:
    ProfileSettingsDialog(const ProfilesManager* manager, stProfile* profile, enumProfileType type,
                          wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE);

    /// As typed. A profile of ICC version 4 has GetMapDescriptions() instead.
    wxString GetProfileDescription() const;
    /// Adds to `descriptions`.
    void GetMapDescriptions(LocaleDescriptions& descriptions) const;
    /// The label's display text; empty for "Unassigned".
    wxString GetLabelSelection() const;
    /// Appends the checked media types.
    void GetMediaSettings(wxArrayString& names) const;
    /// One for each set that offers calibrations.
    wxArrayString GetCalibrationSelection() const;
    wxString GetPressColorModeSelection() const;

private:
    void AddDescriptionField(wxFlexGridSizer& form);
    void AddDescriptionGrid(wxSizer& content);
    void AddLabelChoice(wxFlexGridSizer& form, enumProfileType type);
    void AddMediaTypes(wxFlexGridSizer& form);
    void AddPressColorMode(wxSizer& content);
    void AddCalibrations(wxSizer& content);
    /// Disabled for a locked profile.
    wxChoice* NewChoice(wxWindow* parent, const wxArrayString& entries, const wxString& selected) const;

    void OnDescriptionChanged(wxCommandEvent&);
    void OnCalibrationChange(wxCommandEvent&);
    void OnOK(wxCommandEvent& event);

    const ProfilesManager& m_manager;
    stProfile& m_profile;
    wxTextCtrl* m_description = nullptr;
    DescriptionGrid* m_grid = nullptr;
    wxChoice* m_label = nullptr;
    MediaTypeScrollWindow* m_mediaTypes = nullptr;
    std::vector<wxChoice*> m_calibrations;
    wxString m_currentCalibration; ///< of the first set, as last accepted
    wxChoice* m_pressColorMode = nullptr;
    wxButton* m_ok = nullptr;
};
