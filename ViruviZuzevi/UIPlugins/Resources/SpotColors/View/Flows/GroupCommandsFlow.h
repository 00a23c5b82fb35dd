#pragma once

#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

class wxListEvent;

/// What the operator does to the groups themselves: make, rename in place, delete, move, duplicate and
/// revert them. Each refusal of the server is told in words and leaves the list as the server holds it.
class GroupCommandsFlow
{
public:
    explicit GroupCommandsFlow(SpotGroupRows& rows);

    /// The next proposed name starts again at "Untitled 1".
    void ResetNameCounter() { m_newGroupCounter = 1; }

    /// Asks for a name and adds a group after the selected one.
    void OnNewGroup() { NewGroup(false); }
    /// The same for a group of substitute colours.
    void OnNewSubstituteGroup() { NewGroup(true); }

    // Renaming in place

    void OnProfileRename();
    void OnStartLableEdit(wxListEvent& event);
    void OnEndLableEdit(wxListEvent& event);
    /// Puts an open in-place editor away without an answer.
    void CloseInLineEditing();

    /// Deletes the selected group, after a question when `confirm`.
    void DeleteColorProfile(bool confirm);

    // Moving and duplicating

    void OnProfileMoveUp();
    void OnProfileMoveDown();
    /// Puts the group in `source` before the one in `destination` and selects `newRow`; 0 on success.
    [[nodiscard]] long OnProfileOrderChanged(long destination, long source, long newRow);
    void OnProfileDuplicate();
    /// Copies the group in `source` to a new group at `destination`; 0 on success.
    [[nodiscard]] long ProfileDuplicate(long source, long destination);

    /// Gives the selected group its factory colours, or its last saved ones, after a question.
    void OnProfileReverttoOriginal();

private:
    void NewGroup(bool substitute);
    /// Moves a group up or down, silent on a refusal.
    void SilentMove(long destination, long source, long newRow);

    SpotGroupRows& m_rows;
    int m_newGroupCounter = 1;
};
