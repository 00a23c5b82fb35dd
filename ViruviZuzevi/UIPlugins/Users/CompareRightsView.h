#pragma once

#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

class GridControl;
class UsersManager;

/// The privileges of the server's local groups side by side: a column for each group, a row for each
/// privilege, and a mark where a group has it.
class CompareRightsView : public AbstractFeatureView
{
public:
    CompareRightsView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;

    /// Null while the server has no local groups.
    GridControl* GetGrid() const { return m_grid; }

private:
    void BuildGrid();
    void UpdatePanel();

    GridControl* m_grid = nullptr;
    UsersManager* m_manager = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    ManagerListener<> m_changes; ///< hears nothing: the server's changes show at the next fill
};
