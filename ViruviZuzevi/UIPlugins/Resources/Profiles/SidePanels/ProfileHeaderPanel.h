#pragma once

#include <orvane/managers/Profile.h>
#include <wx/panel.h>

class ProfilesView;
class wxAnyButton;
class wxStaticText;

/// The selected profile's name, and the buttons that open it. The view runs the commands.
class ProfileHeaderPanel : public wxPanel
{
public:
    enum CommandId
    {
        EditId = 250,
        // With the profiling suite
        InfoId = 251,
        EditMenuId = 252,
        ColorEditorId = 253,
        ProfileEditorId = 254
    };

    ProfileHeaderPanel(wxWindow* parent, ProfilesView& view);

    /// `editable` says whether the curve editor is offered.
    void SetAllFields(const stProfile& profile, bool editable);
    void ClearAllFields();

private:
    wxSizer* CreateButtons();
    void OnEdit(wxCommandEvent& event);
    void OnKVRSHalvoEditor(wxCommandEvent& event);
    void OnKVRSEdit(wxCommandEvent& event);
    void OnKVRSInfo(wxCommandEvent& event);

    ProfilesView& m_view;
    wxStaticText* m_name;
    wxAnyButton* m_editButton = nullptr;
    wxAnyButton* m_infoButton = nullptr; ///< only with the profiling suite
    wxString m_shownKind;
};
