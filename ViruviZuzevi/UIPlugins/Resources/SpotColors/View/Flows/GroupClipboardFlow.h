#pragma once

#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

#include <wx/dnd.h>

#include <optional>

class GroupCommandsFlow;
class wxCommandEvent;
class wxUpdateUIEvent;

/// Copying and pasting whole groups, and dragging them within the group list: a move reorders them, a copy
/// drag duplicates one at the drop row. Only a drag that this list started is taken.
class GroupClipboardFlow
{
public:
    GroupClipboardFlow(SpotGroupRows& rows, GroupCommandsFlow& commands);

    /// The commands go on to the swatch list (`event.Skip()`) when the group list is not the focused one.
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);

    /// Starts a drag of the selected group and returns when it has ended.
    void OnBeginDragColorProfile();
    /// A drop at this point of the group list; `source` is the row that the payload names.
    wxDragResult OnDropInProfilesList(wxCoord x, wxCoord y, wxDragResult suggested,
                                      std::optional<long> source);
    wxDragResult DropProfileInProfilesList(long row, long source, wxDragResult suggested);

private:
    SpotGroupRows& m_rows;
    GroupCommandsFlow& m_commands;
    /// The copied group is found again by its id, so a paste copies what the server holds then.
    wxString m_copiedGroupId;
    bool m_draggingGroup = false;
};
