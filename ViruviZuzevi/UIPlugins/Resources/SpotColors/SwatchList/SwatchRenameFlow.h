#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

class wxListEvent;

/// Renaming a swatch: in its row, through the list's own editor, or under the name that the colour dialog
/// gives it. The whole group's names go to the server in one change.
class SwatchRenameFlow
{
public:
    explicit SwatchRenameFlow(SwatchRows& rows) : m_rows(rows) {}

    /// Starts the in-place editor on the selected swatch's name.
    void StartRename();
    /// Vetoes the editor where the name may not change.
    void OnStartLabelEdit(wxListEvent& event);
    /// Refuses a name that the dialogs would not take, with a message, and renames the swatch.
    void OnEndLabelEdit(wxListEvent& event);
    /// Renames the row's swatch on the server, and the row shows the new name. False when the name is the
    /// same, or the server refused it, which the operator is told.
    [[nodiscard]] bool Rename(long row, stSwatch& swatch, const wxString& name);

private:
    SwatchRows& m_rows;
};
