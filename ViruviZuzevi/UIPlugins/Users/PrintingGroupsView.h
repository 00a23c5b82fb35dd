#pragma once

#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <wx/arrstr.h>

class DCToolBar;
class UsersManager;
class wxVListBoxExtended;

/// The server's printing groups: named groups with a password each, which the operator creates, gives a
/// new password and deletes.
class PrintingGroupsView : public AbstractFeatureView
{
public:
    enum Ids
    {
        NewId = 401,
        EditId = 402,
        DeleteId = 403
    };

    PrintingGroupsView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;

    wxVListBoxExtended* GetGroupList() const { return m_groupList; }
    DCToolBar* GetToolBar() const { return m_toolBar; }

private:
    void ConfigureGroupList();
    /// Shows the server's groups, keeping the selected one by its name where it is still there.
    void FillGroupNames();
    void SetTotal(size_t total);
    /// The name of the selected row; empty when none is.
    wxString SelectedName() const;
    /// Reports a refused change, and shows what the server holds unless it has gone.
    void Refused(const wxString& text);

    void OnButtonNew(wxCommandEvent& event);
    void OnButtonEdit(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);

    wxVListBoxExtended* m_groupList = nullptr;
    UsersManager* m_manager = nullptr;
    wxArrayString m_groupNames;
    wxBoxSizer* m_mainSizer = nullptr;
    DCToolBar* m_toolBar = nullptr;
    ManagerListener<> m_changes; ///< last, so that it withdraws first
};
