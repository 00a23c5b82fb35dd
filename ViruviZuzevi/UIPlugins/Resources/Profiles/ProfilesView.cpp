/*
 * Builds the profile page and carries state between its lists, tool bar and side panels.
 * CreateDefaultView makes the controls and leaves them cleared; Populate then ties them to the
 * session's manager, follows its changes and fills the lists. After that the selection drives the
 * page through SetAllFields, ClearAllFields and OnMultipleSelection, which fill or empty the
 * panels and set the buttons. The controls must exist before Populate runs, and m_manager must be
 * set before SetAllFields is given a profile.
 */
#include "UIPlugins/Resources/Profiles/ProfilesView.h"

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ColorPresetPanel.h"
#include "UIPlugins/Resources/Profiles/SidePanels/DefaultButtonPanel.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfileDetailsPanel.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfileHeaderPanel.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfilePreviewPanel.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "controls/DCToolBar.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <wx/accel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

ProfilesView::ProfilesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
}

ProfilesView::~ProfilesView() = default;

void ProfilesView::Initialize()
{
    // A repeated call has to stop here, since BindCommands would add a second set of handlers.
    if (IsInitialized())
        return;

    const wxBusyCursor busy;
    AbstractFeatureView::Initialize();
    // The key arrives as wxID_DELETE, not as DeleteId, and BindCommands sends both to OnDelete.
    // The accelerator knows nothing of the button's state, so OnDelete checks that itself.
    const wxAcceleratorEntry deleteKey(wxACCEL_NORMAL, WXK_DELETE, wxID_DELETE);
    SetAcceleratorTable(wxAcceleratorTable(1, &deleteKey));
    BindCommands();
}

void ProfilesView::CreateDefaultView()
{
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    CreateToolBar();

    m_lists = new ProfilesScrollPanel(this);
    m_lists->SetBackgroundColour(theme.background);
    m_lists->SetForegroundColour(theme.text);
    // Only the width of 1 lasts: Expand stretches the height to that of the body, which leaves a
    // thin line between the lists and the panels.
    auto* divider = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    divider->SetBackgroundColour(theme.line);
    divider->DisableFocusFromKeyboard();

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_lists, wxSizerFlags(1).Expand());
    body->Add(divider, wxSizerFlags().Expand());
    body->Add(CreateSidePanels(), wxSizerFlags().Expand());

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(m_toolBar, wxSizerFlags().Expand());
    page->Add(body, wxSizerFlags(1).Expand());
    page->Add(new ColorPresetPanel(this), wxSizerFlags().Expand());
    SetSizer(page);
    // Has to come after CreateToolBar and CreateSidePanels, because it calls into the buttons and
    // panels that they make. The page so starts as if nothing were selected.
    ClearAllFields();
    Layout();
}

void ProfilesView::CreateToolBar()
{
    m_toolBar = new DCToolBar(this);
    m_toolBar->SetName(GetName());
    m_toolBar->SetHeader(ProfileManagerCaption(), {});

    // wxTRANSLATE only marks a label for the catalogue, so the translation is looked up here. The
    // button gets both the translated and the original text.
    const auto add = [this](int id, const char* label, enumButtonType picture) {
        return m_toolBar->AddButton(id, wxGetTranslation(label), label, picture);
    };
    // Without the suite m_newButton stays null, so code that goes through the buttons has to test
    // for it.
    if (IsSuiteInstalled())
        m_newButton = add(NewId, wxTRANSLATE("New"), enumButtonType::New);
    m_settingsButton = add(SettingsId, wxTRANSLATE("Settings"), enumButtonType::Settings);
    m_importButton = add(ImportId, wxTRANSLATE("Import"), enumButtonType::Import);
    m_exportButton = add(ExportId, wxTRANSLATE("Export"), enumButtonType::Export);
    m_paperSimulationButton =
        add(PaperSimulationId, wxTRANSLATE("Paper Simulation"), enumButtonType::PaperSimulation);
    m_deleteButton = add(DeleteId, wxTRANSLATE("Delete"), enumButtonType::Delete);

    for (DCToolButton* changes :
         {m_newButton, m_settingsButton, m_importButton, m_paperSimulationButton, m_deleteButton})
    {
        if (changes)
            m_toolBar->GiveWayLast(changes);
    }
    m_importButton->SetAsDropDown();
    m_paperSimulationButton->Disable();
    m_deleteButton->ShowBorder(true, true);
    // The id is ignored because Import is the only button made a drop-down. The menu is filled
    // when it is asked for, by which time m_manager has to be set.
    m_toolBar->SetSubMenuCallBack([this](const int&, wxMenu* menu) { return FillImportMenu(*menu); });
    m_toolBar->Realize();
}

