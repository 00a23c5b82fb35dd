// The one selection that the lists share, and its context menu.

#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "util/Modal.h"

#include <wx/utils.h>

#include <algorithm>
#include <utility>

// Makes several lists behave as one selection and keeps the details and actions in step with it.
// The lists themselves hold the selection, and GetSelectedProfiles reads it from them whenever it
// is needed. A change in one list may clear the others, and it queues a single update, with
// m_updateQueued marking that one is on its way. UpdateActions then shows the details of one
// profile, or what can be done with several. The context menu takes its enabled entries from the
// same rules.
wxDEFINE_EVENT(wxEVT_UPDATE_ACTIONS, wxCommandEvent);

namespace
{

void DeselectAll(ProfilesListCtrl& list)
{
    // NoRow in the place of a row addresses all the rows at once.
    if (list.GetSelectedItemCount() > 0)
        list.SetItemState(NoRow, 0, wxLIST_STATE_SELECTED);
}

void AppendEntry(wxMenu& menu, int id, const wxString& label, bool enabled)
{
    menu.Append(id, label)->Enable(enabled);
}

void AppendEditWith(wxMenu& menu, const SelectionActions& actions)
{
    // The menu owns this submenu once it has been appended.
    auto* editors = new wxMenu;
    AppendEntry(*editors, ProfilesScrollPanel::EditId, _("Color Editor..."), actions.colorEditor);
    // An editor that is not offered has no entry at all, while one that is offered but cannot run
    // now is shown disabled.
    if (actions.offersProfileEditor)
    {
        AppendEntry(*editors, ProfilesScrollPanel::ProfileEditorId, _("Halvo Profile Editor..."),
                    actions.profileEditor);
    }
    menu.Append(ProfilesScrollPanel::EditWithId, _("Edit with"), editors)
        ->Enable(actions.colorEditor || actions.profileEditor);
}

} // namespace

void ProfilesScrollPanel::BindSelectionEvents()
{
    Bind(wxEVT_LIST_ITEM_SELECTED, &ProfilesScrollPanel::OnListSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &ProfilesScrollPanel::OnListSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &ProfilesScrollPanel::OnListItemRClick, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &ProfilesScrollPanel::OnListItemActivated, this);
    // The id 0 has to match the one that QueueUpdateActions gives the event, or the update would
    // not arrive.
    Bind(
        wxEVT_UPDATE_ACTIONS, [this](wxCommandEvent&) { UpdateActions(); }, 0);

    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnSettingsMenu, this, SettingsId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnEditMenu, this, EditId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnKVRSQelProfileEditorMenu, this, ProfileEditorId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnExportMenu, this, ExportId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnDeleteMenu, this, DeleteId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnKVRSInpectMenu, this, InspectId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnKVRSCompareProfilesMenu, this, CompareId);
}

// The order is that of the groups and then of the rows, not that of the clicks. The first selected
// profile, and the two that are compared, follow from this order.
std::vector<ListedProfile> ProfilesScrollPanel::GetSelectedProfiles() const
{
    std::vector<ListedProfile> selection;
    for (const stProfileScrollItem& group : m_groups)
    {
        for (long row = NextSelectedRow(*group.list); row != NoRow; row = NextSelectedRow(*group.list, row))
        {
            // A row for which the manager has no record is left out, so the result can be shorter
            // than the number of selected rows.
            if (stProfile* record = m_manager->GetProfileFromIndex(group.kind, row))
                selection.push_back({group.kind, record});
        }
    }
    return selection;
}

std::optional<ListedProfile> ProfilesScrollPanel::FirstSelected() const
{
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    return selection.empty() ? std::nullopt : std::optional(selection.front());
}

wxString ProfilesScrollPanel::GetListSelection(enumProfileType kind) const
{
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    const auto found = std::ranges::find(selection, kind, &ListedProfile::kind);
    // With several of this kind selected, the first one counts. With none, the name is empty.
    return found == selection.end() ? wxString() : found->record->GetDisplayName();
}

void ProfilesScrollPanel::SelectOnly(enumProfileType kind, long row)
{
    const stProfileScrollItem* group = FindGroup(kind);
    // Tested before anything is cleared, so a row that does not exist leaves the present selection
    // as it was.
    if (!group || row < 0 || row >= group->list->GetItemCount())
        return;

    for (const stProfileScrollItem& each : m_groups)
        DeselectAll(*each.list);
    group->list->SetSelection(CZqListSelection::Only(row));
    // Done at once and not queued, so the details fit the new selection when this returns.
    UpdateActions();
}

