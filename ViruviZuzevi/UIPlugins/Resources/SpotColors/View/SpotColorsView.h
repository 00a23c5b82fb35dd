#pragma once

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorDialogServices.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Properties/SwatchPropertiesOwner.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchListOwner.h"
#include "UIPlugins/Resources/SpotColors/View/ColorConversions.h"
#include "UIPlugins/Resources/SpotColors/View/SpotJobProperties.h"
#include "main/AbstractFeatureView.h"

#include <wx/dnd.h>

#include <map>
#include <optional>

class CustomChoiceBox;
class DCToolBar;
class DCToolButton;
class JobPropertiesBar;
class ProfilesListCtrl;
class SpotColorsBottomPanel;
class SpotColorsProfileInfoPanel;
class SpotColorsSwatchListPanel;
class SpotColorsSwatchPropertiesPanel;
class SpotColorsNewColorDialog;
class wxListEvent;
class wxStaticText;
struct SubstituteOriginalColor;

/// Queued by the manager's thread when the server's output profiles have changed.
wxDECLARE_EVENT(wxEVT_SPOTCOLOR_OUTPROFCHANGE, wxCommandEvent);

/// The Spot Colors page: the server's colour groups on the left, the selected group's colours for the chosen
/// output profile on the right, and the selected colour's properties beside them.
class SpotColorsView : public AbstractFeatureView,
                       public SwatchListOwner,
                       public SwatchPropertiesOwner,
                       public ColorFindWalk,
                       public ColorDialogServices,
                       public SubstituteColorServices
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
    bool OnLeaving() override;
    void CreateDefaultView() override;
    void PrefChanged() override;

    // The page's parts, for the tests
    ProfilesListCtrl& GetGroupList() const { return *m_groupList; }
    SpotColorsSwatchListPanel& GetSwatchList() const { return *m_swatchList; }
    SpotColorsSwatchPropertiesPanel& GetPropertiesPanel() const { return *m_properties; }
    SpotColorsProfileInfoPanel& GetInfoPanel() const { return *m_info; }
    CustomChoiceBox& GetOutputProfileChoice() const { return *m_outputChoice; }
    JobPropertiesBar& GetJobPropertiesBar() const { return *m_propertyBar; }
    DCToolBar& GetToolBar() const { return *m_toolBar; }
    SpotColorsBottomPanel& GetBottomPanel() const { return *m_bottom; }
    DCToolButton* GetTool(int id) const;

    // Output profile and group

    wxString GetOutputProfile() const;
    /// Output profile and paper come from job properties rather than from the page's own choice.
    bool IsJobPropertiesMode() const;
    const JobPropertyTable& GetJobProperties() const { return m_jobProperties.Table(); }
    wxString GetCurrentSelectedOutputProfileID() const override;
    wxString GetCurrentSelectedOutputProfileColorMode() override;
    wxString GetCurrentSelectedOutputProfileColorants() override;
    /// The selected group; null, with the colours cleared, when there is none.
    stProfile* GetCurrentSelectedColorProfile();
    void SelectIndexInList(long row);
    bool IsMonitorCompensation() const override { return m_monitorCompensation; }
    void ApplyMonitorCompensation(bool on);

    // SwatchListOwner
    SpotColorsManager* GetSpotColorsManager() const override { return m_manager; }
    bool IsViewReadOnly() const override { return IsReadOnly(); }
    void OnSwatchSelected(stSwatch* swatch) override;
    void SetSwatchListSelected() override;
    void setSwatchesSelected(long count) override { m_selectedSwatchCount = count; }
    long GetSwatchesSelected() const { return m_selectedSwatchCount; }
    void EnableDeleteBtn(bool enable) override;
    void EnablePrintBtn(bool enable) override;
    void UpdateNoOfColors(long count) override;
    void UpdateModificationDate() override;
    wxString GetExportedOutputProfilePath(const wxString& outputProfileId) override;
    bool GetNColorLABConvertedValue(LmICCInstance* output, const NClr& colorants, float* lab) override;
    wxColour GetLabOriginalColor(const float* lab) override;
    wxColour GetICCConvertedColorForMC(const NClr& colorants, LmICCInstance* monitor,
                                       LmICCInstance* output) override;
    int GetPrefixAndSuffix(const wxString& outputProfileId, const wxString& groupId, wxString& prefix,
                           wxString& suffix) override;
    void OnSwatchPrint(const std::vector<stSwatch*>& swatches) override;
    bool CanPrint() const override;

    // SwatchPropertiesOwner
    bool IsPressRGB() const override;
    wxString GetLocalizedColorMode() override;
    wxColour GetNColorLABConvertedColor(const NClr& colorants) override;
    bool GetNColorLABConvertedValue(const NClr& colorants, float* lab) override;
    void EditSwatch() override;
    bool CanEditSwatch() const override { return CanEditInDialog(); }

    // Group commands, which the clipboard and the drops use too

    void DeleteColorProfile(bool confirm);
    /// Copies the group in `source` to a new group at `destination`; 0 on success.
    long ProfileDuplicate(long source, long destination);
    /// Puts the group in `source` before the one in `destination` and selects `newRow`; 0 on success.
    long OnProfileOrderChanged(long destination, long source, long newRow);

    // ColorFindWalk, for the Find window
    bool FindNextColor(const wxString& text) override;
    bool FindPreviousColor(const wxString& text) override;
    void GetColorAndSwatchIndex(int& group, int& swatch) const override;
    void StartNewColorSearch() override;
    void ResetFindStartIndex() override;
    SpotColorsFindDlg* GetFindDialog() const { return m_findDialog; }

    // Services for the dialogs (ColorDialogs.cpp and SpotColorsViewServices.cpp)

    /// The colorants of a Lab colour in the chosen output profile; false without one.
    bool GetNColorFromLab(const float* lab, NClr& colorants) override;
    void GetSubstituteOriginalColor(const wxString& name, SubstituteOriginalColor& out) const;
    bool IsUniqueColorName(const wxString& name) const override;
    wxString GetUniqueColorName(const wxString& name) const override;
    wxString CreateNewColorName(const wxString& base) override;
    wxColour GetScreenColor(const NClr& colorants, bool compensated) override;
    void GetPatchVariations(const stSwatch& swatch, long gradation, long printStyle,
                            std::vector<int>& patches, std::vector<int>& second) override;
    bool IsPrintSupported() const override;
    wxString GetPrintDisplayValue() const override;
    int PrintFromDialog(const stSwatch& swatch, long gradation, long printStyle) override;
    bool AddAnotherSpotColor(const stSwatch& swatch) override;
    bool IsBrightness() const override;
    int GetFineCoarseStep() const override;
    void SaveTuning(bool brightness, int step, bool monitorCompensation) override;
    void AddColorFromList(bool substitute) override;
    bool CanAddColor() const override;
    int EditSwatchInDialog(stSwatch& swatch) override;
    bool CanEditInDialog() const override;
    void OnNewSpotColor(wxCommandEvent& event);

    // SubstituteAndClearDialogs.cpp
    int EditSubstituteDlg(const NClr& original, const NClr& converted, const float* lab, const int64_t* lab16,
                          const float* convertedLab, const wxString& substituteName, stSwatch& result) override;
    void OnNewSubsColor(wxCommandEvent& event);
    // TwoColorMapping.cpp
    void OnTwoColorMapping(wxCommandEvent& event);

