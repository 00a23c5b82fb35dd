/*
 * Runs the Spot Colors page: the list of groups, the swatches of the selected one, and the output
 * profile under which they are shown. Populate takes the session's manager, reads its profiles,
 * fills the group list and starts listening for changes. Group selection, output changes and job
 * properties then meet in OnProfileChanged, which compares the choice with the one last shown,
 * reads the swatches and passes them to LoadGroup. ResetControls undoes this and sets m_manager to
 * null, so code that can run between visits has to test it. Other commands go to the work-flow
 * members.
 */
#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Print/SwatchPrinter.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/PrefixSuffixDialog.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsSwatchPropertiesPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"
#include "UIPlugins/Resources/SpotColors/View/JobPropertiesBar.h"
#include "UIPlugins/Resources/SpotColors/View/PaperLine.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsBottomPanel.h"
#include "controls/CustomChoiceBox.h"
#include "controls/DCToolBar.h"
#include "controls/DCToolButton.h"
#include "controls/LinkTexts.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "main/TabIds.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/accel.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>


namespace
{

constexpr int GroupIconSize = 12;
constexpr int ChoiceWidth = 240;
// The profiles panel: room before its captions, between them and the choice, after it, and above and below.
constexpr int ProfilesLead = 20;
// Unscaled like the other sizes here; FromDIP turns them into pixels where they are used.
constexpr int CaptionGap = 5;
constexpr int ProfilesTrail = 10;
constexpr int ProfilesMargin = 8;
constexpr auto DefaultColorants = "Cyan_Magenta_Yellow_Black";
// The length of a colour mode's text counts its colorants: "CMYK" has 4 and still allows
// substitute groups, a mode of five letters does not.
constexpr size_t LongestProcessMode = 4;
constexpr int MenuGap = 6; // between the New button and its menu

// The order of the names has to match the icon indexes that RecreateList uses for its rows.
wxImageList* CreateGroupIcons()
{
    auto* icons = new wxImageList(GroupIconSize, GroupIconSize);
    for (const char* name :
         {"lock_12.png", "spot_group_12.png", "spot_substitute_12.png", "spot_clear_group_12.png"})
    {
        const wxBitmap icon = GetBitmapResource(name);
        // A picture that cannot be loaded is replaced by one of the same size, since leaving it
        // out would shift the indexes of those after it.
        icons->Add(icon.IsOk() ? icon : wxBitmap(GroupIconSize, GroupIconSize));
    }
    return icons;
}

} // namespace

SpotColorsView::SpotColorsView(enumViewState state, Session* session, wxWindow* parent, int id)
    : SwatchGroupsPage(state, session, parent, id)
{
    // A measurement belongs to the dialog that was open for it; once that closes, it must not be
    // taken for the next colour.
    m_dialogs.SetNewColorDialogClosed([this] { m_measuring.ForgetMeasurement(); });
}

SpotColorsView::~SpotColorsView()
{
    // First of all, so that no notice reaches the page while it is being taken down.
    StopListening();
    if (m_manager && m_swatchList && !m_serverKey.empty())
        SaveSCColumnInfo();
    m_inspection.EmptySpotColorsDirectory();
}

void SpotColorsView::Initialize()
{
    // A second pass would bind the handlers again and run each command twice.
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    SwatchGroupsPage::Initialize();
    const wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'C', wxID_COPY},
                                       {wxACCEL_CTRL, 'V', wxID_PASTE},
                                       {wxACCEL_CTRL, 'X', wxID_CUT},
                                       {wxACCEL_NORMAL, WXK_DELETE, wxID_DELETE},
                                       {wxACCEL_CTRL | wxACCEL_SHIFT, 'M', MonitorCompensationId}};
    SetAcceleratorTable(wxAcceleratorTable(std::size(keys), keys));
    Bind(wxEVT_CHOICE, &SpotColorsView::OnOutputProfileChanged, this, OutputProfileChoiceId);
    Bind(wxEVT_LIST_ITEM_SELECTED, &SpotColorsView::OnColorProfileChanged, this, GroupListId);
    Bind(wxEVT_MENU, &SpotColorsView::OnMonitorCompensation, this, MonitorCompensationId);
    Bind(wxEVT_MENU, &SpotColorsView::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &SpotColorsView::OnPrintTool, this, PrintId);
    Bind(wxEVT_BUTTON, &SpotColorsView::OnProperties, this, JobPropertiesBar::PropertiesId);
    BindCommands();
    // The list owns its drop target from here on and deletes it.
    m_groupList->SetDropTarget(new SpotColorsDropTarget(
        SpotColorFormat::Profile,
        [this](wxCoord x, wxCoord y, wxDragResult suggested, std::optional<long> row) {
            return m_clipboard.OnDropInProfilesList(x, y, suggested, row);
        }));
}

// Ties menu and tool commands to the page or to the work flow that carries them out. The context
// menus and the tool bar use the same ids, so one binding serves both.
void SpotColorsView::BindCommands()
{
    // Wraps a handler that needs no event, so that short lambdas can be bound by id.
    const auto command = [this](int id, auto handler) {
        Bind(
            wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, id);
    };
    command(ExportId, [this] { m_files.OnExport(); });
    command(ImportId, [this] { m_files.OnImport(); });
    command(FindId, [this] { m_find.OnFind(); });
    command(InstrumentId, [this] {
        // The tool is disabled for a read-only page, but the command is tested here too, as it
        // could come by another way.
        if (!IsReadOnly() && m_manager)
            m_measuring.OnInstrumentStart();
    });
    command(NewId, [this] { OnNew(); });
    command(NewGroupId, [this] { m_groupCommands.OnNewGroup(); });
    command(NewSubstituteGroupId, [this] { m_groupCommands.OnNewSubstituteGroup(); });
    command(BackupId, [this] { OnRestore(); });
    command(RestoreId, [this] { OnRestore(); });
    command(NewSpotColorId, [this] { m_dialogs.OnNewSpotColor(); });
    command(NewSubstituteColorId, [this] { m_dialogs.OnNewSubsColor(); });
    command(TwoColorMappingId, [this] { m_dialogs.OnTwoColorMapping(); });
    command(DuplicateGroupId, [this] { m_groupCommands.OnProfileDuplicate(); });
    command(RenameGroupId, [this] { m_groupCommands.OnProfileRename(); });
    command(RevertGroupId, [this] { m_groupCommands.OnProfileReverttoOriginal(); });
    Bind(wxEVT_MENU, &SpotColorsView::OnKVRSInspect, this, InspectId);
    Bind(wxEVT_CUSTOMSTATICTEXT, &SpotColorsView::OnEditColorPreset, this, EditColorPresetLinkId);
    Bind(wxEVT_CUSTOMSTATICTEXT, &SpotColorsView::OnEditProfiles, this, EditProfilesLinkId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileMoveDown, this, MoveGroupDownId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileMoveUp, this, MoveGroupUpId);

    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &SpotColorsView::OnGroupProfileContextMenu, this, GroupListId);
    Bind(wxEVT_LIST_EMPTY_RIGHT_CLICK, &SpotColorsView::OnListEmptyRightClick, this);
    // The list's label events go straight to the work flow, which has to live as long as these
    // bindings.
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &GroupCommandsFlow::OnStartLableEdit, &m_groupCommands, GroupListId);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &GroupCommandsFlow::OnEndLableEdit, &m_groupCommands, GroupListId);
    Bind(
        wxEVT_LIST_BEGIN_DRAG, [this](wxListEvent&) { m_clipboard.OnBeginDragColorProfile(); }, GroupListId);
    Bind(wxEVT_MENU, &GroupClipboardFlow::OnCopy, &m_clipboard, wxID_COPY);
    Bind(wxEVT_MENU, &GroupClipboardFlow::OnPaste, &m_clipboard, wxID_PASTE);
    // wxWidgets asks these handlers for the state of Copy and Paste when it updates the user
    // interface.
    Bind(wxEVT_UPDATE_UI, &GroupClipboardFlow::OnUpdateCopy, &m_clipboard, wxID_COPY);
    Bind(wxEVT_UPDATE_UI, &GroupClipboardFlow::OnUpdatePaste, &m_clipboard, wxID_PASTE);
}

