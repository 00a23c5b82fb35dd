// What the operator does to the groups: make, rename, delete, move, duplicate and revert them.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/CustomChoiceBox.h"
#include "controls/DCToolBar.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>

#include <orvane/appdata/Themer.h>

#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
constexpr size_t LongestProcessMode = 4;
} // namespace

void SpotColorsView::BindGroupCommands()
{
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &SpotColorsView::OnGroupProfileContextMenu, this, GroupListId);
    Bind(wxEVT_LIST_EMPTY_RIGHT_CLICK, &SpotColorsView::OnListEmptyRightClick, this);
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &SpotColorsView::OnStartLableEdit, this, GroupListId);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &SpotColorsView::OnEndLableEdit, this, GroupListId);
    Bind(wxEVT_LIST_BEGIN_DRAG, &SpotColorsView::OnBeginDragColorProfile, this, GroupListId);
    Bind(wxEVT_MENU, &SpotColorsView::OnNewGroup, this, NewGroupId);
    Bind(wxEVT_MENU, &SpotColorsView::OnNewGroup, this, NewSubstituteGroupId);
    Bind(wxEVT_MENU, &SpotColorsView::OnNewSpotColor, this, NewSpotColorId);
    Bind(wxEVT_MENU, &SpotColorsView::OnNewSubsColor, this, NewSubstituteColorId);
    Bind(wxEVT_MENU, &SpotColorsView::OnTwoColorMapping, this, TwoColorMappingId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileMoveDown, this, MoveGroupDownId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileMoveUp, this, MoveGroupUpId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileDuplicate, this, DuplicateGroupId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileRename, this, RenameGroupId);
    Bind(wxEVT_MENU, &SpotColorsView::OnProfileReverttoOriginal, this, RevertGroupId);
    Bind(wxEVT_MENU, &SpotColorsView::OnCopy, this, wxID_COPY);
    Bind(wxEVT_MENU, &SpotColorsView::OnPaste, this, wxID_PASTE);
    Bind(wxEVT_UPDATE_UI, &SpotColorsView::OnUpdateCopy, this, wxID_COPY);
    Bind(wxEVT_UPDATE_UI, &SpotColorsView::OnUpdatePaste, this, wxID_PASTE);
}

long SpotColorsView::ManagerRow(long row) const
{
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
    for (const wxWindow* focus = FindFocus(); focus; focus = focus->GetParent())
    {
        if (focus == m_groupList)
            return true;
    }
    return false;
}

void SpotColorsView::RefreshGroups(long select)
{
    RecreateList();
    if (select >= 0)
        SelectIndexInList(select);
}

bool SpotColorsView::FillNewMenu(wxMenu& menu)
{
    if (!m_manager)
        return false;
    const bool output = m_outputChoice->GetSelection() >= 0;
    const bool fewColorants = GetCurrentSelectedOutputProfileColorMode().length() <= LongestProcessMode;
    menu.Append(NewGroupId, _("Group"))->Enable(output && !IsReadOnly());
    menu.Append(NewSpotColorId, _("Spot Color"))->Enable(!m_substituteGroup && CanAddColor());
    if (!m_manager->IsPressRGBSupport() && m_manager->IsSubsColorFeatureAvailable())
    {
        menu.Append(NewSubstituteGroupId, _("Substitute Group"))
            ->Enable(output && fewColorants && !IsReadOnly());
        menu.Append(NewSubstituteColorId, _("Substitute Color"))->Enable(CanAddSubstituteColor());
    }
    return true;
}

