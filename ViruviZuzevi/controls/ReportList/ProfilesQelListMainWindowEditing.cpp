#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include "controls/ReportList/ListEditors.h"

#include <wx/weakref.h>

void ProfilesQelListMainWindow::EditLabel(long row, long column)
{
    wxCHECK_RET(HasRow(row), "wrong index in ProfilesQelProfilesListCtrl::EditLabel()");

    // The parent's handlers run in both steps, and may change or destroy the list.
    const wxWeakRef<wxWindow> alive(this);
    const auto cellExists = [&] { return alive && HasRow(row) && (!InReportView() || HasColumn(column)); };
    AcceptOpenEditor();
    if (!cellExists())
        return;
    wxListEvent event = MakeListEvent(wxEVT_LIST_BEGIN_LABEL_EDIT, row);
    event.SetColumn(column);
    if (!ProcessListEvent(event) || !cellExists())
        return;

    LayOutIfStale();
    (new ProfilesQelListTextCtrl(this, row, column))->SetFocus();
}

ProfilesQelListRenameTimer::ProfilesQelListRenameTimer(ProfilesQelListMainWindow& owner)
    : GuardedTimer([&owner] { owner.OnRenameTimer(); })
{
}

void ProfilesQelListMainWindow::OnRenameTimer()
{
    wxCHECK_RET(m_current != NoRow, "unexpected rename timer");
    EditLabel(m_current, m_click.column);
}

bool ProfilesQelListMainWindow::OnRenameAccept(long row, long column, const wxString& value)
{
    wxCHECK_MSG(HasRow(row), false, "invalid index in OnRenameAccept()");
    wxListEvent event = MakeListEvent(wxEVT_LIST_END_LABEL_EDIT, row);
    event.SetColumn(column);
    event.m_item.m_text = value;
    return ProcessListEvent(event);
}

void ProfilesQelListMainWindow::OnRenameCancelled(long row, long column)
{
    wxCHECK_RET(HasRow(row), "invalid index in OnRenameCancelled()");
    wxListEvent event = MakeListEvent(wxEVT_LIST_END_LABEL_EDIT, row);
    event.SetColumn(column);
    event.SetEditCanceled(true);
    // Pages that listen by the list's id take every such event for a new name, so this one goes without.
    event.SetId(0);
    ProcessWindowEvent(event);
}

// An editor that has closed is among them until it is destroyed.
std::vector<ProfilesQelListInplaceHelper*> ProfilesQelListMainWindow::GetEditors() const
{
    std::vector<ProfilesQelListInplaceHelper*> editors;
    for (wxWindow* child : GetChildren())
    {
        if (auto* editor = dynamic_cast<ProfilesQelListInplaceHelper*>(child))
            editors.push_back(editor);
    }
    return editors;
}

void ProfilesQelListMainWindow::AcceptOpenEditor()
{
    const std::vector<ProfilesQelListInplaceHelper*> editors = GetEditors();
    if (!editors.empty())
        editors.back()->Accept();
}

void ProfilesQelListMainWindow::AbandonEditing()
{
    m_renameTimer.Stop();
    for (ProfilesQelListInplaceHelper* editor : GetEditors())
        editor->SetRow(NoRow);
}
