#include "UIPlugins/Resources/SpotColors/View/Flows/GroupCommandsFlow.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/textctrl.h>
#include <wx/utils.h>

GroupCommandsFlow::GroupCommandsFlow(SpotGroupRows& rows) : m_rows(rows) {}

void GroupCommandsFlow::NewGroup(bool substitute)
{
    SpotColorsManager* manager = m_rows.Manager();
    const long row = m_rows.SelectedGroupRow();
    if (m_rows.OutputProfileId().empty() || m_rows.ReadOnly() || !manager)
        return;
    CloseInLineEditing();
    wxString proposal;
    long counter = m_newGroupCounter;
    manager->CreateNewProfileName(_("Untitled"), counter, proposal);
    SpotColorsNewGroupDialog dialog(
        &m_rows.Window(), DialogId::Level1, substitute ? _("New Substitute Group") : _("New Group"),
        [manager](const wxString& name) { return manager->IsProfileNameUnique(name) != 0; });
    dialog.SetBackgroundColour(GetTheme().background);
    dialog.SetGroupName(proposal);
    dialog.CentreOnParent();
    const int result = RunModalSaving(dialog, [&] {
        wxString name;
        dialog.GetGroupName(name);
        const wxString output = m_rows.OutputProfileId();
        const long at = row < 0 ? -1 : m_rows.ManagerRow(row);
        const long created = substitute ? manager->CreateSubstituteColorProfile(output, at, name)
                                        : manager->CreateColorProfile(output, at, name);
        if (created != 0)
        {
            ShowError(&dialog, _("New Group is not created."), _("Spot Colors"));
            return Saved::Refused;
        }
        return Saved::Yes;
    });
    if (result == wxID_ABORT)
        return;
    if (result == wxID_OK)
    {
        m_rows.RefreshGroups(row < 0 ? m_rows.Groups().GetItemCount() : row);
        ++m_newGroupCounter;
    }
    m_rows.Groups().SetFocus();
}

// Renaming in place

void GroupCommandsFlow::OnProfileRename()
{
    const long row = m_rows.SelectedGroupRow();
    if (row >= 0)
        m_rows.Groups().Edit(row, 0);
}

void GroupCommandsFlow::OnStartLableEdit(wxListEvent& event)
{
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    const SpotColorsManager* manager = m_rows.Manager();
    if (m_rows.ReadOnly() || !group || group->IsLocked() || (manager && manager->IsClearTonerGroup(group)))
        event.Veto();
}

void GroupCommandsFlow::OnEndLableEdit(wxListEvent& event)
{
    ProfilesListCtrl& list = m_rows.Groups();
    list.SetFocus();
    const long row = event.GetIndex();
    SpotColorsManager* manager = m_rows.Manager();
    if (event.IsEditCancelled() || !manager)
        return;
    stProfile* group = m_rows.GroupAt(row);
    if (!group || group->IsLocked())
        return;
    wxString label = event.GetLabel();
    label.Trim(true).Trim(false);
    event.Veto();
    if (label.empty() || label == group->GetDisplayName())
        return;
    // A refused name changes nothing and says nothing: the old label stays.
    if (manager->RenameProfile(m_rows.ManagerRow(row), label) != 0)
        return;
    m_rows.RefreshGroups(row);
    m_rows.Info().SetAllValues(group);
    m_rows.Info().ReArrange();
}

void GroupCommandsFlow::CloseInLineEditing()
{
    for (wxWindow* child : m_rows.Groups().GetMainWnd()->GetChildren())
    {
        if (auto* editor = dynamic_cast<wxTextCtrl*>(child))
        {
            editor->Disable();
            editor->Hide();
            break;
        }
    }
}

// Deleting

