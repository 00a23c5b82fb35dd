#include "UIPlugins/Resources/SpotColors/View/Flows/GroupClipboardFlow.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/GroupCommandsFlow.h"
#include "controls/ReportList/ProfilesListCtrl.h"

#include <wx/event.h>

GroupClipboardFlow::GroupClipboardFlow(SpotGroupRows& rows, GroupCommandsFlow& commands)
    : m_rows(rows), m_commands(commands)
{
}

void GroupClipboardFlow::OnCopy(wxCommandEvent& event)
{
    if (m_rows.ReadOnly())
        return;
    if (wxWindow::FindFocus() && !m_rows.GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    m_copiedGroupId = group ? group->id : wxString();
    if (group)
        PutClipboardMarker(SpotColorFormat::Profile);
}

void GroupClipboardFlow::OnPaste(wxCommandEvent& event)
{
    if (m_rows.ReadOnly())
        return;
    if (!m_rows.GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    if (!ClipboardOffers(SpotColorFormat::Profile))
        return;
    const long count = m_rows.Groups().GetItemCount();
    long source = -1;
    for (long row = 0; row < count; ++row)
    {
        const stProfile* group = m_rows.GroupAt(row);
        if (group && group->id == m_copiedGroupId)
            source = row;
    }
    if (source < 0)
        return;
    const long destination = m_rows.SelectedGroupRow();
    const long at = destination < 0 ? count : destination;
    if (m_commands.ProfileDuplicate(source, at) == 0)
        m_rows.SelectIndexInList(at);
}

void GroupClipboardFlow::OnUpdateCopy(wxUpdateUIEvent& event)
{
    if (!m_rows.GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    const SpotColorsManager* manager = m_rows.Manager();
    event.Enable(!m_rows.ReadOnly() && group && manager && !manager->IsSuperImposeColorGroup(group));
}

void GroupClipboardFlow::OnUpdatePaste(wxUpdateUIEvent& event)
{
    if (!m_rows.GroupListHasFocus())
    {
        event.Skip();
        return;
    }
    event.Enable(!m_rows.ReadOnly() && ClipboardOffers(SpotColorFormat::Profile));
}

void GroupClipboardFlow::OnBeginDragColorProfile()
{
    if (m_rows.ReadOnly() || (wxWindow::FindFocus() && !m_rows.GroupListHasFocus()))
        return;
    const long row = m_rows.SelectedGroupRow();
    // The clear-toner group keeps the first place.
    if (row < 0 || (m_rows.IsClearTonerMode() && row == 0))
        return;
    DragRow(m_rows.Window(), SpotColorFormat::Profile, row, m_draggingGroup);
}

wxDragResult GroupClipboardFlow::OnDropInProfilesList(wxCoord x, wxCoord y, wxDragResult suggested,
                                                      std::optional<long> source)
{
    ProfilesListCtrl& list = m_rows.Groups();
    const long count = list.GetItemCount();
    if (!m_draggingGroup || !source || *source < 0 || *source >= count)
        return wxDragError;
    int flags = 0;
    long row = list.HitTest(wxPoint(x, y), flags);
    if (row < 0 || !(flags & wxLIST_HITTEST_ONITEM))
        row = count;
    if (m_rows.IsClearTonerMode() && row == 0)
        row = 1;
    return DropProfileInProfilesList(row, *source, suggested);
}

wxDragResult GroupClipboardFlow::DropProfileInProfilesList(long row, long source, wxDragResult suggested)
{
    if (suggested == wxDragCopy)
    {
        if (row < 0)
            row = m_rows.Groups().GetItemCount();
        if (m_commands.ProfileDuplicate(source, row) != 0)
            return wxDragError;
        m_rows.SelectIndexInList(row);
        return wxDragCopy;
    }
    if (source == row || source + 1 == row)
        return wxDragNone;
    return m_commands.OnProfileOrderChanged(row, source, source < row ? row - 1 : row) == 0 ? suggested
                                                                                            : wxDragError;
}
