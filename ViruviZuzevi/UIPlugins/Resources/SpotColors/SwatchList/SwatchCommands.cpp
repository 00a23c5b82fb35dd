// What the operator does to the swatches of a list: rename, edit, delete, duplicate, move and revert.

#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/utils.h>

namespace
{

// Counted in characters, so a name of exactly 31 is still accepted.
constexpr size_t LongestName = 31;
constexpr auto ClearName = "Clear";

// Climbs from the focused window through its parents, so a child window of the list counts as the
// list. Without any focus the answer is false.
bool IsInside(const wxWindow* focus, const wxWindow& list)
{
    for (; focus; focus = focus->GetParent())
    {
        if (focus == &list)
            return true;
    }
    return false;
}

} // namespace

// Connects the list, menu and update events to their handlers. Most are filtered by id; the clicks
// on empty list space and the two swatch events are taken from any source.
void SpotColorsSwatchListPanel::BindEvents()
{
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &SpotColorsSwatchListPanel::OnSwatchContextMenu, this, ListId);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &SpotColorsSwatchListPanel::OnColRightClick, this, ListId);
    Bind(wxEVT_LIST_EMPTY_RIGHT_CLICK, &SpotColorsSwatchListPanel::OnListEmptyRightClick, this);
    Bind(wxEVT_LIST_EMPTY_LEFT_CLICK, &SpotColorsSwatchListPanel::OnListEmptyLeftClick, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &SpotColorsSwatchListPanel::OnSwatchSelectionChanged, this, ListId);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &SpotColorsSwatchListPanel::OnSwatchSelectionChanged, this, ListId);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &SpotColorsSwatchListPanel::OnSwatchFocusChanged, this, ListId);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &SpotColorsSwatchListPanel::OnSwatchEdit, this, ListId);
    Bind(wxEVT_LIST_COL_END_DRAG, &SpotColorsSwatchListPanel::OnColEndResize, this, ListId);
    Bind(wxEVT_LIST_COL_CLICK, &SpotColorsSwatchListPanel::OnListColClick, this, ListId);
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &SpotColorsSwatchListPanel::OnStartSwatchLableEdit, this, ListId);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &SpotColorsSwatchListPanel::OnEndSwatchLableEdit, this, ListId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnMoveDown, this, MoveDownId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnMoveUp, this, MoveUpId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchDuplicate, this, DuplicateId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchRename, this, RenameId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchMenuEdit, this, EditId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchMenuOptimizerEdit, this, OptimizerId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchPrint, this, PrintId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchReverttoOriginal, this, RevertId);
    // Both ids given are the ends of a range, and each id between them arrives here as well. The
    // column menu below is bound in the same way.
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnAddColor, this, AddSpotColorId, AddSubstituteColorId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnColMenuClick, this, FirstColumnCommand, LastColumnCommand);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnCopy, this, wxID_COPY);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnCut, this, wxID_CUT);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnPaste, this, wxID_PASTE);
    Bind(wxEVT_UPDATE_UI, &SpotColorsSwatchListPanel::OnUpdateCopy, this, wxID_COPY);
    Bind(wxEVT_UPDATE_UI, &SpotColorsSwatchListPanel::OnUpdateCut, this, wxID_CUT);
    Bind(wxEVT_UPDATE_UI, &SpotColorsSwatchListPanel::OnUpdatePaste, this, wxID_PASTE);
    Bind(wxEVT_LIST_BEGIN_DRAG, &SpotColorsSwatchListPanel::OnBeginDragSwatch, this, ListId);
    Bind(wxEVT_SPOTCOLORSWATCHDELETE, &SpotColorsSwatchListPanel::OnSwatchDelete, this);
    Bind(wxEVT_SPOTCOLORSWATCHPRINT, &SpotColorsSwatchListPanel::OnSwatchPrint, this);
}

// Selecting many rows sends an event for each: the panels show the outcome once, when the last has come.
void SpotColorsSwatchListPanel::OnSwatchSelectionChanged(wxListEvent&)
{
    if (std::exchange(m_selectionShowPending, true))
        return;
    CallAfter([this] {
        // Cleared before the work starts, so a selection change made during OnSwatchSelection
        // schedules another round instead of being lost.
        m_selectionShowPending = false;
        OnSwatchSelection();
    });
}

void SpotColorsSwatchListPanel::OnSwatchFocusChanged(wxListEvent& event)
{
    // With several rows selected there is no single swatch to show, so null is passed on, just as
    // for a focused row without a record.
    if (m_list->GetSelectedItemCount() >= 2)
    {
        OnSwatchSelected(nullptr);
        return;
    }
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    auto* swatch = row < 0 ? nullptr : reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
    if (!swatch)
    {
        OnSwatchSelected(nullptr);
        return;
    }
    OnSwatchSelected(swatch);
    if (event.GetIndex() >= 0)
        m_owner.SetSwatchListSelected();
    m_owner.setSwatchesSelected(row);
    Layout();
    Update();
}

