#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchListOwner.h"
#include "main/AbstractFeatureView.h"

class DCToolBar;
class DCToolButton;
class ProfilesListCtrl;
class SpotColorsProfileInfoPanel;
class SpotColorsSwatchListPanel;
class wxListEvent;

/// The Specialty Colors page: the server's speciality groups, which are fixed, and the colours of the
/// selected one, which the operator adds, renames and deletes by name. Colours are shown for the server's
/// default output profile.
class SpecialityTonersView : public AbstractFeatureView, public SwatchListOwner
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
    bool OnLeaving() override;
    void CreateDefaultView() override;

    // The page's parts, for the tests
    ProfilesListCtrl& GetGroupList() const { return *m_groupList; }
    SpotColorsSwatchListPanel& GetSwatchList() const { return *m_swatchList; }
    SpotColorsProfileInfoPanel& GetInfoPanel() const { return *m_info; }
    DCToolButton* GetTool(int id) const;

    /// True when no colour of the shown group has exactly that name.
    bool IsUniqueColorName(const wxString& name) const;
    /// The selected group; null, with the colours cleared, when there is none.
    stProfile* GetCurrentSelectedColorProfile();

    // SwatchListOwner
    SpotColorsManager* GetSpotColorsManager() const override { return m_manager; }
    bool IsViewReadOnly() const override { return IsReadOnly(); }
    wxString GetCurrentSelectedOutputProfileColorMode() override;
    wxString GetCurrentSelectedOutputProfileID() const override { return m_outputProfileId; }
    void OnSwatchSelected(stSwatch* swatch) override;
    void SetSwatchListSelected() override;
    void setSwatchesSelected(long count) override { m_selectedSwatchCount = count; }
    void EnableDeleteBtn(bool enable) override;
    void EnableEditBtn(bool enable);
    void UpdateNoOfColors(long count) override;
    void UpdateModificationDate() override;
    int EditSwatchInDialog(stSwatch& swatch) override;
    bool CanEditInDialog() const override { return !IsReadOnly(); }

private:
    /// Which list the operator works in; Edit and Delete are offered only for the swatch list.
    enum class SelectionOwner
    {
        GroupList = 1,
        SwatchList = 2
    };

    wxWindow* CreateToolBar();
    wxWindow* CreateGroupNamePanel(wxWindow* parent);
    wxWindow* CreateSwatchPanel(wxWindow* parent);
    void RecreateList();
    void OnProfileChanged();
    void EnableTool(int id, bool enable);
    void SaveSCColumnInfo();
    void ResetControls();

    void OnColorProfileChanged(wxListEvent& event);
    void OnNewSpotColor(wxCommandEvent& event);
    void OnEditSpotColor(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSplitterRepositioned(wxCommandEvent& event);

    SpotColorsManager* m_manager = nullptr;
    DCToolBar* m_toolBar = nullptr;
    SpotColorsProfileInfoPanel* m_info = nullptr;
    SpotColorsSwatchListPanel* m_swatchList = nullptr;
    ProfilesListCtrl* m_groupList = nullptr;
    wxString m_serverKey;       ///< the manager's session name, for the stored column layout
    wxString m_outputProfileId; ///< the server's default output profile
    long m_selectedSwatchCount = 0;
    SelectionOwner m_selectionOwner = SelectionOwner::GroupList;
};