// Builds the page without reading the server: tool bar on top, splitter in the middle taking the
// spare height, footer below.
void SpotColorsView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    // wxLC_EDIT_LABELS makes the list send the label events that BindCommands ties to renaming.
    wxWindow* splitter = CreateSplitter(wxID_ANY, GroupListId, wxLC_NO_HEADER | wxLC_EDIT_LABELS, CreateGroupIcons());

    auto* page = new wxBoxSizer(wxVERTICAL);
    m_toolBarPanel = CreateToolBar();
    page->Add(m_toolBarPanel, wxSizerFlags().Expand());
    page->Add(splitter, wxSizerFlags(1).Expand());
    // The footer knows nothing of the page and reaches the comparison only through this callback.
    m_bottom = new SpotColorsBottomPanel(this, [this] { m_inspection.KVRSInspectProfile(); });
    page->Add(m_bottom, wxSizerFlags().Expand());
    SetSizer(page);
    SetMinSize(wxSize(0, 0));
    // Stays hidden until Populate has chosen which output-profile strip belongs to the server.
    m_toolBarPanel->Hide();
    Layout();
}

// Puts both output-profile strips above the buttons. Populate shows at most one of them, by the
// server's way of choosing the profile.
wxWindow* SpotColorsView::CreateToolBar()
{
    const Theme& theme = GetTheme();
    auto* bar = new wxPanel(this);
    bar->SetBackgroundColour(theme.background);

    m_propertyBar = new JobPropertiesBar(bar);
    m_propertyBar->Hide();
    m_profilesPanel = CreateProfilesPanel(bar);
    m_toolBar = CreateButtonPanel(bar);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_propertyBar, wxSizerFlags().Expand());
    sizer->Add(m_profilesPanel, wxSizerFlags().Expand());
    sizer->Add(m_toolBar, wxSizerFlags().Expand().Border(wxBOTTOM, 1));
    bar->SetSizer(sizer);
    // The bar shows once the page has been filled.
    return bar;
}

wxPanel* SpotColorsView::CreateProfilesPanel(wxWindow* parent)
{
    const Theme& theme = GetTheme();
    auto* panel = new wxPanel(parent);
    panel->SetBackgroundColour(theme.background);
    auto* captions = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(panel, wxID_ANY, _("Output Profile:"));
    title->SetFont(theme.labelFont);
    captions->Add(title, wxSizerFlags().Right());
    // The doubled ampersand shows as a single one, since a lone one would mark a mnemonic.
    captions->Add(new wxStaticText(panel, wxID_ANY, _("(used for conversions && editing)")),
                  wxSizerFlags().Right());
    m_outputChoice = new CustomChoiceBox(panel, OutputProfileChoiceId);
    m_outputChoice->SetMinSize(wxSize(FromDIP(ChoiceWidth), -1));
    m_outputChoice->EnableTooltip(CurrentPreferences().showToolTips);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(ProfilesLead));
    row->Add(captions, wxSizerFlags().CenterVertical());
    row->AddSpacer(FromDIP(CaptionGap));
    row->Add(m_outputChoice, wxSizerFlags().CenterVertical());
    row->AddSpacer(FromDIP(ProfilesTrail));
    auto* profiles = new wxBoxSizer(wxVERTICAL);
    profiles->Add(row, wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(ProfilesMargin)));
    panel->SetSizer(profiles);
    return panel;
}

DCToolBar* SpotColorsView::CreateButtonPanel(wxWindow* parent)
{
    // Stored at once and not only by the caller's assignment, because the lambda below adds its
    // buttons through the member.
    m_toolBar = new DCToolBar(parent);
    m_toolBar->SetName(GetName());
    const auto add = [this](int id, const char* label, enumButtonType picture) {
        // wxTRANSLATE only marks the text for the catalogue, so the button gets the translated
        // label together with the untranslated one.
        return m_toolBar->AddButton(id, wxGetTranslation(label), label, picture);
    };
    add(NewId, wxTRANSLATE("New"), enumButtonType::New)->SetAsDropDown();
    add(wxID_DELETE, wxTRANSLATE("Delete"), enumButtonType::Delete);
    add(ImportId, wxTRANSLATE("Import..."), enumButtonType::Import);
    add(ExportId, wxTRANSLATE("Export..."), enumButtonType::Export);
    add(PrintId, wxTRANSLATE("Print"), enumButtonType::Print);
    // The server keeps no copies of its groups: these two stay hidden.
    add(BackupId, wxTRANSLATE("Backup..."), enumButtonType::Backup)->Hide();
    add(RestoreId, wxTRANSLATE("Restore..."), enumButtonType::Restore)->Hide();
    add(InstrumentId, wxTRANSLATE("Instrument"), enumButtonType::Instrument);
    add(FindId, wxTRANSLATE("Find"), enumButtonType::Find);
    add(TwoColorMappingId, wxTRANSLATE("2-Color Print Mapping"), enumButtonType::TwoColorMapping)->Hide();
    // The casts give the braces a single element type, which a mix of enumerators would not have.
    for (const int changes : {int(NewId), int(wxID_DELETE), int(ImportId), int(RestoreId), int(InstrumentId)})
        m_toolBar->GiveWayLast(GetTool(changes));
    // The drop-down is filled when it opens, so that its entries follow the group and the profile
    // of that moment.
    m_toolBar->SetSubMenuCallBack([this](const int&, wxMenu* menu) { return FillNewMenu(*menu); });
    m_toolBar->Realize();
    // On a read-only page these four are disabled at the start. EnableDeleteBtn,
    // UpdateClearTonerTools and OnSwatchSelected test IsReadOnly too, so that a later selection
    // does not enable Delete again.
    if (IsReadOnly())
    {
        GetTool(NewId)->Disable();
        GetTool(wxID_DELETE)->Disable();
        GetTool(ImportId)->Disable();
        GetTool(InstrumentId)->Disable();
    }
    return m_toolBar;
}

wxWindow* SpotColorsView::CreateBesideSwatches(wxWindow& panel)
{
    m_properties = new SpotColorsSwatchPropertiesPanel(&panel, *this);
    return m_properties;
}