// Creates the four panels as children of one band and stacks them. The details take the spare
// height; the default panel starts hidden but is still filled and cleared with the others.
wxWindow* ProfilesView::CreateSidePanels()
{
    auto* side = new wxPanel(this);
    side->SetBackgroundColour(GetTheme().band);
    m_header = new ProfileHeaderPanel(side, *this);
    m_preview = new ProfilePreviewPanel(side);
    m_details = new ProfileDetailsPanel(side);
    m_defaultPanel = new DefaultButtonPanel(side);
    m_defaultPanel->Hide();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_header, wxSizerFlags().Expand());
    column->Add(m_preview, wxSizerFlags().Expand());
    column->Add(m_details, wxSizerFlags(1).Expand());
    column->Add(m_defaultPanel, wxSizerFlags().Expand());
    side->SetSizer(column);
    return side;
}

long ProfilesView::Populate()
{
    // The session may be another server's by now.
    auto* manager = m_session->Get<ProfilesManager>();
    // Nothing of the page has been touched yet, so a manager that is missing or not ready leaves
    // the earlier contents and m_manager as they were.
    if (!manager || manager->GetState() != FeatureManagerAbstract::Ready)
        return NotFilled;
    m_manager = manager;

    m_details->SetTarvo3Server(m_manager->IsTarvo3Server());
    m_preview->SetPressQueue(m_manager->IsPressQueueSupport());
    m_paperSimulationEditable = m_manager->IsPaperSimulationEditSupported();
    // A server that cannot edit paper simulation has the button hidden, not just disabled, and the
    // tool bar is laid out again to suit.
    m_paperSimulationButton->Show(m_paperSimulationEditable);
    m_toolBar->Layout();

    // Listening comes first, so that no change falls between reading the lists and following them.
    m_changes.Listen(
        m_manager, *this, [this](ProfileChangeNotice notice) { m_lists->ApplyChange(std::move(notice)); },
        [](void* notice) { return *static_cast<const ProfileChangeNotice*>(notice); });
    m_manager->Refresh();
    m_lists->Populate(m_session, m_manager);
    // The count is asked of the lists, so it has to wait until they have been filled.
    UpdateProfileCount(m_lists->GetProfilesCount());
    Layout();
    return Filled;
}

void ProfilesView::SetAllFields(stProfile* profile, const wxString& calibrationText,
                                const wxString& deviceClassText)
{
    // Null stands for no selection. Leaving here also keeps m_manager from being used before
    // Populate has set it.
    if (!profile)
        return ClearAllFields();

    m_header->SetAllFields(*profile, OffersCurveEditor(*profile, m_manager->IsPressRGBServer()));
    m_preview->SetBitmap(m_manager->GetProfileTypeFromStrType(profile->strType));
    m_details->SetAllFields(*profile, calibrationText, deviceClassText);
    m_defaultPanel->SetAllFields(*profile);

    // Both must hold: the server can edit the simulation and the profile is of that type. A
    // profile of any other type disables the button even on a server that can.
    EnablePaperSimulation(m_paperSimulationEditable && profile->strType == ProfileTypeText::Simulation);
    m_deleteButton->Enable(m_manager->CanProfileDelete(profile));
    m_exportButton->Enable(m_manager->CanProfileExport(profile));
    m_settingsButton->Enable();
    if (m_newButton)
        m_newButton->Enable();
}

void ProfilesView::ClearAllFields()
{
    ClearSidePanels();
    // The list may contain a null m_newButton. SetAllFields enables these four again once a single
    // profile is selected.
    for (DCToolButton* button : {m_deleteButton, m_settingsButton, m_exportButton, m_newButton})
    {
        if (button)
            button->Disable();
    }
}

// Details of one profile would not be true of several, so the panels are emptied and only the
// picture for the kind is set. The three flags come ready from the caller and go to the buttons as
// they are.
void ProfilesView::OnMultipleSelection(bool canDelete, bool canExport, bool canSettings, enumProfileType kind)
{
    ClearSidePanels();
    m_preview->SetBitmap(kind);
    m_deleteButton->Enable(canDelete);
    m_exportButton->Enable(canExport);
    m_settingsButton->Enable(canSettings);
}

// Leaves the preview alone; OnMultipleSelection sets its picture straight after this call.
void ProfilesView::ClearSidePanels()
{
    m_header->ClearAllFields();
    m_details->ClearAllFields();
    m_defaultPanel->ClearAllFields();
}

void ProfilesView::EnablePaperSimulation(bool enable)
{
    m_paperSimulationButton->Enable(enable);
}

void ProfilesView::UpdateProfileCount(int count)
{
    // Twelve profiles give " (Total:12)" after the caption. A translation of the format has to
    // keep its one %d.
    m_toolBar->SetHeader(ProfileManagerCaption(), wxString::Format(_(" (Total:%d)"), count));
}

void ProfilesView::Edit()
{
    m_lists->EditProfile();
    // The server may be gone by the time EditProfile returns, and the tool bar is then left alone.
    if (!ServerHasGone())
        m_toolBar->Refresh();
}

void ProfilesView::KVRSEdit()
{
    m_lists->KVRSEditProfile();
}

wxString ProfilesView::GetKVRSProfileViewPath()
{
    return m_lists->GetKVRSExportedProfileViewPath();
}
