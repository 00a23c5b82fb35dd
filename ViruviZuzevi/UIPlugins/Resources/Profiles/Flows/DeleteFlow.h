#pragma once

#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

/// The delete work flow: after one question, each selected profile goes with its own calibration, once the
/// calibration tool has let go of it, and a default once another has taken its place. A profile that the
/// server keeps is reported, and the others are still deleted.
class DeleteFlow
{
public:
    explicit DeleteFlow(ProfileRows& rows);

    void Run();

private:
    /// How the deletion of one profile ended.
    enum class Outcome
    {
        Deleted,
        Kept,      ///< as the operator chose, or because it has gone already
        Refused,   ///< by the server, and the operator has been told
        ServerGone ///< the whole work flow ends
    };

    Outcome DeleteWithCalibration(const ListedProfile& profile);
    /// Has the operator choose the default that takes this one's place; `Deleted` when it has been handed on.
    Outcome DeleteDefaultProfileWorkflow(const ListedProfile& profile);
    Outcome DeleteOne(const ListedProfile& profile);
    Outcome ReportFailedDelete();
    /// Selects what has taken the place of a list's row; without such a list, the very first row.
    void SelectAfterDelete(enumProfileType kind, long row);

    ProfileRows& m_rows;
    ProfilesManager& m_manager;
};