void SpotColorsView::PlaceBesideSwatches(bool below)
{
    m_properties->SetBelowList(below);
}

// Fills the page from the session's manager, on the first visit and again on a refresh. It gives
// NotFilled when there is no manager or the manager cannot be taken, and Filled at the end.
long SpotColorsView::Populate()
{
    const wxBusyCursor busy;
    // Filled again while shown, as for another client's change, the page keeps the operator's choice.
    const KeptChoice kept = KeepChoice(m_lastGroupId);
    // KeepChoice has used the id by now. With these fields emptied, the next OnProfileChanged
    // finds a difference and loads the group even if it is the same one as before.
    m_lastGroupId.clear();
    m_lastGroupRow = -1;
    m_groupCommands.ResetNameCounter();
    m_swatchList->NewColorNameCounter() = 0;
    m_swatchList->SetCurrentSelectedOutProfile({});
    m_lastOutputProfile.clear();

    // The session may be another server's by now.
    auto* manager = m_session->Get<SpotColorsManager>();
    if (!manager)
        return NotFilled;
    // The listener is still tied to the former manager and has to leave it before m_manager
    // changes.
    if (manager != m_manager)
        StopListening();
    if (!TakeManager(manager))
        return NotFilled;
    // Set once per filling; RecreateList and OnProfileChanged take the clear-toner order and tool
    // states from it.
    m_clearTonerMode = m_manager->IsClearTonerSupported() && !m_manager->IsSpecialityColorsSupported();

    // What the page reads of the server comes before the swatch list is made again, so that a reading that the
    // server refuses leaves the list as it was, and nothing that it would have queued reads the server again.
    FillOutputProfileData();
    m_swatchList->SetSpotColorMgrPtr(m_manager);
    // One page serves every server: each shows the output profile its own way.
    const bool jobProperties = IsJobPropertiesMode();
    m_profilesPanel->Show(!jobProperties);
    // A press-RGB server with job properties shows neither of the two strips.
    m_propertyBar->Show(jobProperties && !m_manager->IsPressRGBSupport());
    // Has to come before RecreateList, which leaves out substitute groups by the colour mode of
    // the chosen output profile.
    if (jobProperties)
        TakeOutputProfileOfJobProperties();
    RecreateList();
    // Until a group is loaded the page treats it as a factory one; LoadGroup then sets the real
    // state.
    m_factoryGroup = true;
    m_toolBarPanel->Show();
    // Only a change of the server's output profiles reaches the page: its own changes it shows already.
    m_listener.Listen(
        m_manager, *this, [this](bool outputsChanged) {
            if (outputsChanged)
                OnOutputProfilesChanged();
        },
        [](void* data) {
            const int32_t code = static_cast<const SpotColorsNotice*>(data)->code;
            return code == SpotColorsNotice::OutputAdded || code == SpotColorsNotice::OutputDeleted ||
                   code == SpotColorsNotice::OutputRenamed || code == SpotColorsNotice::OutputDefaultChanged;
        });
    m_measuring.SetActive(true);
    if (m_manager->IsPrintSpotColorSupported())
        GetTool(PrintId)->SetText(m_manager->GetPrintDisplayValue(), "", false, true);
    GetTool(PrintId)->Show(m_manager->IsPrintSpotColorSupported());
    m_dialogs.ShowTwoColorTool(TwoColorMappingId, FindId);
    m_propertyBar->ShowPaperSource(!m_manager->IsPressQueueSupport());
    m_bottom->Populate();
    if (m_manager->IsPressRGBSupport())
        m_bottom->HideControls();
    m_toolBar->Layout();
    Layout();
    // Selecting comes after the refill, when the group list has its rows and the swatch list its
    // manager.
    SelectKeptChoice(kept);
    return Filled;
}

// Names and ids are read first, because the steps after it look up the profile in use among them.
void SpotColorsView::OnOutputProfilesChanged()
{
    if (!m_manager)
        return;
    FillOutputProfileData();
    if (IsJobPropertiesMode())
        KeepJobPropertiesOutput();
    OnProfileChanged();
}

void SpotColorsView::KeepJobPropertiesOutput()
{
    // The profile in use may have been renamed or deleted on the server; without it, the first one serves.
    const int index = m_outputIds.Index(m_jobPropertiesOutputId);
    // Without a single output profile there is no index 0 to fall back on, and the former choice
    // stays.
    if (index == wxNOT_FOUND && m_outputIds.empty())
        return;
    const size_t kept = index == wxNOT_FOUND ? 0 : static_cast<size_t>(index);
    // The id outlives a renaming but the name does not. If the id of "Coated" is found at index 1
    // and the name there is now "Coated 2", the bar and the job properties take the new name.
    if (m_outputNames[kept] != GetOutputProfile())
        UseJobPropertiesOutput(kept);
    SelectJobPropertiesOutput(kept);
}

// Takes a valid index into m_outputNames. It changes only the name; SelectJobPropertiesOutput sets
// the id and the choice.
void SpotColorsView::UseJobPropertiesOutput(size_t index)
{
    // The job properties name it too, so that a later refresh of the texts keeps it.
    m_jobProperties.UseOutputProfile(m_outputNames[index]);
    m_propertyBar->SetOutputProfile(m_outputNames[index]);
}

void SpotColorsView::StopListening()
{
    m_listener.Withdraw();
}

// Reads the output profiles into m_outputNames and m_outputIds, which run parallel: index i means
// the same profile in both and in the choice box. Whoever changes one has to change the others.
void SpotColorsView::FillOutputProfileData()
{
    wxArrayString names;
    m_outputIds.clear();
    m_manager->GetProfiles(enumProfileType::Output, names, m_outputIds);
    wxString defaultId;
    m_manager->GetDefaultProfile(enumProfileType::Output, defaultId);
    m_outputNames = names;
    m_outputChoice->Clear();
    int selection = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const bool isDefault = m_outputIds[i] == defaultId;
        // Only the choice box carries the mark: a default named "Coated" reads "Coated{default}"
        // there and stays "Coated" in m_outputNames.
        m_outputChoice->Append(isDefault ? names[i] + _("{default}") : names[i]);
        if (isDefault)
            selection = static_cast<int>(i);
    }
    if (!names.empty())
        m_outputChoice->SetSelection(selection);
    // The hidden choice follows the job properties, so that a profile counts as chosen.
    if (IsJobPropertiesMode())
        m_outputChoice->SetSelection(m_outputIds.Index(m_jobPropertiesOutputId));
    // The server's profiles may have changed: the next conversion exports the chosen one afresh.
    m_conversions.Forget();
}

