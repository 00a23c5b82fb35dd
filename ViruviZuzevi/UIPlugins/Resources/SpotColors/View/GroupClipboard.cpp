// Copying and pasting groups, and dragging them within the group list.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "controls/ReportList/ProfilesListCtrl.h"

void SpotColorsView::OnCopy(wxCommandEvent& event)
{
    if (IsReadOnly())
        return;
    if (FindFocus() && !GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    const stProfile* group = SelectedGroupRow() < 0 ? nullptr : GetCurrentSelectedColorProfile();
    m_copiedGroupId = group ? group->id : wxString();
    if (group)
        PutClipboardMarker(SpotColorFormat::Profile);
}

void SpotColorsView::OnPaste(wxCommandEvent& event)
{
    if (IsReadOnly())
        return;
    if (!GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    if (!ClipboardOffers(SpotColorFormat::Profile))
        return;
    const long destination = SelectedGroupRow();
    // The group is found again by its id, so the copy is of what the server holds now.
    long source = -1;
    for (long row = 0; row < m_groupList->GetItemCount(); ++row)
    {
        const auto* group = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(row));
        if (group && group->id == m_copiedGroupId)
            source = row;
    }
    if (source < 0)
        return;
    const long at = destination < 0 ? m_groupList->GetItemCount() : destination;
    if (ProfileDuplicate(source, at) == 0)
        SelectIndexInList(at);
}

void SpotColorsView::OnUpdateCopy(wxUpdateUIEvent& event)
{
    if (!GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    const stProfile* group = SelectedGroupRow() < 0 ? nullptr : GetCurrentSelectedColorProfile();
    event.Enable(!IsReadOnly() && group && m_manager && !m_manager->IsSuperImposeColorGroup(group));
}

void SpotColorsView::OnUpdatePaste(wxUpdateUIEvent& event)
{
    if (!GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    event.Enable(!IsReadOnly() && ClipboardOffers(SpotColorFormat::Profile));
}

void SpotColorsView::OnBeginDragColorProfile(wxListEvent&)
{
    if (IsReadOnly() || (FindFocus() && !GroupListHasFocus()))
        return;
    const long row = SelectedGroupRow();
    if (row < 0 || (m_clearTonerMode && row == 0))
        return;
    SpotColorsDataObject object(SpotColorFormat::Profile, SpotColorFormat::RowSize);
    object.SetRow(row);
    wxDropSource source(object, this);
    m_draggingGroup = true;
    source.DoDragDrop(wxDrag_DefaultMove);
    m_draggingGroup = false;
}

wxDragResult SpotColorsView::OnDropInProfilesList(wxCoord x, wxCoord y, wxDragResult suggested,
                                                  std::optional<long> source)
{
    // Only a drag that this list started, with a row it has, is taken.
    const long count = m_groupList->GetItemCount();
    if (!m_draggingGroup || !source || *source < 0 || *source >= count)
        return wxDragError;
    int flags = 0;
    long row = m_groupList->HitTest(wxPoint(x, y), flags);
    if (row < 0 || !(flags & wxLIST_HITTEST_ONITEM))
        row = count;
    if (m_clearTonerMode && row == 0)
        row = 1;
    return DropProfileInProfilesList(row, *source, suggested);
}

wxDragResult SpotColorsView::DropProfileInProfilesList(long row, long source, wxDragResult suggested)
{
    if (suggested == wxDragCopy)
    {
        if (row < 0)
            row = m_groupList->GetItemCount();
        if (ProfileDuplicate(source, row) != 0)
            return wxDragError;
        SelectIndexInList(row);
        return wxDragCopy;
    }
    if (source == row || source + 1 == row)
        return wxDragNone;
    return OnProfileOrderChanged(row, source, source < row ? row - 1 : row) == 0 ? suggested : wxDragError;
}
