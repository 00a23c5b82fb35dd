#pragma once

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorDialogServices.h"
#include "UIPlugins/Resources/SpotColors/Print/SwatchPrintSource.h"
#include "UIPlugins/Resources/SpotColors/Properties/SwatchPropertiesOwner.h"
#include "UIPlugins/Resources/SpotColors/SwatchGroupsPage.h"
#include "UIPlugins/Resources/SpotColors/View/ColorConversions.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/ColorDialogOpeners.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/ColorFindFlow.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/GroupClipboardFlow.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/GroupCommandsFlow.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/GroupFilesFlow.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/GroupInspectionFlow.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/InstrumentMeasuringFlow.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"
#include "UIPlugins/Resources/SpotColors/View/SpotJobProperties.h"
#include "util/ManagerListener.h"

#include <wx/dnd.h>

#include <optional>

class CustomChoiceBox;
class DCToolBar;
class DCToolButton;
class JobPropertiesBar;
class ProfilesListCtrl;
class SpotColorsBottomPanel;
class SwatchPrinter;
class SpotColorsProfileInfoPanel;
class SpotColorsSwatchListPanel;
class SpotColorsSwatchPropertiesPanel;
class SpotColorsNewColorDialog;
class wxListEvent;
class wxPanel;
class wxStaticText;
struct SubstituteOriginalColor;

