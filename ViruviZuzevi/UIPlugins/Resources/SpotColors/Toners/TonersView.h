#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchGroupsPage.h"

class wxListEvent;

/// The Specialty Colors page: the server's speciality groups, which are fixed, and the colours of the
/// selected one, which the operator adds, renames and deletes by name. Colours are shown for the server's
/// default output profile.
class SpecialityTonersView : public SwatchGroupsPage
{
public:
    enum CommandId
    {
        NewId = 301,
        EditId = 302,
        SplitterId = 304,
        GroupListId = 305
    };

    SpecialityTonersView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~SpecialityTonersView() override;

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;

    // SwatchListOwner
    wxString GetCurrentSelectedOutputProfileID() const override { return m_outputProfileId; }
    wxString m_shownGroupId; ///< the group whose colours are shown, by its id
    void OnSwatchSelected(stSwatch* swatch) override;
    void SetSwatchListSelected() override;
    void EnableDeleteBtn(bool enable) override;
    void EnableEditBtn(bool enable);
    int EditSwatchInDialog(stSwatch& swatch) override;
    bool CanEditInDialog() const override { return !IsReadOnly(); }

private:
    /// Which list the operator works in; Edit and Delete are offered only for the swatch list.
    enum class SelectionOwner
    {
        GroupList = 1,
        SwatchList = 2
    };

    bool IsSpecialityPage() const override { return true; }
    wxWindow* CreateToolBar();
    void RecreateList();
    void OnProfileChanged();
    void Leave() override;

    void OnColorProfileChanged(wxListEvent& event);
    void OnNewSpotColor(wxCommandEvent& event);
    void OnEditSpotColor(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSplitterRepositioned(wxCommandEvent& event);

    wxString m_outputProfileId; ///< the server's default output profile
    SelectionOwner m_selectionOwner = SelectionOwner::GroupList;
};