void GroupCommandsFlow::DeleteColorProfile(bool confirm)
{
    SpotColorsManager* manager = m_rows.Manager();
    const long row = m_rows.SelectedGroupRow();
    stProfile* group = m_rows.GroupAt(row);
    if (!manager || !group || !manager->CanDeleteColorGroup(group))
        return;
    if (confirm)
    {
        const bool yes = Confirm(
            &m_rows.Window(),
            wxString::Format(_("Do you want to delete the Color Group \"%s\" ?"), group->GetDisplayName()),
            _("Spot Colors"), wxICON_WARNING | wxNO_DEFAULT);
        if (ServerHasGone())
            return;
        if (!yes)
        {
            m_rows.Groups().SetFocus();
            return;
        }
    }
    if (manager->DeleteProfile(m_rows.ManagerRow(row)) != 0)
    {
        ShowError(&m_rows.Window(), _("Group is not deleted."), _("Spot Colors"));
        return;
    }
    m_rows.Swatches().ClearData();
    m_rows.Info().ClearAllValues();
    m_rows.RefreshGroups(row);
}

// Moving and duplicating

void GroupCommandsFlow::OnProfileMoveUp()
{
    const wxBusyCursor busy;
    const long row = m_rows.SelectedGroupRow();
    if (!m_rows.ReadOnly() && row >= 1)
        SilentMove(row - 1, row, row - 1);
}

void GroupCommandsFlow::OnProfileMoveDown()
{
    const wxBusyCursor busy;
    const long row = m_rows.SelectedGroupRow();
    if (!m_rows.ReadOnly() && row >= 0 && row + 1 < m_rows.Groups().GetItemCount())
        SilentMove(row + 2, row, row + 1);
}

void GroupCommandsFlow::SilentMove(long destination, long source, long newRow)
{
    // A refused move says nothing, as a refused rename does: the group stays where the list and the server have it.
    static_cast<void>(OnProfileOrderChanged(destination, source, newRow));
}

long GroupCommandsFlow::OnProfileOrderChanged(long destination, long source, long newRow)
{
    SpotColorsManager* manager = m_rows.Manager();
    if (!manager)
        return -1;
    const long result = manager->SetSTPriorityList(m_rows.ManagerRow(destination), m_rows.ManagerRow(source));
    if (result != 0)
        return result;
    m_rows.RefreshGroups(newRow);
    m_rows.Swatches().SetCurrentSelectedColorProfile(m_rows.GroupAt(m_rows.SelectedGroupRow()));
    return 0;
}

void GroupCommandsFlow::OnProfileDuplicate()
{
    const long row = m_rows.SelectedGroupRow();
    if (row >= 0 && !m_rows.ReadOnly() && ProfileDuplicate(row, row + 1) == 0)
        m_rows.SelectIndexInList(row + 1);
}

long GroupCommandsFlow::ProfileDuplicate(long source, long destination)
{
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* copied = m_rows.GroupAt(source);
    if (!manager || !copied)
        return -1;
    const wxString output = m_rows.OutputProfileId();
    wxString prefix;
    wxString suffix;
    // The colours' names are offered the prefixes and suffixes of the group that is copied.
    if (m_rows.GetPrefixAndSuffix(output, copied->id, prefix, suffix) == wxID_ABORT)
        return -1;
    if (prefix.empty() || suffix.empty())
        prefix.clear(), suffix.clear();
    const long result = manager->CopyProfile(output, m_rows.ManagerRow(source),
                                             m_rows.ManagerRow(destination), prefix, suffix);
    if (result != 0)
    {
        ShowError(&m_rows.Window(), _("Group is not duplicated."), _("Spot Colors"));
        return ServerHasGone() ? -1 : result;
    }
    m_rows.RefreshGroups(-1);
    return 0;
}

// Reverting

void GroupCommandsFlow::OnProfileReverttoOriginal()
{
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    if (!manager || !group || m_rows.ReadOnly())
        return;
    const bool yes = Confirm(&m_rows.Window(),
                             m_rows.IsFactoryGroup() ? _("Revert this group to its factory default setting?")
                                                     : _("Revert this group to last saved condition?"),
                             _("Spot Colors"), wxICON_WARNING | wxNO_DEFAULT);
    if (!yes || ServerHasGone())
        return;
    if (manager->RevertColorTable(m_rows.OutputProfileId(), group->id) != 0)
    {
        ShowError(&m_rows.Window(), _("Group is not reverted."), _("Spot Colors"));
        return;
    }
    m_rows.ReloadSelectedGroup();
}
