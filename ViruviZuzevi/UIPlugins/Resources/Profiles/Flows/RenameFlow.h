#pragma once

#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

/// Renaming the first selected profile in place, in the Description column. The lists are made without label
/// editing, so no event starts it today.
class RenameFlow
{
public:
    explicit RenameFlow(ProfileRows& rows) : m_rows(rows) {}

    /// Whether the edit of this column may start.
    bool MayStart(int column) const;
    /// Gives the profile the text; false, after a message, when the server keeps the old description.
    [[nodiscard]] bool Finish(const wxString& text);

private:
    ProfileRows& m_rows;
};