void SpotColorsView::OnGroupProfileContextMenu(wxListEvent& event)
{
    const long row = event.GetIndex();
    stProfile* group = row < 0 ? nullptr : GetCurrentSelectedColorProfile();
    if (!group || !m_manager)
        return;
    const bool readOnly = IsReadOnly();
    const bool factory = group->IsLocked();
    const bool superimpose = m_manager->IsSuperImposeColorGroup(group);
    const long rows = m_groupList->GetItemCount();
    const long firstMovable = m_clearTonerMode ? 1 : 0;
    const bool clearGroup = m_clearTonerMode && m_manager->IsClearTonerGroup(group);

    wxMenu menu;
    if (clearGroup)
    {
        menu.Append(NewSpotColorId, _("Add Color"))->Enable(CanAddClearTonerColor());
        RunPopupMenu(*m_groupList, menu);
        return;
    }
    if (m_manager->IsSubstituteColorGroup(group))
        menu.Append(NewSubstituteColorId, _("Add Color"))->Enable(CanAddSubstituteColor());
    else
        menu.Append(NewSpotColorId, _("Add Color"))->Enable(CanAddColor());
    menu.Append(RenameGroupId, _("Rename"))->Enable(!factory && !readOnly);
    menu.Append(DuplicateGroupId, _("Duplicate"))->Enable(!readOnly && !superimpose);
    menu.Append(wxID_DELETE, _("Delete"))->Enable(!readOnly && m_manager->CanDeleteColorGroup(group));
    menu.Append(ExportId, _("Export"))->Enable(group->isUploadable && !superimpose);
    if (AppsUtils::GetInstance()->IsKVRSInstalled())
        menu.Append(InspectId, _("Inspect"))->Enable(!superimpose);
    if (m_manager->IsPrintSpotColorSupported())
        menu.Append(PrintId, m_manager->GetPrintDisplayValue());
    menu.AppendSeparator();
    menu.Append(wxID_CUT, _("Cut"))->Enable(false);
    menu.Append(wxID_COPY, _("Copy"))->Enable(!readOnly && !superimpose);
    menu.AppendSeparator();
    menu.Append(MoveGroupUpId, _("Move Up"))->Enable(!readOnly && row > firstMovable);
    menu.Append(MoveGroupDownId, _("Move Down"))->Enable(!readOnly && row < rows - 1);
    if (factory)
    {
        menu.AppendSeparator();
        menu.Append(RevertGroupId, _("Revert to Factory"))->Enable(!readOnly && !superimpose);
    }
    RunPopupMenu(*m_groupList, menu);
}