// Renaming in place

void SpotColorsSwatchListPanel::StartRename()
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const int column = NameColumn();
    if (row >= 0 && column >= 0)
        m_list->Edit(row, column);
}

void SpotColorsSwatchListPanel::OnSwatchRename(wxCommandEvent&)
{
    StartRename();
}

void SpotColorsSwatchListPanel::OnStartSwatchLableEdit(wxListEvent& event)
{
    const stSwatch* swatch = GetSelectedSwatch();
    bool allowed = !IsReadOnly() && swatch && m_manager && m_group;
    // In a speciality group the manager alone decides, by the same permission as for deleting.
    // Elsewhere the edit must be in the name column of a group that is not a substitute group,
    // must not concern "Clear", and a factory group must be superimposed.
    if (allowed && m_speciality)
        allowed = m_manager->CanDeleteColorSwatch(m_group, swatch);
    else if (allowed)
    {
        allowed = !m_substituteGroup && NameColumn() >= 0 && event.GetColumn() == NameColumn() &&
                  swatch->name != ClearName && (!IsFactoryGroup() || IsSuperImpose());
    }
    if (!allowed)
        event.Veto();
}

// Takes over the text of the in-place editor. Spaces at both ends are removed first, so " Red "
// becomes "Red" and a name of spaces only is dropped without a message.
void SpotColorsSwatchListPanel::OnEndSwatchLableEdit(wxListEvent& event)
{
    m_list->SetFocus();
    if (event.IsEditCancelled())
        return;
    wxString text = event.GetLabel();
    text.Trim(true).Trim(false);
    if (text.empty())
    {
        event.Veto();
        return;
    }
    if (!text.IsAscii() || text.length() > LongestName)
    {
        ShowError(this,
                  !text.IsAscii() ? _("Color name should contain only ASCII characters.")
                                  : _("Color names must be 1 to 31 characters long."),
                  Caption());
        // The event is touched again only while the server is still there, since the message box
        // may have been open for a long time.
        if (!ServerHasGone())
            event.Veto();
        return;
    }
    const long row = event.GetIndex();
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    auto* swatch = reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
    // The row is rebuilt with the new name, so the editor's own text must not be written over it.
    event.Veto();
    if (swatch)
        RenameSwatch(row, *swatch, text);
}

// Returns true only when the server took the new name. An unchanged name also gives false, without
// a call, so a caller that reads false as a refusal must compare the names first, as EditSelected
// does.
bool SpotColorsSwatchListPanel::RenameSwatch(long row, stSwatch& swatch, const wxString& name)
{
    if (swatch.name == name || !m_manager || !m_group)
        return false;
    wxArrayString names;
    std::vector<stSwatch*> listed;
    for (long i = 0; i < m_list->GetItemCount(); ++i)
    {
        auto* record = reinterpret_cast<stSwatch*>(m_list->GetItemData(i));
        listed.push_back(record);
        // The server gets the names of all rows, with `names` and `listed` parallel. Renaming row
        // 1 of A, B, C to D sends A, D, C. A row without a record adds an empty name, so that
        // later rows keep their index.
        names.push_back(i == row ? name : record ? record->name : wxString());
    }
    if (m_manager->RenameSwatches(m_outputProfileId, m_group->id, listed, names, m_speciality) != 0)
    {
        ShowError(this, _("Swatch is not edited."), Caption());
        return false;
    }
    // The record changes only after the server has agreed, so a refusal leaves the row and its
    // record as they were.
    swatch.name = name;
    m_list->DeleteItem(row);
    SetICCProfiles();
    InsertItemInList(row, &swatch);
    SelectIndexInList(row);
    RefreshDate();
    return true;
}

// Editing in the colour dialog

void SpotColorsSwatchListPanel::OnSwatchEdit(wxListEvent&)
{
    EditSelected();
}

void SpotColorsSwatchListPanel::OnSwatchMenuEdit(wxCommandEvent&)
{
    EditSelected();
}

void SpotColorsSwatchListPanel::EditSelected()
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    auto* swatch = row < 0 ? nullptr : reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
    if (!swatch || IsReadOnly() || !m_manager || !m_group || !m_owner.CanEditInDialog())
        return;
    // The dialog works on a copy, so cancelling leaves the listed record untouched.
    stSwatch edited = *swatch;
    if (m_owner.EditSwatchInDialog(edited) != wxID_OK || ServerHasGone())
        return;
    // A refused name ends the edit: the values must not be stored under a name the server does not have.
    if (edited.name != swatch->name && !RenameSwatch(row, *swatch, edited.name))
        return;
    // The name is already stored at this point. If the values are refused now, the new name stays
    // and only the values go back.
    UpdateCMYKInSwatch(row, *swatch, edited);
}

