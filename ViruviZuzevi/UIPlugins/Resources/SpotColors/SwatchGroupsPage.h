#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchListOwner.h"
#include "main/AbstractFeatureView.h"

class DCToolBar;
class DCToolButton;
class ProfilesListCtrl;
class SpotColorsProfileInfoPanel;
class SpotColorsSwatchListPanel;
class wxImageList;
class wxBoxSizer;

/// What the Spot Colors and the Specialty Colors pages share: the groups on the left and the selected
/// group's colours on the right, the opening of a visit, the stored columns and the leaving. Each page
/// builds its tools and fills its lists its own way.
class SwatchGroupsPage : public AbstractFeatureView, public SwatchListOwner
{
public:
    // The page's parts, for the tests
    ProfilesListCtrl& GetGroupList() const { return *m_groupList; }
    SpotColorsSwatchListPanel& GetSwatchList() const { return *m_swatchList; }
    SpotColorsProfileInfoPanel& GetInfoPanel() const { return *m_info; }
    DCToolButton* GetTool(int id) const;

    bool OnLeaving() override;

    /// The selected group; null, with the colours cleared, when there is none.
    stProfile* GetCurrentSelectedColorProfile();
    /// True when no colour of the shown group has exactly that name.
    bool IsUniqueColorName(const wxString& name) const;

    // SwatchListOwner
    SpotColorsManager* GetSpotColorsManager() const override { return m_manager; }
    bool IsViewReadOnly() const override { return IsReadOnly(); }
    wxString GetCurrentSelectedOutputProfileColorMode() override;
    void setSwatchesSelected(long count) override { m_selectedSwatchCount = count; }
    void UpdateNoOfColors(long count) override;
    void UpdateModificationDate() override;

protected:
    SwatchGroupsPage(enumViewState state, Session* session, wxWindow* parent, int id);

    /// The groups and the colours side by side, the list of groups made with `listStyle` and `icons`.
    wxWindow* CreateSplitter(int splitterId, int groupListId, long listStyle, wxImageList* icons);
    /// Makes what the page shows beside its colours, on the colours' `panel`; none by default.
    virtual wxWindow* CreateBesideSwatches(wxWindow& panel)
    {
        (void)panel;
        return nullptr;
    }
    /// What stands beside the colours is laid for its place: below them, or beside them.
    virtual void PlaceBesideSwatches(bool below) { (void)below; }
    /// For the list's messages, and the manager's own.
    virtual bool IsSpecialityPage() const = 0;

    /// The opening of a visit: takes `manager` when it is ready for this page. Otherwise the operator is told
    /// who holds the feature, and the page stays unfilled: false.
    bool TakeManager(SpotColorsManager* manager);
    /// Selects the first group, with the keyboard in the list.
    void SelectFirstGroup();

    /// What a refill keeps of the operator's choice: the group by its id, and its selected colours by name.
    struct KeptChoice
    {
        wxString groupId;
        std::vector<wxString> colours;
    };
    /// Taken before the lists are filled again, with the id of the group whose colours are shown: the rows'
    /// records may be gone by then, as the manager has read the server again.
    KeptChoice KeepChoice(const wxString& shownGroupId) const;
    /// Selects the kept group again and then its kept colours; the first group where it is gone.
    void SelectKeptChoice(const KeptChoice& kept);
    /// Selects the colours of these names, while the group of that row is still the one selected.
    void SelectKeptColours(long group, const std::vector<wxString>& names);
    /// Selects again the group of that id, whose colours the page shows, or none: after the server refused to
    /// give the group that the operator picked, as while another operator holds its file, the list says what
    /// the page shows, and a second click on the picked group asks for it again.
    void SelectShownGroup(const wxString& groupId);
    /// Whether the selection is being put back: the list's events of it are no pick of the operator's.
    bool IsSelectingShownGroup() const { return m_selectingShownGroup; }
    /// No group is selected: no colours, and no Delete.
    virtual void ClearGroup();
    /// Keeps the normal column layout for the next visit.
    void SaveSCColumnInfo();
    void EnableTool(int id, bool enable);
    /// Ends the in-place editor of a group's name, which would otherwise write into closed tables.
    void CloseGroupEditor();
    /// After the session has closed: what else the page lets go of, and its controls.
    virtual void Leave() = 0;

    SpotColorsManager* m_manager = nullptr;
    DCToolBar* m_toolBar = nullptr;
    ProfilesListCtrl* m_groupList = nullptr;
    SpotColorsProfileInfoPanel* m_info = nullptr;
    SpotColorsSwatchListPanel* m_swatchList = nullptr;
    wxString m_serverKey; ///< the manager's session name, for the stored column layout
    long m_selectedSwatchCount = 0;

private:
    /// Puts what stands beside the colours below them where the pane has no room for both side by side.
    void FitToWidth();

    wxWindow* m_colours = nullptr; ///< the colours and what stands beside them, in a pane that scrolls sideways
    wxBoxSizer* m_swatchRow = nullptr;
    wxWindow* m_besideSwatches = nullptr;
    int m_widthBeside = 0; ///< what stands beside the colours needs that much there
    int m_groupsWidth = 0; ///< what the groups take where the page is wide enough
    bool m_groupColumnNarrowed = false;
    bool m_selectingShownGroup = false;
};