void SpotColorsView::OnListEmptyRightClick(wxListEvent& event)
{
    // The swatch list has its own menu below its rows.
    if (event.GetEventObject() != m_groupList && event.GetId() != GroupListId)
    {
        event.Skip();
        return;
    }
    if (!m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return;
    wxMenu menu;
    menu.Append(NewGroupId, _("Add Group"))->Enable(!IsReadOnly());
    if (!m_manager->IsPressRGBSupport() && m_manager->IsSubsColorFeatureAvailable())
        menu.Append(NewSubstituteGroupId, _("Add Substitute Group"))
            ->Enable(!IsReadOnly() &&
                     GetCurrentSelectedOutputProfileColorMode().length() <= LongestProcessMode);
    menu.AppendSeparator();
    menu.Append(wxID_PASTE, _("Paste"))->Enable(!IsReadOnly() && ClipboardOffers(SpotColorFormat::Profile));
    RunPopupMenu(*m_groupList, menu);
}

// Renaming in place

void SpotColorsView::OnProfileRename(wxCommandEvent&)
{
    const long row = SelectedGroupRow();
    if (row >= 0)
        m_groupList->Edit(row, 0);
}

void SpotColorsView::OnStartLableEdit(wxListEvent& event)
{
    const stProfile* group = GetCurrentSelectedColorProfile();
    if (IsReadOnly() || !group || group->IsLocked() || (m_manager && m_manager->IsClearTonerGroup(group)))
        event.Veto();
}

void SpotColorsView::OnEndLableEdit(wxListEvent& event)
{
    m_groupList->SetFocus();
    const long row = event.GetIndex();
    if (event.IsEditCancelled() || row < 0 || row >= m_groupList->GetItemCount() || !m_manager)
        return;
    auto* group = reinterpret_cast<stProfile*>(m_groupList->GetItemData(row));
    if (!group || group->IsLocked())
        return;
    wxString label = event.GetLabel();
    label.Trim(true).Trim(false);
    event.Veto();
    if (label.empty() || label == group->GetDisplayName())
        return;
    // A refused name changes nothing and says nothing: the old label stays.
    if (m_manager->RenameProfile(ManagerRow(row), label) != 0)
        return;
    RefreshGroups(row);
    m_info->SetAllValues(group);
    m_info->ReArrange();
}

void SpotColorsView::CloseInLineEditing()
{
    for (wxWindow* child : m_groupList->GetMainWnd()->GetChildren())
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

void SpotColorsView::DeleteColorProfile(bool confirm)
{
    const long row = SelectedGroupRow();
    stProfile* group = GetCurrentSelectedColorProfile();
    if (!group || !m_manager->CanDeleteColorGroup(group))
        return;
    if (confirm)
    {
        const bool yes = Confirm(
            this,
            wxString::Format(_("Do you want to delete the Color Group \"%s\" ?"), group->GetDisplayName()),
            _("Spot Colors"), wxICON_WARNING | wxNO_DEFAULT);
        if (ServerHasGone())
            return;
        if (!yes)
        {
            m_groupList->SetFocus();
            return;
        }
    }
    if (m_manager->DeleteProfile(ManagerRow(row)) != 0)
    {
        ShowError(this, _("Group is not deleted."), _("Spot Colors"));
        return;
    }
    m_swatchList->ClearData();
    m_info->ClearAllValues();
    RefreshGroups(row);
}

// Moving and duplicating

void SpotColorsView::OnProfileMoveUp(wxCommandEvent& event)
{
    const wxBusyCursor busy;
    if (!GroupListHasFocus())
    {
        m_swatchList->OnMoveUp(event);
        return;
    }
    const long row = SelectedGroupRow();
    if (!IsReadOnly() && row >= 1)
        OnProfileOrderChanged(row - 1, row, row - 1);
}

void SpotColorsView::OnProfileMoveDown(wxCommandEvent& event)
{
    const wxBusyCursor busy;
    if (!GroupListHasFocus())
    {
        m_swatchList->OnMoveDown(event);
        return;
    }
    const long row = SelectedGroupRow();
    if (!IsReadOnly() && row >= 0 && row + 1 < m_groupList->GetItemCount())
        OnProfileOrderChanged(row + 2, row, row + 1);
}

long SpotColorsView::OnProfileOrderChanged(long destination, long source, long newRow)
{
    const long result = m_manager->SetSTPriorityList(ManagerRow(destination), ManagerRow(source));
    if (result != 0)
        return result;
    RefreshGroups(newRow);
    m_swatchList->SetCurrentSelectedColorProfile(GetCurrentSelectedColorProfile());
    return 0;
}

void SpotColorsView::OnProfileDuplicate(wxCommandEvent&)
{
    const long row = SelectedGroupRow();
    if (row >= 0 && !IsReadOnly() && ProfileDuplicate(row, row + 1) == 0)
        SelectIndexInList(row + 1);
}

long SpotColorsView::ProfileDuplicate(long source, long destination)
{
    if (!m_manager || source < 0 || source >= m_groupList->GetItemCount())
        return -1;
    const auto* copied = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(source));
    wxString prefix;
    wxString suffix;
    // The colours' names are offered the prefixes and suffixes of the group that is copied.
    if (copied &&
        GetPrefixAndSuffix(GetCurrentSelectedOutputProfileID(), copied->id, prefix, suffix) == wxID_ABORT)
        return -1;
    if (prefix.empty() || suffix.empty())
        prefix.clear(), suffix.clear();
    const long result = m_manager->CopyProfile(GetCurrentSelectedOutputProfileID(), ManagerRow(source),
                                               ManagerRow(destination), prefix, suffix);
    if (result != 0)
    {
        ShowError(this, _("Group is not duplicated."), _("Spot Colors"));
        return ServerHasGone() ? -1 : result;
    }
    RecreateList();
    return 0;
}

// Reverting and making

void SpotColorsView::OnProfileReverttoOriginal(wxCommandEvent&)
{
    stProfile* group = GetCurrentSelectedColorProfile();
    if (!group || IsReadOnly())
        return;
    const bool yes = Confirm(this,
                             m_factoryGroup ? _("Revert this group to its factory default setting?")
                                            : _("Revert this group to last saved condition?"),
                             _("Spot Colors"), wxICON_WARNING | wxNO_DEFAULT);
    if (!yes || ServerHasGone())
        return;
    if (m_manager->RevertColorTable(GetCurrentSelectedOutputProfileID(), group->id) != 0)
    {
        ShowError(this, _("Group is not reverted."), _("Spot Colors"));
        return;
    }
    m_lastGroupId.clear();
    OnProfileChanged();
}

void SpotColorsView::OnNewGroup(wxCommandEvent& event)
{
    const bool substitute = event.GetId() == NewSubstituteGroupId;
    const long row = SelectedGroupRow();
    if (m_outputChoice->GetSelection() < 0 || IsReadOnly() || !m_manager)
        return;
    CloseInLineEditing();
    wxString proposal;
    long counter = m_newGroupCounter;
    m_manager->CreateNewProfileName(_("Untitled"), counter, proposal);
    SpotColorsNewGroupDialog dialog(
        this, DialogId::Level1, substitute ? _("New Substitute Group") : _("New Group"),
        [this](const wxString& name) { return m_manager->IsProfileNameUnique(name) != 0; });
    dialog.SetBackgroundColour(GetTheme().background);
    dialog.SetGroupName(proposal);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_ABORT)
        return;
    if (result == wxID_OK)
    {
        wxString name;
        dialog.GetGroupName(name);
        const wxString output = GetCurrentSelectedOutputProfileID();
        const long at = row < 0 ? -1 : ManagerRow(row);
        const long created = substitute ? m_manager->CreateSubstituteColorProfile(output, at, name)
                                        : m_manager->CreateColorProfile(output, at, name);
        if (created != 0)
        {
            ShowError(this, _("New Group is not created."), _("Spot Colors"));
            if (ServerHasGone())
                return;
        }
        else
        {
            RefreshGroups(row < 0 ? m_groupList->GetItemCount() : row);
            ++m_newGroupCounter;
        }
    }
    m_groupList->SetFocus();
}