// Stores the edited values on the server and redraws the row. The caller must have checked
// m_manager and m_group, which are used here without a test.
void SpotColorsSwatchListPanel::UpdateCMYKInSwatch(long row, stSwatch& swatch, const stSwatch& edited)
{
    if (&swatch == &edited)
        return;
    // The record is overwritten before the call because EditSwatch is given the listed record
    // itself. This copy restores everything on a refusal, serverIndex included.
    const stSwatch kept = swatch;
    swatch = edited;
    swatch.serverIndex = -1;
    if (m_manager->EditSwatch(m_outputProfileId, m_group->id, &swatch) != 0)
    {
        swatch = kept;
        ShowError(this, _("Swatch is not edited."), Caption());
        return;
    }
    m_list->DeleteItem(row);
    SetICCProfiles();
    InsertItemInList(row, &swatch);
    SelectIndexInList(row);
    RefreshDate();
}

// Deleting

void SpotColorsSwatchListPanel::OnDelete(wxCommandEvent&)
{
    const stSwatch* first = GetSelectedSwatch();
    // Having no selection ends the command here, and so does a manager that does not allow the
    // selected swatch to be deleted.
    if (first && !IsReadOnly() && m_manager && m_manager->CanDeleteColorSwatch(m_group, first))
        DeleteSwatch(true);
}

void SpotColorsSwatchListPanel::OnSwatchDelete(wxCommandEvent&)
{
    if (!IsReadOnly())
        DeleteSwatch(true);
}

// Moving and duplicating

void SpotColorsSwatchListPanel::OnMoveDown(wxCommandEvent&)
{
    // The focus must be in the list, so the command does nothing while the operator works in
    // another control.
    if (IsReadOnly() || IsFactoryGroup() || !IsInside(FindFocus(), *m_list))
        return;
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The last row has nothing below it: with five rows, row 4 gives 5 >= 5 and stays.
    if (row < 0 || row + 1 >= m_list->GetItemCount())
        return;
    if (SwapSwatches(row, row + 1) == 0)
        SelectIndexInList(row + 1);
    else if (!ServerHasGone())
        ShowError(this, _("Swatch is not moved."), _("Spot Colors"));
}

void SpotColorsSwatchListPanel::OnMoveUp(wxCommandEvent&)
{
    if (IsReadOnly() || IsFactoryGroup() || !IsInside(FindFocus(), *m_list))
        return;
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Covers both no selection (-1) and the first row (0), which cannot go higher.
    if (row <= 0)
        return;
    if (SwapSwatches(row, row - 1) == 0)
        SelectIndexInList(row - 1);
    else if (!ServerHasGone())
        ShowError(this, _("Swatch is not moved."), _("Spot Colors"));
}

// Exchanges two rows on the server, in m_swatches and in the list. Returns 0 on success, -1 for
// unusable indices, a missing manager or group, or a server that has gone, and otherwise the
// server's own result.
long SpotColorsSwatchListPanel::SwapSwatches(long one, long other)
{
    const long count = static_cast<long>(m_swatches.size());
    if (one == other || one < 0 || other < 0 || one >= count || other >= count || !m_manager || !m_group)
        return -1;
    const long low = std::min(one, other);
    const long high = std::max(one, other);
    wxArrayString names;
    GetAllSwatchesNames(names);
    // Only the list of names is exchanged at first; the records follow once the server has
    // accepted the order.
    std::swap(names[low], names[high]);
    const long result = m_manager->ReorderSwatches(m_outputProfileId, m_group->id, names);
    if (result != 0)
    {
        ShowError(this, _("Swatch is not reordered."), Caption());
        return ServerHasGone() ? -1 : result;
    }
    std::swap(m_swatches[low], m_swatches[high]);
    // The higher row goes first, so that the lower index still fits. Inserting runs the other way
    // round, low before high, so both land on their final index. For rows 2 and 3, the deletions
    // are 3, 2 and the insertions 2, 3.
    m_list->DeleteItem(high);
    m_list->DeleteItem(low);
    SetICCProfiles();
    InsertItemInList(low, m_swatches[low].get());
    InsertItemInList(high, m_swatches[high].get());
    RefreshDate();
    return 0;
}

