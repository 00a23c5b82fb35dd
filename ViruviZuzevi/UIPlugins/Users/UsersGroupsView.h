#pragma once

#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <memory>

class CViruviZuzeviNB;
class GroupInfoPanel;
class QelUsersGroupsListBox;
class UsersInfoPanel;
class UsersManager;
class wxBookCtrlEvent;
class wxStaticText;

/// The server's user groups on the left; on the right the selected group's name over its "Info" and "Users"
/// pages.
class UsersGroupsView : public AbstractFeatureView
{
public:
    enum Ids
    {
        GroupListId = 200,
        NotebookId = 400,
        InfoPageId = 401,
        UsersPageId = 402
    };

    UsersGroupsView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    void PrefChanged() override;
    void CreateDefaultView() override;

    QelUsersGroupsListBox* GetGroupList() const { return m_groupList; }
    GroupInfoPanel* GetInfoPage() const { return m_infoPage; }
    UsersInfoPanel* GetUsersPage() const { return m_usersPage; }
    CViruviZuzeviNB* GetNotebook() const { return m_notebook; }
    wxStaticText* GetTitle() const { return m_title; }
    const wxString& GetShownGroup() const { return m_shownGroup; }

private:
    void ConfigureGroupList();
    void AddGroupName(const wxString& name, unsigned long users, int index);
    static wxVListBoxExtendedItem GroupRow(const wxString& name, unsigned long users, int index);
    void ShowGroupDetails(const wxString& name);
    /// Empties the title and both pages, for a server that has no groups left.
    void ShowNoGroup();
    void ShowTitle();
    bool IsOnScreen() const;

    void OnGroupsListBox(wxCommandEvent& event);
    void OnWindowChanged(wxBookCtrlEvent& event);
    void OnSize(wxSizeEvent& event);

    CViruviZuzeviNB* m_notebook = nullptr;
    QelUsersGroupsListBox* m_groupList = nullptr;
    GroupInfoPanel* m_infoPage = nullptr;
    UsersInfoPanel* m_usersPage = nullptr;
    wxStaticText* m_title = nullptr;
    UsersManager* m_manager = nullptr;
    wxArrayString m_groupNames;
    wxBoxSizer* m_column = nullptr;
    /// Owns the column until the view's layout takes it, which a page never shown does not.
    std::unique_ptr<wxBoxSizer> m_unplacedColumn;
    wxPanel* m_header = nullptr;
    wxString m_shownGroup;
    ManagerListener<> m_changes; ///< hears nothing: the server's changes show at the next fill
};
