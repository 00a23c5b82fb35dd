#include "UIPlugins/Resources/SpotColors/View/Flows/ColorFindFlow.h"

#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/utils.h>

ColorFindFlow::ColorFindFlow(SpotGroupRows& rows) : m_rows(rows) {}

void ColorFindFlow::OnFind()
{
    if (!m_findDialog)
    {
        m_findDialog = new SpotColorsFindDlg(&m_rows.Window(), this, DialogId::Level1, _("Find"));
        m_findDialog->SetBackgroundColour(GetTheme().background);
    }
    if (m_findDialog->IsShown())
        return;
    m_findDialog->CentreOnParent();
    m_findDialog->Show();
    m_findStartGroup = static_cast<int>(m_rows.SelectedGroupRow());
}

void ColorFindFlow::CloseFindDialog()
{
    if (m_findDialog)
        m_findDialog->Destroy();
    m_findDialog = nullptr;
}

std::vector<wxString> ColorFindFlow::ColourNamesOfRow(long row)
{
    std::vector<wxString> names;
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.GroupAt(row);
    if (!group || !manager)
        return names;
    std::vector<stSwatch*> swatches;
    if (manager->GetAllColorSwatches(m_rows.OutputProfileId(), group->id, swatches) == 0)
    {
        if (m_rows.IsClearTonerMode() && manager->IsClearTonerGroup(group))
            manager->ReArrangeClearTonerSwatches(swatches);
        names.reserve(swatches.size());
        for (const stSwatch* swatch : swatches)
            names.push_back(swatch->name);
    }
    manager->ReleaseAllColorSwatches(swatches);
    return names;
}

bool ColorFindFlow::ShowHit(long row, long colour)
{
    if (row != m_rows.SelectedGroupRow())
    {
        m_rows.SelectIndexInList(row);
        m_rows.ShowSelectedGroup();
    }
    m_lastHitGroup = static_cast<int>(row);
    m_lastHitColour = static_cast<int>(colour);
    if (colour < 0)
    {
        m_rows.Groups().SetFocus();
        return true;
    }
    m_rows.Swatches().SelectIndexInList(colour);
    m_rows.Swatches().List().SetFocus();
    return true;
}

bool ColorFindFlow::FindColor(const wxString& text, bool forward)
{
    const wxBusyCursor busy;
    if (!m_rows.Manager() || m_rows.OutputProfileId().empty())
        return false;
    long row = m_rows.SelectedGroupRow();
    const long count = m_rows.Groups().GetItemCount();
    if (row < 0 || count == 0)
        return false;
    // Each call looks at every group once at most, however the rows have changed since the search began.
    for (long visited = 0; visited < count; ++visited)
    {
        const stProfile* group = m_rows.GroupAt(row);
        if (group && group->GetDisplayName().find(text) != wxString::npos && row != m_lastHitGroup)
            return ShowHit(row, -1);

        const std::vector<wxString> names = ColourNamesOfRow(row);
        const long last = static_cast<long>(names.size()) - 1;
        if (forward)
        {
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
                if (m_findStartGroup <= 0)
                    return false;
            }
        }
        else
        {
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
                if (row == m_findStartGroup)
                    return false;
            }
        }
    }
    return false;
}

bool ColorFindFlow::FindNextColor(const wxString& text)
{
    return FindColor(text, true);
}

bool ColorFindFlow::FindPreviousColor(const wxString& text)
{
    return FindColor(text, false);
}

void ColorFindFlow::GetColorAndSwatchIndex(int& group, int& swatch) const
{
    group = m_lastHitGroup;
    swatch = m_lastHitColour;
}

void ColorFindFlow::StartNewColorSearch()
{
    // The last hit's group keeps its name out of the new search only while it is the one selected.
    const int selected = static_cast<int>(m_rows.SelectedGroupRow());
    if (m_lastHitGroup != selected)
        m_lastHitGroup = -1;
    m_lastHitColour = -1;
    m_findStartGroup = selected;
}

void ColorFindFlow::ResetFindStartIndex()
{
    m_findStartGroup = static_cast<int>(m_rows.SelectedGroupRow());
}
