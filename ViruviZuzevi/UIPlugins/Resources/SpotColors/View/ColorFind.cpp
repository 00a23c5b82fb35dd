// Finding groups and colours by a part of their names, one hit at a time.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/CustomChoiceBox.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/utils.h>

void SpotColorsView::OnFind(wxCommandEvent&)
{
    // The dialog is modeless and made once; later calls show the same one again until
    // CloseFindDialog() drops it.
    if (!m_findDialog)
    {
        m_findDialog = new SpotColorsFindDlg(this, this, DialogId::Level1, _("Find"));
        m_findDialog->SetBackgroundColour(GetTheme().background);
    }
    // A dialog already on screen keeps its search, so the start group is not moved.
    if (m_findDialog->IsShown())
        return;
    m_findDialog->CentreOnParent();
    m_findDialog->Show();
    m_findStartGroup = static_cast<int>(SelectedGroupRow());
}

void SpotColorsView::CloseFindDialog()
{
    if (m_findDialog)
        m_findDialog->Destroy();
    // Cleared because Destroy() ends the window; OnFind() then makes a new one.
    m_findDialog = nullptr;
}

std::vector<wxString> SpotColorsView::ColourNamesOfRow(long row)
{
    // The caller must have checked `m_manager`. Names are copied, as the swatches are released
    // before the return.
    std::vector<wxString> names;
    auto* group = reinterpret_cast<stProfile*>(m_groupList->GetItemData(row));
    if (!group)
        return names;
    std::vector<stSwatch*> swatches;
    if (m_manager->GetAllColorSwatches(GetCurrentSelectedOutputProfileID(), group->id, swatches) == 0)
    {
        // The index of a name is used later as a row of the swatch list, so the names need the
        // order of that list.
        if (m_clearTonerMode && m_manager->IsClearTonerGroup(group))
            m_manager->ReArrangeClearTonerSwatches(swatches);
        names.reserve(swatches.size());
        for (const stSwatch* swatch : swatches)
            names.push_back(swatch->name);
    }
    // Runs after a failed request as well, for whatever the vector may hold.
    m_manager->ReleaseAllColorSwatches(swatches);
    return names;
}

bool SpotColorsView::ShowHit(long row, long colour)
{
    // The group has to change first, since `colour` is an index into the list of that group. A
    // negative `colour` means that the group's own name was the hit.
    if (row != SelectedGroupRow())
    {
        SelectIndexInList(row);
        OnProfileChanged();
    }
    m_lastHitGroup = static_cast<int>(row);
    m_lastHitColour = static_cast<int>(colour);
    if (colour < 0)
    {
        m_groupList->SetFocus();
        return true;
    }
    m_swatchList->SelectIndexInList(colour);
    m_swatchList->List().SetFocus();
    return true;
}

bool SpotColorsView::FindColor(const wxString& text, bool forward)
{
    // Starts at the selected group and goes on from the last hit if that was in the same group.
    // With 5 groups and a start at 2, a forward search visits 2, 3, 4, 0, 1 and a backward one 2,
    // 1, 0, 4, 3.
    const wxBusyCursor busy;
    if (!m_manager || m_outputChoice->GetSelection() < 0)
        return false;
    long row = SelectedGroupRow();
    const long count = m_groupList->GetItemCount();
    if (row < 0 || count == 0)
        return false;
    // Each call looks at every group once at most, however the rows have changed since the search began.
    for (long visited = 0; visited < count; ++visited)
    {
        const auto* group = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(row));
        // In either direction the name of a group comes before its colours; the group of the last
        // hit is passed over, or its name would be found again and again.
        if (group && group->GetDisplayName().find(text) != wxString::npos && row != m_lastHitGroup)
            return ShowHit(row, -1);

        const std::vector<wxString> names = ColourNamesOfRow(row);
        const long last = static_cast<long>(names.size()) - 1;
        if (forward)
        {
            // A last hit on the group's name has colour -1, so the search goes on at colour 0.
            for (long colour = row == m_lastHitGroup ? m_lastHitColour + 1 : 0; colour <= last; ++colour)
            {
                if (names[colour].find(text) != wxString::npos)
                    return ShowHit(row, colour);
            }
            if (row == m_findStartGroup - 1)
                return false;
            if (++row >= count)
            {
                row = 0;
                // With a start at row 0 the wrap itself completes the round, as there is no row -1
                // for the test above to meet.
                if (m_findStartGroup <= 0)
                    return false;
            }
        }
        else
        {
            // After a hit on the name the colours are still to come, so the loop begins at the
            // last one; counting down from -1 would skip them all.
            const bool resume = row == m_lastHitGroup && m_lastHitColour != -1;
            for (long colour = resume ? m_lastHitColour - 1 : last; colour >= 0; --colour)
            {
                if (names[colour].find(text) != wxString::npos)
                    return ShowHit(row, colour);
            }
            if (row == m_findStartGroup + 1)
                return false;
            if (--row < 0)
            {
                row = count - 1;
                // The counterpart for a start at the last row, where no row start + 1 exists.
                if (row == m_findStartGroup)
                    return false;
            }
        }
    }
    return false;
}

bool SpotColorsView::FindNextColor(const wxString& text)
{
    return FindColor(text, true);
}

bool SpotColorsView::FindPreviousColor(const wxString& text)
{
    return FindColor(text, false);
}

void SpotColorsView::GetColorAndSwatchIndex(int& group, int& swatch) const
{
    // The colour is -1 when the last hit was the name of a group.
    group = m_lastHitGroup;
    swatch = m_lastHitColour;
}

void SpotColorsView::StartNewColorSearch()
{
    // The last hit's group keeps its name out of the new search only while it is the one selected.
    if (m_lastHitGroup != SelectedGroupRow())
        m_lastHitGroup = -1;
    // Makes the next search take in all colours of the group, from the first or the last according
    // to direction.
    m_lastHitColour = -1;

    m_findStartGroup = static_cast<int>(SelectedGroupRow());
}

void SpotColorsView::ResetFindStartIndex()
{
    // Moves only the point where the round ends; the last hit stays, so the search still goes on
    // from there.
    m_findStartGroup = static_cast<int>(SelectedGroupRow());
}