// Fills the group list again from the manager and leaves it without a selection; callers select a
// row afterwards.
void SpotColorsView::RecreateList()
{
    m_groupList->DeleteAllItems();
    m_groupRows.clear();
    SpotColorsManager::ProfileList* groups = nullptr;
    m_manager->GetProfiles(enumProfileType::SpotColorGroup, groups);
    if (!groups)
        return;
    // A copy, so that the clear-toner order does not disturb the manager's own list, whose
    // positions are noted below.
    SpotColorsManager::ProfileList ordered = *groups;
    if (m_clearTonerMode)
        m_manager->ReArrangeProfilesForClearToner(ordered);
    // Substitute groups are not offered for an output profile of more than four colorants.
    const bool manyColorants = GetCurrentSelectedOutputProfileColorMode().length() >= 5;
    for (stProfile* group : ordered)
    {
        const bool substitute = m_manager->IsSubstituteColorGroup(group);
        if (manyColorants && substitute)
            continue;
        // One icon per row, by rank: the clear-toner group comes first, then a locked group, then
        // a substitute group, so a locked substitute group shows the lock.
        int icon = substitute ? SubstituteGroupIcon : GroupIcon;
        if (m_clearTonerMode && m_manager->IsClearTonerGroup(group))
            icon = ClearGroupIcon;
        else if (group->IsLocked())
            icon = LockedGroupIcon;
        const long row = m_groupList->GetItemCount();
        m_groupList->InsertItem(row, group->GetDisplayName(), icon);
        // The row holds only the group's address. The list has to be emptied or filled again
        // before the manager's profile objects go.
        m_groupList->SetItemData(row, reinterpret_cast<long>(group));
        // Rows and manager positions part when a group is left out or moved. With the manager's
        // list A, S, B and S not shown, the rows 0 and 1 note the positions 0 and 2.
        m_groupRows.push_back(
            static_cast<long>(std::find(groups->begin(), groups->end(), group) - groups->begin()));
    }
}