void ProfilesScrollPanel::SetSpecialSelection(bool on)
{
    for (const stProfileScrollItem& group : m_groups)
        group.list->SetSpecialSelection(on);
}

void ProfilesScrollPanel::OnListSelectionChanged(wxListEvent& event)
{
    // List ids count up from FirstListId in the order of the groups: if that were 100, id 102
    // would be group 2. An id below it wraps round to a huge number and fails the size test.
    const size_t changed = event.GetId() - FirstListId;
    const bool adding = event.GetInt() != 0;
    // A list that still has a selection takes it away from the others, unless the change adds to
    // it. Clearing the others can send events of its own. Those lists are then empty, so the
    // events fail the count test and do not clear the list that was clicked.
    if (!adding && changed < m_groups.size() && m_groups[changed].list->GetSelectedItemCount() > 0)
    {
        for (const stProfileScrollItem& group : m_groups)
        {
            if (&group != &m_groups[changed])
                DeselectAll(*group.list);
        }
    }
    QueueUpdateActions();
}

/// One update serves all the rows that a click or a key has changed.
void ProfilesScrollPanel::QueueUpdateActions()
{
    // The exchange gives the old value, so only the first call queues an event. When a click
    // changes three rows, the second and third call find the flag set and do nothing.
    if (!std::exchange(m_updateQueued, true))
        wxQueueEvent(GetEventHandler(), new wxCommandEvent(wxEVT_UPDATE_ACTIONS, 0));
}

void ProfilesScrollPanel::UpdateActions()
{
    // Cleared first, so that a change made during this update can queue another.
    m_updateQueued = false;
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    if (selection.size() <= 1)
    {
        UpdateDetailsPanel(selection.empty() ? nullptr : selection.front().record);
        SetSpecialSelection(false);
        return;
    }

    const SelectionActions actions = ActionsFor(*m_manager, selection);
    m_view.OnMultipleSelection(actions.deleting, actions.exporting, actions.settings, actions.kind);
    m_view.EnablePaperSimulation(false);
    // The lists get the special look when ActionsFor gives no single kind for the selection.
    SetSpecialSelection(actions.kind == enumProfileType::None);
}

void ProfilesScrollPanel::UpdateDetailsPanel(stProfile* profile)
{
    // The calibration text comes from CellText, so the details show the same words as the table.
    if (profile)
        m_view.SetAllFields(profile, CellText(*profile, ProfileColumn::Calibration),
                            GetDeviceClass(*m_manager, profile));
    else
        m_view.ClearAllFields();
}

std::unique_ptr<wxMenu> ProfilesScrollPanel::CreateContextMenu() const
{
    const SelectionActions actions = ActionsFor(*m_manager, GetSelectedProfiles());
    auto menu = std::make_unique<wxMenu>();
    AppendEntry(*menu, SettingsId, _("Settings"), actions.settings);
    if (IsSuiteInstalled())
    {
        // On a PressRGB server with the suite installed, the menu has no entry for editing at all.
        // Without the suite, a plain entry for the color editor takes the place of the submenu.
        if (!m_manager->IsPressRGBServer())
            AppendEditWith(*menu, actions);
        AppendEntry(*menu, InspectId, _("Inspect..."), actions.inspect);
        AppendEntry(*menu, CompareId, _("Compare Profiles..."), actions.compare);
    }
    else
        AppendEntry(*menu, EditId, _("Edit Profile"), actions.colorEditor);
    AppendEntry(*menu, ExportId, _("Export"), actions.exporting);
    AppendEntry(*menu, DeleteId, _("Delete"), actions.deleting);
    return menu;
}

void ProfilesScrollPanel::OnListItemRClick(wxListEvent&)
{
    // The menu is a temporary that lives to the end of this statement, and so until the popup call
    // has returned.
    RunPopupMenu(*this, *CreateContextMenu());
}

void ProfilesScrollPanel::OnKVRSInpectMenu(wxCommandEvent&)
{
    const wxBusyCursor busy;
    if (const auto profile = FirstSelected())
        CallSuiteForServer<ProfilingSuite::LaunchProfileInspector>("LaunchProfileInspector", *m_manager,
                                                                   *profile->record);
}

void ProfilesScrollPanel::OnKVRSCompareProfilesMenu(wxCommandEvent&)
{
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    // Only the first two in list order are compared, and further ones are ignored. With fewer than
    // two, nothing is started.
    if (selection.size() >= 2)
    {
        CallSuiteForServer<ProfilingSuite::LaunchCompareProfileInspector>(
            "LaunchCompareProfileInspector", *m_manager, selection[0].record->id, selection[1].record->id);
    }
}