void SpotColorsSwatchListPanel::OnSwatchDuplicate(wxCommandEvent&)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The copy goes directly below its source, and the selection moves to it only when it was
    // really added.
    if (row >= 0 && !IsReadOnly() && SwatchDuplicate(row, row + 1) == 0)
        SelectIndexInList(row + 1);
}

long SpotColorsSwatchListPanel::SwatchDuplicate(long source, long target)
{
    const wxBusyCursor busy;
    if (source < 0 || source >= static_cast<long>(m_swatches.size()) || !m_manager || !m_group)
        return -1;
    auto copy = std::make_unique<stSwatch>(*m_swatches[source]);
    copy->name = GetUniqueColorName(copy->name);
    // Stays -1 when the unique name is too long: the server is then not asked, and the failure is
    // reported like a refusal.
    long result = -1;
    if (copy->name.length() <= LongestName)
        result = m_manager->AddColor(m_outputProfileId, m_group->id, target, copy.get(), m_speciality);
    if (result != 0)
    {
        ShowError(this, _("Swatch is not duplicated."), _("Spot Colors"));
        return ServerHasGone() ? -1 : result;
    }
    // The server gets the target as passed in, but the vector needs an index from 0 to its size,
    // where the size means append.
    target = std::clamp(target, 0L, static_cast<long>(m_swatches.size()));
    // The plain pointer is taken before the move, because `copy` is null afterwards. The record
    // belongs to m_swatches from then on.
    stSwatch* inserted = copy.get();
    m_swatches.insert(m_swatches.begin() + target, std::move(copy));
    SetICCProfiles();
    InsertItemInList(target, inserted);
    RefreshCountAndDate();
    return 0;
}

// Adds a swatch at the selected row, or at the end without a selection. The caller's record is not
// put into the list: the group is reloaded after success, so the rows come from there.
long SpotColorsSwatchListPanel::AddSwatch(const stSwatch* swatch)
{
    const wxBusyCursor busy;
    if (!swatch || !m_manager || !m_group)
        return -1;
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const long position = selected < 0 ? m_list->GetItemCount() : selected;
    const long result = m_manager->AddColor(m_outputProfileId, m_group->id, position, swatch, m_speciality);
    if (result != 0)
    {
        ShowError(this, _("Swatch is not added."), Caption());
        return result;
    }
    ReloadGroup(position);
    // The group now has at least one swatch, so deleting and printing make sense again.
    m_owner.EnableDeleteBtn(true);
    m_owner.EnablePrintBtn(true);
    return 0;
}

// Reverting and printing

void SpotColorsSwatchListPanel::OnSwatchReverttoOriginal(wxCommandEvent&)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    auto* swatch = row < 0 ? nullptr : reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
    if (!swatch || IsReadOnly() || !m_manager || !m_group)
        return;
    // "No" is the preselected answer, so pressing Enter by accident reverts nothing.
    const bool yes = Confirm(this, _("Revert this color to its factory default setting?"), _("Spot Colors"),
                             wxICON_WARNING | wxNO_DEFAULT);
    if (!yes || ServerHasGone())
        return;
    if (m_manager->RevertSwatch(m_outputProfileId, m_group->id, swatch) != 0)
    {
        ShowError(this, _("Swatch is not reverted."), Caption());
        return;
    }
    ReloadGroup(row);
}

// Reverts the selected swatch without asking and hands the result to the caller. On failure `out`
// keeps its content.
bool SpotColorsSwatchListPanel::GetSpotColorRevertFactory(stSwatch& out)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    auto* swatch = row < 0 ? nullptr : reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
    if (!swatch || !m_manager || !m_group)
        return false;
    // The server call fills a copy, so a refusal leaves the listed record as it was.
    stSwatch reverted = *swatch;
    if (m_manager->RevertSwatch(m_outputProfileId, m_group->id, &reverted) != 0)
    {
        ShowError(this, _("Swatch is not reverted."), Caption());
        return false;
    }
    // The row shows what the server now holds, even if the dialog is then cancelled.
    *swatch = reverted;
    // The list row is rebuilt from the same record, which stays in place, so pointers to it remain
    // valid.
    m_list->DeleteItem(row);
    SetICCProfiles();
    InsertItemInList(row, swatch);
    SelectIndexInList(row);
    RefreshDate();
    out = reverted;
    return true;
}

void SpotColorsSwatchListPanel::OnSwatchPrint(wxCommandEvent&)
{
    const std::vector<stSwatch*> selected = GetSelectedSwatches();
    // Fewer records than selected rows means that some row has none. Then nothing is printed,
    // rather than a part of the selection.
    if (selected.empty() || static_cast<int>(selected.size()) != m_list->GetSelectedItemCount())
        return;
    m_owner.OnSwatchPrint(selected);
}