private:
    static void GetEvents(void* context, void* data);
    void OnSpotColorsOutProfChange(wxCommandEvent& event);

    wxWindow* CreateToolBar();
    wxWindow* CreateGroupNamePanel(wxWindow* parent);
    wxWindow* CreateSpotColorsSwatchPanel(wxWindow* parent);

    void FillOutputProfileData();
    /// In job-properties mode, the output profile that they name becomes the one in use.
    void TakeOutputProfileOfJobProperties();
    void SelectJobPropertiesOutput(size_t index);
    void OnProperties(wxCommandEvent& event);
    /// Opens the job-properties window; 0 when the operator chose new properties.
    long LaunchJobProperties(wxWindow* parent);
    void UpdateOutProfilePaperSource();
    void RecreateList();
    void OnProfileChanged();
    void LoadGroup(long row, stProfile& group, bool groupChanged);
    void UpdateClearTonerTools();
    void ClearGroup();
    void ResetControls();
    void SaveSCColumnInfo();
    void StopListening();

    // GroupCommands.cpp
    void BindGroupCommands();
    /// The place in the manager's order of a row of the group list; past the last row, the end.
    long ManagerRow(long row) const;
    long SelectedGroupRow() const;
    bool GroupListHasFocus() const;
    void RefreshGroups(long select);
    bool FillNewMenu(wxMenu& menu);
    void OnGroupProfileContextMenu(wxListEvent& event);
    void OnListEmptyRightClick(wxListEvent& event);
    void OnProfileRename(wxCommandEvent& event);
    void OnStartLableEdit(wxListEvent& event);
    void OnEndLableEdit(wxListEvent& event);
    void CloseInLineEditing();
    void OnProfileMoveUp(wxCommandEvent& event);
    void OnProfileMoveDown(wxCommandEvent& event);
    void OnProfileDuplicate(wxCommandEvent& event);
    void OnProfileReverttoOriginal(wxCommandEvent& event);
    void OnNewGroup(wxCommandEvent& event);

    // SwatchPrinting.cpp
    /// The warnings before a print by job properties: wxID_OK goes on.
    int CheckJPSettings();
    /// All colours of the group when `names` is empty.
    void PrintSwatches(const stProfile& group, const std::vector<wxString>& names, const wxString& heading);

    std::unique_ptr<SpotColorsNewColorDialog> MakeColorDialog(const wxString& title);

    // SubstituteAndClearDialogs.cpp
    /// Which list a command that follows acts on: the group list when it has the focus, else the swatch list
    /// when it has a selected colour.
    void SetSameSwatchListSelected();
    bool CanAddSubstituteColor() const;
    bool CanAddSpotColor() const;
    /// The clear-toner and custom red groups take colours that have a name only.
    bool IsNameOnlyGroup() const { return m_clearTonerMode && (m_clearTonerGroup || m_customRedGroup); }
    bool CanAddClearTonerColor() const;
    wxString ClearTonerTitle(bool edit) const;
    void OnNewClearTonerColor();
    int EditSubstituteSwatch(stSwatch& swatch);
    int EditClearTonerSwatch(stSwatch& swatch);
    // TwoColorMapping.cpp
    void ShowTwoColorTool();

    // GroupInspection.cpp
    wxString CreateSpotColorDirectory() const;
    void OnKVRSInspect(wxCommandEvent& event);
    /// Hands the selected group and the output profile to the profiling suite's comparison.
    void KVRSInspectProfile();

    // ColorFind.cpp
    void OnFind(wxCommandEvent& event);
    void CloseFindDialog();
    bool FindColor(const wxString& text, bool forward);
    std::vector<wxString> ColourNamesOfRow(long row);
    bool ShowHit(long row, long colour);

    // GroupFiles.cpp
    static wxString GetProfilesDir();
    static wxString StartFolder(const wxString& remembered);
    void OnExport(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
    /// A name for an imported group that no group has; empty when the operator gave up.
    wxString GetUniqueFileDescription(const wxString& name);

    // GroupClipboard.cpp
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnBeginDragColorProfile(wxListEvent& event);
    wxDragResult OnDropInProfilesList(wxCoord x, wxCoord y, wxDragResult suggested,
                                      std::optional<long> source);
    wxDragResult DropProfileInProfilesList(long row, long source, wxDragResult suggested);

    void OnColorProfileChanged(wxListEvent& event);
    void OnOutputProfileChanged(wxCommandEvent& event);
    void OnMonitorCompensation(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnPrintTool(wxCommandEvent& event);

    SpotColorsManager* m_manager = nullptr;
    wxWindow* m_toolBarPanel = nullptr;
    DCToolBar* m_toolBar = nullptr;
    CustomChoiceBox* m_outputChoice = nullptr;
    wxWindow* m_profilesPanel = nullptr;
    JobPropertiesBar* m_propertyBar = nullptr;
    wxArrayString m_outputIds;
    wxArrayString m_outputNames;
    wxString m_jobPropertiesOutputId; ///< the output profile in use in job-properties mode
    ProfilesListCtrl* m_groupList = nullptr;
    SpotColorsProfileInfoPanel* m_info = nullptr;
    SpotColorsSwatchListPanel* m_swatchList = nullptr;
    SpotColorsSwatchPropertiesPanel* m_properties = nullptr;
    ColorConversions m_conversions;
    SpotColorsBottomPanel* m_bottom = nullptr;
    /// The files made for the suite, by group and output profile, until the page is left.
    std::map<std::pair<wxString, wxString>, wxString> m_inspectedFiles;

    bool m_monitorCompensation = true;
    bool m_substituteGroup = false;
    bool m_factoryGroup = true;
    bool m_clearTonerMode = false;
    bool m_clearTonerGroup = false;
    bool m_customRedGroup = false;
    wxString m_lastGroupId;
    wxString m_lastOutputProfile;
    long m_lastGroupRow = -1;
    long m_selectedSwatchCount = 0;
    int m_newGroupCounter = 1;
    wxString m_serverKey;
    enum class ActiveList
    {
        Groups = 1,
        Swatches = 2
    } m_activeList = ActiveList::Groups;
    bool m_groupSelected = true;
    SpotColorsFindDlg* m_findDialog = nullptr;
    bool m_brightness = false; ///< the colour dialog's tuning, kept between dialogs
    int m_fineCoarseStep = 3;
    SpotJobProperties m_jobProperties;
    int m_findStartGroup = -1;
    int m_lastHitGroup = -1;
    int m_lastHitColour = -1;
    wxString m_copiedGroupId;
    bool m_draggingGroup = false;
    std::vector<long>
        m_groupRows; ///< for each row of the group list, the group's place in the manager's order
};