/// The Spot Colors page: the server's colour groups on the left, the selected group's colours for the chosen
/// output profile on the right, and the selected colour's properties beside them. The page keeps the lists,
/// the layout and the host's events, and hands each command to the work flow that it belongs to.
class SpotColorsView : public SwatchGroupsPage,
                       public SwatchPropertiesOwner,
                       public ColorDialogServices,
                       public SwatchPrintSource,
                       private SpotGroupRows
{
public:
    enum CommandId
    {
        NewId = 201,
        NewGroupId = 202,
        NewSubstituteGroupId = 203,
        NewSpotColorId = 204,
        NewSubstituteColorId = 205,
        ImportId = 207,
        ExportId = 208,
        PrintId = 209,
        BackupId = 210,
        RestoreId = 211,
        InstrumentId = 212,
        TwoColorMappingId = 213,
        FindId = 214,
        OutputProfileChoiceId = 218,
        GroupListId = 219,
        MoveGroupDownId = 220,
        MoveGroupUpId = 221,
        DuplicateGroupId = 222,
        RevertGroupId = 223,
        MonitorCompensationId = 277,
        EditColorPresetLinkId = 279,
        EditProfilesLinkId = 280,
        RenameGroupId = 281,
        InspectId = 289
    };

    /// Images of the group list.
    enum GroupIcon
    {
        LockedGroupIcon,
        GroupIcon,
        SubstituteGroupIcon,
        ClearGroupIcon
    };

    SpotColorsView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~SpotColorsView() override;

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;
    void PrefChanged() override;

    // The page's parts, for the tests
    SpotColorsSwatchPropertiesPanel& GetPropertiesPanel() const { return *m_properties; }
    CustomChoiceBox& GetOutputProfileChoice() const { return *m_outputChoice; }
    JobPropertiesBar& GetJobPropertiesBar() const { return *m_propertyBar; }
    DCToolBar& GetToolBar() const { return *m_toolBar; }
    SpotColorsBottomPanel& GetBottomPanel() const { return *m_bottom; }

    // Output profile and group

    wxString GetOutputProfile() const;
    /// Output profile and paper come from job properties rather than from the page's own choice.
    bool IsJobPropertiesMode() const;
    const JobPropertyTable& GetJobProperties() const { return m_jobProperties.Table(); }
    wxString GetCurrentSelectedOutputProfileID() const override;
    wxString GetCurrentSelectedOutputProfileColorMode() override
    {
        return SwatchGroupsPage::GetCurrentSelectedOutputProfileColorMode();
    }
    wxString GetCurrentSelectedOutputProfileColorants() override;
    void SelectIndexInList(long row) override;
    bool IsMonitorCompensation() const override { return m_monitorCompensation; }
    void ApplyMonitorCompensation(bool on);

    // SwatchListOwner
    SpotColorsManager* GetSpotColorsManager() const override { return m_manager; }
    bool IsViewReadOnly() const override { return IsReadOnly(); }
    void OnSwatchSelected(stSwatch* swatch) override;
    void SetSwatchListSelected() override;
    long GetSwatchesSelected() const { return m_selectedSwatchCount; }
    void EnableDeleteBtn(bool enable) override;
    void EnablePrintBtn(bool enable) override;
    wxString GetExportedOutputProfilePath(const wxString& outputProfileId) override;
    bool GetNColorLABConvertedValue(LmICCInstance* output, const NClr& colorants, float* lab) override;
    wxColour GetLabOriginalColor(const float* lab) override;
    wxColour GetICCConvertedColorForMC(const NClr& colorants, LmICCInstance* monitor,
                                       LmICCInstance* output) override;
    int GetPrefixAndSuffix(const wxString& outputProfileId, const wxString& groupId, wxString& prefix,
                           wxString& suffix) override;
    void OnSwatchPrint(const std::vector<stSwatch*>& swatches) override;
    bool CanPrint() const override;
    void LeaveForOtherApplication() override;

    // SwatchPropertiesOwner
    bool IsPressRGB() const override;
    wxString GetLocalizedColorMode() override;
    wxColour GetNColorLABConvertedColor(const NClr& colorants) override;
    bool GetNColorLABConvertedValue(const NClr& colorants, float* lab) override;
    void EditSwatch() override;
    bool CanEditSwatch() const override { return CanEditInDialog(); }
    void EditSwatchInOptimizer() override;

    // Group commands, which the clipboard and the drops use too

    void DeleteColorProfile(bool confirm) { m_groupCommands.DeleteColorProfile(confirm); }
    /// Copies the group in `source` to a new group at `destination`; 0 on success.
    long ProfileDuplicate(long source, long destination)
    {
        return m_groupCommands.ProfileDuplicate(source, destination);
    }
    /// Puts the group in `source` before the one in `destination` and selects `newRow`; 0 on success.
    long OnProfileOrderChanged(long destination, long source, long newRow)
    {
        return m_groupCommands.OnProfileOrderChanged(destination, source, newRow);
    }

    /// The group list's menu for a click on `row`: null when no group is selected.
    std::unique_ptr<wxMenu> CreateGroupMenu(long row);

    SpotColorsFindDlg* GetFindDialog() const { return m_find.GetFindDialog(); }
    const InstrumentMeasuringFlow& GetMeasuring() const { return m_measuring; }
    /// Where the last hit of Find is; (-1, -1) when there is none.
    void GetColorAndSwatchIndex(int& group, int& swatch) const
    {
        m_find.GetColorAndSwatchIndex(group, swatch);
    }

    // Services for the dialogs

    /// The colorants of a Lab colour in the chosen output profile; false without one.
    bool GetNColorFromLab(const float* lab, NClr& colorants) override;
    void GetSubstituteOriginalColor(const wxString& name, SubstituteOriginalColor& out) const;
    bool IsUniqueColorName(const wxString& name) const override
    {
        return SwatchGroupsPage::IsUniqueColorName(name);
    }
    wxString GetUniqueColorName(const wxString& name) const;
    wxString CreateNewColorName(const wxString& base) override;
    wxColour GetScreenColor(const NClr& colorants, bool compensated) override;
    void GetPatchVariations(const stSwatch& swatch, long gradation, long printStyle,
                            std::vector<int>& patches, std::vector<int>& second) override;
    bool IsPrintSupported() const override;
    wxString GetPrintDisplayValue() const override;
    int PrintFromDialog(const stSwatch& swatch, long gradation, long printStyle) override;
    void SetSubstitutePrintName(const std::optional<wxString>& name) override;
    bool AddAnotherSpotColor(const stSwatch& swatch) override;
    bool IsBrightness() const override;
    int GetFineCoarseStep() const override;
    void SaveTuning(bool brightness, int step, bool monitorCompensation) override;
    void AddColorFromList(bool substitute) override { m_dialogs.AddColorFromList(substitute); }
    bool CanAddColor() const override { return m_dialogs.CanAddColor(); }
    int EditSwatchInDialog(stSwatch& swatch) override { return m_dialogs.EditSwatchInDialog(swatch); }
    bool EditsNameAlone() const override { return m_dialogs.EditsNameAlone(); }
    bool CanEditInDialog() const override { return m_dialogs.CanEditInDialog(); }

private:
    // SpotGroupRows, the side of the page that its work flows see
    wxWindow& Window() override { return *this; }
    SpotColorsManager* Manager() const override { return m_manager; }
    bool ReadOnly() const override { return IsReadOnly(); }
    wxString ServerKey() const override { return m_serverKey; }
    wxString OutputProfileId() const override { return GetCurrentSelectedOutputProfileID(); }
    wxString OutputColorMode() override { return GetCurrentSelectedOutputProfileColorMode(); }
    ProfilesListCtrl& Groups() override { return *m_groupList; }
    long SelectedGroupRow() const override;
    stProfile* GroupAt(long row) const override;
    /// The place in the manager's order of a row of the group list; past the last row, the end.
    long ManagerRow(long row) const override;
    bool GroupListHasFocus() const override;
    void RefreshGroups(long select) override;
    void ShowSelectedGroup() override { OnProfileChanged(); }
    void ReloadSelectedGroup() override;
    bool IsClearTonerMode() const override { return m_clearTonerMode; }
    bool IsSubstituteGroup() const override { return m_substituteGroup; }
    bool IsClearTonerGroup() const override { return m_clearTonerGroup; }
    bool IsCustomRedGroup() const override { return m_customRedGroup; }
    bool IsFactoryGroup() const override { return m_factoryGroup; }
    SpotColorsSwatchListPanel& Swatches() override { return *m_swatchList; }
    SpotColorsProfileInfoPanel& Info() override { return *m_info; }
    DCToolButton* Tool(int id) const override { return GetTool(id); }
    bool IsSpecialityPage() const override { return false; }
    wxWindow* CreateBesideSwatches(wxWindow& panel) override;
    void PlaceBesideSwatches(bool below) override;
    void ClearGroup() override;
    void Leave() override;
    void SetSameSwatchListSelected() override;

    /// The server's output profiles have changed: the choice shows them afresh.
    void OnOutputProfilesChanged();

    wxWindow* CreateToolBar();
    /// The output-profile choice with its captions.
    wxPanel* CreateProfilesPanel(wxWindow* parent);
    /// The tools.
    DCToolBar* CreateButtonPanel(wxWindow* parent);
    void BindCommands();

    void FillOutputProfileData();
    /// In job-properties mode, the output profile that they name becomes the one in use.
    void TakeOutputProfileOfJobProperties();
    void SelectJobPropertiesOutput(size_t index);
    /// After the server's output profiles changed.
    void KeepJobPropertiesOutput();
    /// An output profile that the job properties did not name becomes theirs.
    void UseJobPropertiesOutput(size_t index);
    void OnProperties(wxCommandEvent& event);
    /// Opens the job-properties window; 0 when the operator chose new properties.
    long LaunchJobProperties(wxWindow* parent);
    void UpdateOutProfilePaperSource();
    void RecreateList();
    void OnProfileChanged();
    /// Shows the group's colours, as read for the selected output profile.
    void LoadGroup(long row, stProfile& group, bool groupChanged, std::vector<stSwatch*> swatches);
    void UpdateClearTonerTools();
    void ResetControls();
    void StopListening();

    // Menus of the group list and the New tool
    bool FillNewMenu(wxMenu& menu);
    /// The New button's menu, under the button.
    void OnNew();
    void OnGroupProfileContextMenu(wxListEvent& event);
    void OnListEmptyRightClick(wxListEvent& event);
    void OnProfileMoveUp(wxCommandEvent& event);
    void OnProfileMoveDown(wxCommandEvent& event);

    // SwatchPrintSource (SwatchPrinting.cpp)
    int GetOutputProfileSelection() const override;
    wxString GetSelectedOutProfIDFromIndex(int index) const override;
    wxString GetOutputProfileName() const override { return GetOutputProfile(); }
    const stProfile* GetSelectedGroup() override { return GetCurrentSelectedColorProfile(); }
    JobPropertyTable& GetPrintJobProperties() override { return m_jobProperties.Table(); }
    wxString GetPaperLine() const override;
    SwatchPrinter& Printer();

    void OnColorProfileChanged(wxListEvent& event);
    void OnOutputProfileChanged(wxCommandEvent& event);
    void OnMonitorCompensation(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnPrintTool(wxCommandEvent& event);
    void OnRestore();
    void OnKVRSInspect(wxCommandEvent&) { m_inspection.KVRSInspectProfile(); }
    // The links to the pages where the colour presets and the profiles are edited
    void OnEditColorPreset(wxCommandEvent& event);
    void OnEditProfiles(wxCommandEvent& event);

    wxWindow* m_toolBarPanel = nullptr;
    CustomChoiceBox* m_outputChoice = nullptr;
    wxWindow* m_profilesPanel = nullptr;
    JobPropertiesBar* m_propertyBar = nullptr;
    wxArrayString m_outputIds;
    wxArrayString m_outputNames;
    wxString m_jobPropertiesOutputId; ///< the output profile in use in job-properties mode
    SpotColorsSwatchPropertiesPanel* m_properties = nullptr;
    ColorConversions m_conversions;
    SpotColorsBottomPanel* m_bottom = nullptr;

    bool m_monitorCompensation = true;
    bool m_substituteGroup = false;
    bool m_factoryGroup = true;
    bool m_clearTonerMode = false;
    bool m_clearTonerGroup = false;
    bool m_customRedGroup = false;
    wxString m_lastGroupId;
    wxString m_lastOutputProfile;
    long m_lastGroupRow = -1;
    enum class ActiveList
    {
        Groups = 1,
        Swatches = 2
    } m_activeList = ActiveList::Groups;
    bool m_groupSelected = true;
    bool m_brightness = false; ///< the colour dialog's tuning, kept between dialogs
    int m_fineCoarseStep = 3;
    SpotJobProperties m_jobProperties;
    std::vector<long>
        m_groupRows; ///< for each row of the group list, the group's place in the manager's order

    // The work flows, which see the page as SpotGroupRows
    GroupCommandsFlow m_groupCommands{*this};
    GroupClipboardFlow m_clipboard{*this, m_groupCommands};
    ColorFindFlow m_find{*this};
    GroupFilesFlow m_files{*this};
    GroupInspectionFlow m_inspection{*this};
    ColorDialogOpeners m_dialogs{*this, *this};
    InstrumentMeasuringFlow m_measuring{*this, m_dialogs, *this};
    std::unique_ptr<SwatchPrinter> m_printer;
    ManagerListener<bool> m_listener; ///< last, so that it withdraws first
};