// A negative row or an empty list changes nothing. A row past the end becomes the last one: row 5
// of a list of 3 selects row 2, which suits a list that has just grown shorter.
void SpotColorsView::SelectIndexInList(long row)
{
    const long count = m_groupList->GetItemCount();
    if (count == 0 || row < 0)
        return;
    row = std::min(row, count - 1);
    // One group at a time: the list does not drop another selection by itself.
    for (long other = m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); other >= 0;
         other = m_groupList->GetNextItem(other, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        if (other != row)
            m_groupList->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    }
    m_groupList->EnsureVisible(row);
    m_groupList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_groupList->SetItemState(row, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

// With no group shown the page counts as holding a factory group, as Populate sets it too.
void SpotColorsView::ClearGroup()
{
    SwatchGroupsPage::ClearGroup();
    m_factoryGroup = true;
}

// The name that the page shows, from the bar or from the choice box. OnProfileChanged compares it
// with the last one, so the strip has to be up to date before that call.
wxString SpotColorsView::GetOutputProfile() const
{
    return IsJobPropertiesMode() ? m_propertyBar->GetOutputProfile() : m_outputChoice->GetStringSelection();
}

// False without a manager, so after ResetControls the page reads the choice box.
bool SpotColorsView::IsJobPropertiesMode() const
{
    return m_manager && m_manager->IsTintraJPSupported();
}

// Empty when nothing is chosen; the conversions below test for that before they ask for an
// exported profile.
wxString SpotColorsView::GetCurrentSelectedOutputProfileID() const
{
    if (IsJobPropertiesMode())
        return m_jobPropertiesOutputId;
    const int selection = m_outputChoice->GetSelection();
    return selection >= 0 && selection < static_cast<int>(m_outputIds.size()) ? m_outputIds[selection]
                                                                              : wxString();
}

// Falls back to the four process colorants when the manager or the profile is not there, so
// callers get a usable set of names.
wxString SpotColorsView::GetCurrentSelectedOutputProfileColorants()
{
    stProfile* output =
        m_manager ? m_manager->GetOutputProfileFromID(GetCurrentSelectedOutputProfileID()) : nullptr;
    return output ? output->GetColorants() : wxString(DefaultColorants);
}

void SpotColorsView::OnColorProfileChanged(wxListEvent&)
{
    // While the page itself reselects the group on show, as after a refused reading, the event
    // must not start another load.
    if (IsSelectingShownGroup())
        return;
    // SetSwatchListSelected uses up this flag: the first call after a group was selected only
    // clears it and leaves the groups as the active list.
    m_groupSelected = true;
    m_activeList = ActiveList::Groups;
    OnProfileChanged();
}

void SpotColorsView::OnOutputProfileChanged(wxCommandEvent&)
{
    if (!m_manager)
        return;
    // The exported profiles stay: each is that of its own id until the server's profiles change.
    if (!GetOutputProfile().IsSameAs(m_lastOutputProfile, false))
        m_manager->CloseSpotTables();
    OnProfileChanged();
}

// Every change of group or output profile comes through here. It compares the selection with the
// one last shown, reads the swatches, and only then notes the new state and calls LoadGroup. A
// failed reading goes on to the caller as the exception that it raised.
void SpotColorsView::OnProfileChanged()
{
    if (!m_manager)
        return;
    const wxBusyCursor busy;
    const long row = m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Only the sign matters below: below zero means that no output profile is chosen. Job
    // properties have no index of their own, so an id that is set counts as 0.
    const int output =
        IsJobPropertiesMode() ? (m_jobPropertiesOutputId.empty() ? -1 : 0) : m_outputChoice->GetSelection();
    auto* group = row < 0 ? nullptr : reinterpret_cast<stProfile*>(m_groupList->GetItemData(row));
    // A group is known by its id: two groups may differ only in the case of their names.
    const wxString groupId = group ? group->id : wxString();
    const bool groupChanged = groupId != m_lastGroupId;
    const wxString outputName = GetOutputProfile();
    // Output profiles are compared by name without regard to case.
    const bool outputChanged = !outputName.IsSameAs(m_lastOutputProfile, false);
    // Nothing to read again; repeated selection events for the same row end here.
    if (!groupChanged && !outputChanged)
    {
        if (group && m_manager->IsSuperImposeColorGroup(group))
            EnableDeleteBtn(false);
        return;
    }
    if (row < 0 || output < 0 || !group)
    {
        // The empty state is noted as well, so that further calls with it return early and do not
        // clear the page again.
        m_lastGroupId = groupId;
        m_lastOutputProfile = outputName;
        ClearGroup();
        m_lastGroupRow = -1;
        if (m_clearTonerMode)
            UpdateClearTonerTools();
        return;
    }
    // The colours are read before anything on the page changes. Where the server refuses them, as while another
    // operator holds its file, the page goes on showing the group under the output profile that it showed, and
    // its group list and its choice say so again.
    std::vector<stSwatch*> swatches;
    try
    {
        m_manager->GetAllColorSwatches(GetCurrentSelectedOutputProfileID(), group->id, swatches);
    }
    catch (...)
    {
        // The reading may have filled part of the list before it failed, and those swatches go
        // back to the manager.
        m_manager->ReleaseAllColorSwatches(swatches);
        // The choice goes back only in the mode where the choice box sets the profile, and only if
        // one was shown before.
        if (!IsJobPropertiesMode() && !m_lastOutputProfile.empty())
            m_outputChoice->SetStringSelection(m_lastOutputProfile);
        SelectShownGroup(m_lastGroupId);
        throw;
    }
    // Noted after the reading succeeded; noted earlier, a refused group would count as shown and
    // would not be read on the next try.
    m_lastGroupId = groupId;
    m_lastOutputProfile = outputName;
    LoadGroup(row, *group, groupChanged, std::move(swatches));
    // Has to follow LoadGroup, which enables Print for any group, while this disables it for a
    // clear-toner one.
    if (m_clearTonerMode)
        UpdateClearTonerTools();
}

// Shows swatches that OnProfileChanged has read already, together with the tool states that depend
// on the group. `groupChanged` tells a new group from the same one under another output profile.
void SpotColorsView::LoadGroup(long row, stProfile& group, bool groupChanged, std::vector<stSwatch*> swatches)
{
    // Under another output profile the same colours keep their rows and take the new values, and the
    // group's information stays as it is.
    if (groupChanged)
    {
        m_swatchList->ClearData();
        m_info->ClearAllValues();
    }
    const wxString outputId = GetCurrentSelectedOutputProfileID();
    ShowManagersDamage();
    const bool clearToner = m_manager->IsClearTonerGroup(&group);
    // The order is settled before SetData hands the swatches to the list.
    if (m_clearTonerMode && clearToner)
        m_manager->ReArrangeClearTonerSwatches(swatches);
    m_customRedGroup = m_manager->IsCustomRedDryInkGroup(&group);
    m_swatchList->SetCustomRedTonerView(m_customRedGroup);
    m_substituteGroup = m_manager->IsSubstituteColorGroup(&group);
    if (groupChanged)
        m_info->SetAllValues(&group);
    // Left out on a read-only page, where Delete stays disabled from the start.
    if (!IsReadOnly())
        EnableDeleteBtn(m_manager->CanDeleteColorGroup(&group));
    m_factoryGroup = group.IsLocked();
    // Export needs an uploadable group that is not a superimpose one; the comparison in the footer
    // asks only for the second.
    GetTool(ExportId)->Enable(group.isUploadable && !m_manager->IsSuperImposeColorGroup(&group));
    m_bottom->EnableInspectButton(!m_manager->IsSuperImposeColorGroup(&group));

    // The list gets its profile, its group and its view before SetData, so that the new colours
    // are not shown under the former group's settings.
    m_swatchList->SetCurrentSelectedOutProfile(outputId);
    m_swatchList->SetCurrentSelectedColorProfile(&group);
    if (m_clearTonerMode)
    {
        m_clearTonerGroup = clearToner;
        m_swatchList->SetClearTonerView(clearToner);
    }
    m_swatchList->SetData(swatches, m_substituteGroup);
    // The same row under another output profile keeps the selected swatch. Another row, or a list
    // without a selection, starts at the first swatch.
    if (row != m_lastGroupRow || !m_swatchList->GetSelectedSwatch())
        m_swatchList->SelectIndexInList(0);
    m_swatchList->ShowSelectionNow();
    m_lastGroupRow = row;
    // The information panel changes its content only with the group, so the page is laid out again
    // only then.
    if (groupChanged)
    {
        m_info->ReArrange();
        Layout();
    }
    EnablePrintBtn(true);
}

// Sets the tools for clear-toner mode after a load or a clearing. For a clear-toner group both
// Delete and Print end up disabled.
void SpotColorsView::UpdateClearTonerTools()
{
    stProfile* group = GetCurrentSelectedColorProfile();
    const stSwatch* swatch = m_swatchList->GetSelectedSwatch();
    bool deletable = group && m_manager->CanDeleteColorGroup(group);
    if (group && swatch && m_clearTonerGroup && !deletable)
        deletable = m_manager->CanDeleteColorSwatch(group, swatch);
    m_clearTonerGroup = group && m_manager->IsClearTonerGroup(group);
    // With no swatch to select, nothing else would empty the properties panel, so it gets a null
    // swatch here.
    if (m_swatchList->Swatches().empty())
        m_properties->SetSwatchProperties(nullptr, m_substituteGroup, m_clearTonerGroup, m_customRedGroup);
    if (DCToolButton* remove = GetTool(wxID_DELETE))
        remove->Enable(!IsReadOnly() && deletable && !m_clearTonerGroup);
    if (DCToolButton* print = GetTool(PrintId))
        print->Enable(!m_clearTonerGroup);
}

// The measuring flow leaves first, while the manager is still set; ResetControls then drops it.
void SpotColorsView::Leave()
{
    m_measuring.Leave();
    ResetControls();
    // The next visit starts again from the server's defaults.
    m_jobProperties.Clear();
    m_jobPropertiesOutputId.clear();
}

void SpotColorsView::PrefChanged()
{
    // The paper line gives a custom size in the preferred unit of length, so a changed unit needs
    // a new text.
    if (IsJobPropertiesMode())
        UpdateOutProfilePaperSource();
}

// Reads the job properties afresh and looks up the profile that they name. A name that the server
// does not have gives way to the first profile; with no profiles at all, the id stays as it was.
void SpotColorsView::TakeOutputProfileOfJobProperties()
{
    m_jobProperties.Clear();
    m_jobProperties.Fill(*m_manager);
    // Has to come before the lookup, since GetOutputProfile reads the name that this puts on the
    // bar.
    UpdateOutProfilePaperSource();
    const int index = m_outputNames.Index(GetOutputProfile(), true);
    if (index != wxNOT_FOUND)
        SelectJobPropertiesOutput(index);
    else if (!m_outputNames.empty())
    {
        UseJobPropertiesOutput(0);
        SelectJobPropertiesOutput(0);
    }
}

// Takes a valid index into m_outputIds. The id is what the page works with; the hidden choice box
// follows so that a test of its selection finds one.
void SpotColorsView::SelectJobPropertiesOutput(size_t index)
{
    m_jobPropertiesOutputId = m_outputIds[index];
    m_outputChoice->SetSelection(static_cast<int>(index));
}

void SpotColorsView::OnProperties(wxCommandEvent&)
{
    if (!IsJobPropertiesMode())
        return;
    // Taken before the dialog, which may change the output profile; afterwards the two states are
    // compared.
    const bool extendedBefore = GetCurrentSelectedOutputProfileColorMode().length() > 4;
    const long result = LaunchJobProperties(this);
    if (ServerHasGone())
        return; // the application is closing
    // Going from four colorants to five, or back, changes which groups are listed. A change from
    // one four-colorant profile to another needs no new list.
    if (extendedBefore != (GetCurrentSelectedOutputProfileColorMode().length() > 4))
    {
        // Substitute groups come and go with the number of colorants; the selected group stays selected.
        long row = SelectedGroupRow();
        // Row numbers may shift in the new list, so the group is found again by its item data.
        const wxUIntPtr group = row >= 0 ? m_groupList->GetItemData(row) : 0;
        RecreateList();
        for (long again = 0; group && again < m_groupList->GetItemCount(); ++again)
        {
            if (m_groupList->GetItemData(again) == group)
                row = again;
        }
        // If the group is no longer listed, the old row number is used, cut to the last row. With
        // no group selected before, row is -1 and nothing is selected.
        SelectIndexInList(row);
    }
    // A dialog that was not taken leaves the bar as it is.
    if (result == 0)
        UpdateOutProfilePaperSource();
    // The focus returns to the list that was active before the dialog.
    if (m_activeList == ActiveList::Groups)
        m_groupList->SetFocus();
    else
        m_swatchList->SetFocus();
}

// Gives 0 when the settings were taken and -1 when they were not or no data source exists.
// OnProperties refreshes the bar only on 0.
long SpotColorsView::LaunchJobProperties(wxWindow* parent)
{
    ZAZE_DataSource* source = m_session->GetApfDataSource();
    if (!source)
        return -1;
    const SpotJobProperties::HandOff handOff =
        m_jobProperties.LaunchJobProperties(parent, *source, *m_manager, m_outputNames, GetOutputProfile());
    if (!handOff.taken)
        return -1;
    if (handOff.newOutputProfile)
    {
        const size_t index = *handOff.newOutputProfile;
        // The id and the bar's name are set before OnProfileChanged, which reads both to see the
        // change and to fetch the swatches.
        SelectJobPropertiesOutput(index);
        m_propertyBar->SetOutputProfile(m_outputNames[index]);
        m_manager->CloseSpotTables();
        OnProfileChanged();
    }
    return 0;
}

void SpotColorsView::UpdateOutProfilePaperSource()
{
    // Name and paper line come from the same job properties and are set together, so that the bar
    // does not mix two states.
    m_propertyBar->SetOutputProfile(m_jobProperties.OutputProfile());
    m_propertyBar->SetPaperLine(PaperLineText(m_jobProperties.Table(), CurrentPreferences().measurementUnit));
    m_toolBarPanel->Layout();
}

// Empties the page and lets go of the server. The order counts: the listener is withdrawn and the
// dialogs and the instrument are stopped before the lists and the manager go.
void SpotColorsView::ResetControls()
{
    StopListening();
    m_find.CloseFindDialog();
    m_measuring.Stop();
    // The rows hold addresses of the manager's groups, so they go before the manager does.
    m_groupList->DeleteAllItems();
    m_groupRows.clear();
    m_swatchList->ClearData();
    m_info->ClearAllValues();
    // From here on, the handlers that test the manager return early until Populate sets one again.
    m_manager = nullptr;
    m_lastGroupId.clear();
    m_lastOutputProfile.clear();
    m_lastGroupRow = -1;
    // Conversions built on this server's exported profiles must not serve the next one.
    m_conversions.Forget();
    m_inspection.EmptySpotColorsDirectory();
}

void SpotColorsView::OnEditColorPreset(wxCommandEvent&)
{
    SwitchToPage(SubTab::ColorManagement);
}

void SpotColorsView::OnEditProfiles(wxCommandEvent&)
{
    SwitchToPage(SubTab::Profiles);
}

void SpotColorsView::OnRestore()
{
    ShowMessage(this, _("Not Implemented"), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION);
}

void SpotColorsView::OnDelete(wxCommandEvent&)
{
    if (IsReadOnly() || !m_manager)
        return;
    // Delete means whatever list was active last. A swatch is deleted through a queued event,
    // which the list handles once this command has returned; wxWidgets then frees the event.
    if (m_activeList == ActiveList::Swatches)
        wxQueueEvent(m_swatchList, new wxCommandEvent(wxEVT_SPOTCOLORSWATCHDELETE));
    else
        DeleteColorProfile(true);
}

// The group list's rows, for the work flows

long SpotColorsView::ManagerRow(long row) const
{
    // Turns a shown row into the position in the manager's list. With the notes 0 and 2, row 1
    // gives 2, while row 2 or a negative row gives 3, one past the highest noted position.
    if (row >= 0 && row < static_cast<long>(m_groupRows.size()))
        return m_groupRows[row];
    // Past the last row: the end of the manager's list.
    return m_groupRows.empty() ? 0 : *std::max_element(m_groupRows.begin(), m_groupRows.end()) + 1;
}

long SpotColorsView::SelectedGroupRow() const
{
    return m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

bool SpotColorsView::GroupListHasFocus() const
{
    // The focus may lie in a child of the list, such as its label editor, so the search climbs
    // through the parents.
    for (const wxWindow* focus = FindFocus(); focus; focus = focus->GetParent())
    {
        if (focus == m_groupList)
            return true;
    }
    return false;
}

// Fills the list again and selects a row; a negative one leaves it without a selection.
void SpotColorsView::RefreshGroups(long select)
{
    RecreateList();
    if (select >= 0)
        SelectIndexInList(select);
}

// Null for a row outside the list, so callers can pass -1 from SelectedGroupRow unchecked.
stProfile* SpotColorsView::GroupAt(long row) const
{
    if (row < 0 || row >= m_groupList->GetItemCount())
        return nullptr;
    return reinterpret_cast<stProfile*>(m_groupList->GetItemData(row));
}

void SpotColorsView::ReloadSelectedGroup()
{
    // An empty last id differs from that of a selected group, so OnProfileChanged reads the group
    // anew. With no group selected the two match, and nothing is loaded.
    m_lastGroupId.clear();
    OnProfileChanged();
}

// When neither list qualifies, the active one stays as it was.
void SpotColorsView::SetSameSwatchListSelected()
{
    if (GroupListHasFocus())
        m_activeList = ActiveList::Groups;
    else if (m_swatchList->GetSelectedSwatch())
        m_activeList = ActiveList::Swatches;
}

// Menus

bool SpotColorsView::FillNewMenu(wxMenu& menu)
{
    // False tells the caller that there is no menu to show.
    if (!m_manager)
        return false;
    const bool output = m_outputChoice->GetSelection() >= 0;
    const bool fewColorants = GetCurrentSelectedOutputProfileColorMode().length() <= LongestProcessMode;
    menu.Append(NewGroupId, _("Group"))->Enable(output && !IsReadOnly());
    // A plain colour cannot go into a substitute group, which has its own entry below.
    menu.Append(NewSpotColorId, _("Spot Color"))->Enable(!m_substituteGroup && CanAddColor());
    if (!m_manager->IsPressRGBSupport() && m_manager->IsSubsColorFeatureAvailable())
    {
        // Offered with an output profile of at most four colorants, the same bound by which
        // RecreateList lists these groups.
        menu.Append(NewSubstituteGroupId, _("Substitute Group"))
            ->Enable(output && fewColorants && !IsReadOnly());
        menu.Append(NewSubstituteColorId, _("Substitute Color"))->Enable(m_dialogs.CanAddSubstituteColor());
    }
    return true;
}

void SpotColorsView::OnNew()
{
    DCToolButton* button = GetTool(NewId);
    wxMenu menu;
    // The menu opens below the button, its top at the button's height plus a gap of 6.
    if (button && FillNewMenu(menu))
        RunPopupMenuThenCommand(*button, menu, wxPoint(0, button->GetSize().y + FromDIP(MenuGap)));
}

void SpotColorsView::OnGroupProfileContextMenu(wxListEvent& event)
{
    if (const std::unique_ptr<wxMenu> menu = CreateGroupMenu(event.GetIndex()))
        RunPopupMenu(*m_groupList, *menu);
}

// Builds the menu for the selected group; `row` serves only to test for a hit and to limit the
// moves. Null means that no menu opens.
std::unique_ptr<wxMenu> SpotColorsView::CreateGroupMenu(long row)
{
    stProfile* group = row < 0 ? nullptr : GetCurrentSelectedColorProfile();
    if (!group || !m_manager)
        return nullptr;
    const bool readOnly = IsReadOnly();
    const bool factory = group->IsLocked();
    const bool superimpose = m_manager->IsSuperImposeColorGroup(group);
    const long rows = m_groupList->GetItemCount();
    // In clear-toner mode the group in row 0 keeps its place: row 1 cannot move up, row 2 can. A
    // press-RGB server starts from row 0 in any case.
    const long firstMovable = m_clearTonerMode ? 1 : 0;
    const bool clearGroup = m_clearTonerMode && m_manager->IsClearTonerGroup(group);

    auto menu = std::make_unique<wxMenu>();
    // The clear-toner group can be given a colour and nothing else, so its menu ends here.
    if (clearGroup)
    {
        menu->Append(NewSpotColorId, _("Add Color"))->Enable(m_dialogs.CanAddClearTonerColor());
        return menu;
    }
    // A press-RGB server neither inspects, prints nor reverts its groups.
    const bool pressRgb = m_manager->IsPressRGBSupport();
    if (!pressRgb && AppsUtils::GetInstance()->IsKVRSInstalled())
        menu->Append(InspectId, _("Inspect"))->Enable(!superimpose);
    // The caption is the same for both kinds of group, but the command differs, as a substitute
    // colour has its own dialog.
    if (!pressRgb && m_manager->IsSubstituteColorGroup(group))
        menu->Append(NewSubstituteColorId, _("Add Color"))->Enable(m_dialogs.CanAddSubstituteColor());
    else
        menu->Append(NewSpotColorId, _("Add Color"))->Enable(CanAddColor() && (!pressRgb || !factory));
    menu->Append(RenameGroupId, _("Rename"))->Enable(!factory && !readOnly);
    menu->Append(DuplicateGroupId, _("Duplicate"))->Enable(!readOnly && (pressRgb || !superimpose));
    menu->Append(wxID_DELETE, _("Delete"))->Enable(!readOnly && m_manager->CanDeleteColorGroup(group));
    menu->Append(ExportId, _("Export"))->Enable(group->isUploadable && (pressRgb || !superimpose));
    if (!pressRgb && m_manager->IsPrintSpotColorSupported())
        menu->Append(PrintId, m_manager->GetPrintDisplayValue());
    menu->AppendSeparator();
    menu->Append(wxID_CUT, _("Cut"))->Enable(false);
    menu->Append(wxID_COPY, _("Copy"))->Enable(!readOnly && (pressRgb || !superimpose));
    menu->AppendSeparator();
    menu->Append(MoveGroupUpId, _("Move Up"))->Enable(!readOnly && row > (pressRgb ? 0 : firstMovable));
    menu->Append(MoveGroupDownId, _("Move Down"))->Enable(!readOnly && row < rows - 1);
    if (!pressRgb && factory)
    {
        menu->AppendSeparator();
        menu->Append(RevertGroupId, _("Revert to Factory"))->Enable(!readOnly && !superimpose);
    }
    return menu;
}

void SpotColorsView::OnListEmptyRightClick(wxListEvent& event)
{
    // The swatch list has its own menu below its rows.
    if (event.GetEventObject() != m_groupList && event.GetId() != GroupListId)
    {
        // Skipped, so that the event can go on to other handlers.
        event.Skip();
        return;
    }
    // The manager has to be ready, not just present, before a new group is offered.
    if (!m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return;
    wxMenu menu;
    menu.Append(NewGroupId, _("Add Group"))->Enable(!IsReadOnly());
    if (!m_manager->IsPressRGBSupport() && m_manager->IsSubsColorFeatureAvailable())
        menu.Append(NewSubstituteGroupId, _("Add Substitute Group"))
            ->Enable(!IsReadOnly() &&
                     GetCurrentSelectedOutputProfileColorMode().length() <= LongestProcessMode);
    menu.AppendSeparator();
    // Enabled only when the clipboard holds a group; copied colours do not count here.
    menu.Append(wxID_PASTE, _("Paste"))->Enable(!IsReadOnly() && ClipboardOffers(SpotColorFormat::Profile));
    RunPopupMenu(*m_groupList, menu);
}

void SpotColorsView::OnProfileMoveUp(wxCommandEvent& event)
{
    // Without the group list in focus the colours move.
    if (GroupListHasFocus())
        m_groupCommands.OnProfileMoveUp();
    else
        m_swatchList->OnMoveUp(event);
}

// The counterpart of OnProfileMoveUp: the focus decides between the group and its colours.
void SpotColorsView::OnProfileMoveDown(wxCommandEvent& event)
{
    if (GroupListHasFocus())
        m_groupCommands.OnProfileMoveDown();
    else
        m_swatchList->OnMoveDown(event);
}

// What the page does for its swatch list, its panels and the colour dialogs

void SpotColorsView::OnSwatchSelected(stSwatch* swatch)
{
    const wxWindow* focus = FindFocus();
    const bool inGroupList = focus && (focus == m_groupList || focus->GetParent() == m_groupList);
    // Delete follows the swatch only while the focus is outside the group list; inside it, the
    // button stands for the group and keeps its state.
    if (swatch && !IsReadOnly() && focus && !inGroupList && m_manager)
    {
        if (DCToolButton* remove = GetTool(wxID_DELETE))
            remove->Enable(m_manager->CanDeleteColorSwatch(GetCurrentSelectedColorProfile(), swatch));
    }
    // Runs for a null swatch too, which empties the panel.
    m_properties->SetSwatchProperties(swatch, m_substituteGroup, m_clearTonerGroup, m_customRedGroup);
}

// The call that follows a group selection only clears the flag; the next one makes the swatches
// active. Without this, showing a group's first colour would turn Delete from the group to that
// colour.
void SpotColorsView::SetSwatchListSelected()
{
    if (!m_groupSelected)
        m_activeList = ActiveList::Swatches;
    m_groupSelected = false;
}

void SpotColorsView::EnableDeleteBtn(bool enable)
{
    if (enable && m_activeList == ActiveList::Groups && m_groupSelected)
        return;
    if (DCToolButton* remove = GetTool(wxID_DELETE))
        remove->Enable(enable && !IsReadOnly());
}

void SpotColorsView::EnablePrintBtn(bool enable)
{
    if (DCToolButton* print = GetTool(PrintId))
        print->Enable(enable);
}

// Exports the profile through the manager if need be. The path is empty without one, and the
// conversions get it as it is.
wxString SpotColorsView::GetExportedOutputProfilePath(const wxString& outputProfileId)
{
    return m_manager ? m_conversions.ExportedPath(*m_manager, outputProfileId) : wxString();
}

// Converts with the profile instance that the caller has opened; the page only makes sure that an
// output profile is chosen.
bool SpotColorsView::GetNColorLABConvertedValue(LmICCInstance* output, const NClr& colorants, float* lab)
{
    return !GetCurrentSelectedOutputProfileID().empty() &&
           ColorConversions::ColorantsToLab(output, colorants, lab);
}

// Opens the exported form of the chosen profile itself, for callers without an instance. False
// means that `lab` should not be used.
bool SpotColorsView::GetNColorLABConvertedValue(const NClr& colorants, float* lab)
{
    const wxString id = GetCurrentSelectedOutputProfileID();
    return !id.empty() && m_conversions.ColorantsToLab(GetExportedOutputProfilePath(id), colorants, lab);
}

bool SpotColorsView::GetNColorFromLab(const float* lab, NClr& colorants)
{
    const wxString id = GetCurrentSelectedOutputProfileID();
    return !id.empty() && m_conversions.LabToColorants(GetExportedOutputProfilePath(id), lab, colorants);
}

// Black stands in when no output profile is chosen, as the result has to be some colour.
wxColour SpotColorsView::GetLabOriginalColor(const float* lab)
{
    const wxString id = GetCurrentSelectedOutputProfileID();
    if (id.empty())
        return *wxBLACK;
    return m_conversions.LabToScreen(GetExportedOutputProfilePath(id), lab);
}

wxColour SpotColorsView::GetNColorLABConvertedColor(const NClr& colorants)
{
    return GetScreenColor(colorants, m_monitorCompensation);
}

wxColour SpotColorsView::GetICCConvertedColorForMC(const NClr& colorants, LmICCInstance* monitor,
                                                   LmICCInstance* output)
{
    return ColorConversions::ColorantsToScreen(colorants, monitor, output);
}

void SpotColorsView::OnMonitorCompensation(wxCommandEvent&)
{
    // Switched before the message, which tells the new state.
    m_monitorCompensation = !m_monitorCompensation;
    ShowWarning(this,
                m_monitorCompensation
                    ? _("Monitor Compensation is activated.  Press Ctrl+Shift+M to de-activate.")
                    : _("Monitor Compensation is de-activated.  Press Ctrl+Shift+M to activate."),
                _("Spot Colors"));
    // The message box runs its own event loop, in which the server may have gone; then the swatch
    // list must be left alone.
    if (!ServerHasGone())
    {
        m_swatchList->ApplyMonitorCompensation(m_monitorCompensation);
        // Selecting the current row again brings its properties up to date. With no selection the
        // search gives -1, which max turns into row 0.
        m_swatchList->SelectIndexInList(
            std::max(0L, m_swatchList->List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
    }
}

void SpotColorsView::ApplyMonitorCompensation(bool on)
{
    // An unchanged setting spares the swatch list the new conversion.
    if (on == m_monitorCompensation)
        return;
    m_monitorCompensation = on;
    m_swatchList->ApplyMonitorCompensation(on);
}

bool SpotColorsView::IsPressRGB() const
{
    return m_manager && m_manager->IsPressRGBSupport();
}

wxString SpotColorsView::GetLocalizedColorMode()
{
    const wxString mode = GetCurrentSelectedOutputProfileColorMode();
    return m_manager ? m_manager->GetLoclColorMode(mode) : mode;
}

void SpotColorsView::EditSwatch()
{
    // Sends the list its own Edit command, so that this way and its menu share one handler.
    // ProcessEvent returns after the handling, so the event can live on the stack.
    wxCommandEvent edit(wxEVT_MENU, SpotColorsSwatchListPanel::EditId);
    m_swatchList->GetEventHandler()->ProcessEvent(edit);
}

void SpotColorsView::EditSwatchInOptimizer()
{
    m_swatchList->EditInOptimizer();
}

void SpotColorsView::LeaveForOtherApplication()
{
    OnLeaving();
    // The page takes no input while the other application has the work.
    Enable(false);
}

void SpotColorsView::GetSubstituteOriginalColor(const wxString& name, SubstituteOriginalColor& out) const
{
    ReadSubstituteName(name, out);
}

wxString SpotColorsView::GetUniqueColorName(const wxString& name) const
{
    return m_swatchList->GetUniqueColorName(name);
}

wxString SpotColorsView::CreateNewColorName(const wxString& base)
{
    return m_swatchList->CreateNewColorName(base);
}

// Asks for a prefix and a suffix when the server offers both. Only wxID_ABORT comes back as such;
// OK, Cancel and having nothing to ask all give 0. After Cancel both strings are as the caller set
// them.
int SpotColorsView::GetPrefixAndSuffix(const wxString& outputProfileId, const wxString& groupId,
                                       wxString& prefix, wxString& suffix)
{
    if (!m_manager)
        return 0;
    wxArrayString prefixes;
    wxArrayString suffixes;
    m_manager->GetPrefices(outputProfileId, groupId, prefixes);
    m_manager->GetSuffices(outputProfileId, groupId, suffixes);
    // The first entries speak for the lists: if either is empty there is nothing to choose, and no
    // dialog opens.
    if (prefixes.empty() || suffixes.empty() || prefixes[0].empty() || suffixes[0].empty())
        return 0;
    SpotColorsRenameColorDlg dialog(this, prefixes, suffixes);
    dialog.SetBackgroundColour(GetTheme().background);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_OK)
        dialog.GetPrefixSuffixSelection(prefix, suffix);
    return result == wxID_ABORT ? wxID_ABORT : 0;
}

// ColorDialogServices

wxColour SpotColorsView::GetScreenColor(const NClr& colorants, bool compensated)
{
    // Compensation goes from the colorants to Lab through the output profile, then to the screen.
    // If the first step fails, the plain conversion below is used.
    if (compensated)
    {
        float lab[3];
        if (GetNColorLABConvertedValue(colorants, lab))
            return GetLabOriginalColor(lab);
    }
    // Uses the first four colorants only, so a fifth has no effect on this colour.
    return CMYKClr{colorants.bytes[0], colorants.bytes[1], colorants.bytes[2], colorants.bytes[3]}
        .GetRGBClr();
}

void SpotColorsView::GetPatchVariations(const stSwatch& swatch, long gradation, long printStyle,
                                        std::vector<int>& patches, std::vector<int>& second)
{
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    // Without a manager both lists stay as the caller passed them. With no group selected, the
    // group's id is sent empty.
    if (m_manager)
        m_manager->GetSubsetPatchVariation(GetCurrentSelectedOutputProfileID(),
                                           group ? group->id : wxString(), &swatch, gradation, printStyle,
                                           patches, second);
}

bool SpotColorsView::IsPrintSupported() const
{
    return CanPrint();
}

wxString SpotColorsView::GetPrintDisplayValue() const
{
    return m_manager ? m_manager->GetPrintDisplayValue() : wxString();
}

bool SpotColorsView::AddAnotherSpotColor(const stSwatch& swatch)
{
    // AddSwatch reports success as 0, which becomes true here.
    return m_swatchList->AddSwatch(&swatch) == 0;
}

bool SpotColorsView::IsBrightness() const
{
    return m_brightness;
}

int SpotColorsView::GetFineCoarseStep() const
{
    return m_fineCoarseStep;
}

// Keeps the settings of the tuning for the next dialog. Compensation goes through
// ApplyMonitorCompensation, so the swatch list is redrawn only if it changed.
void SpotColorsView::SaveTuning(bool brightness, int step, bool monitorCompensation)
{
    m_brightness = brightness;
    m_fineCoarseStep = step;
    ApplyMonitorCompensation(monitorCompensation);
}
