#include "UIPlugins/Resources/Profiles/Flows/ReplaceSteps.h"

#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"

bool Replace(ProfileRows& rows, stProfile& old, const ListedProfile& successor,
             const std::function<bool(Replacement&)>& moveSettings)
{
    const enumProfileType kind = successor.kind;
    const long oldRow = rows.RowOf({kind, &old});
    const wxString oldId = old.id;
    bool deleted = false;
    {
        Replacement replacement(rows.Manager(), kind, old, *successor.record);
        deleted = moveSettings(replacement) && replacement.DeleteOld();
    }

    if (deleted)
        rows.DeleteRow(kind, oldRow, oldId);
    // After a lost connection, some of what was moved may have stayed with the successor.
    rows.UpdateLinksAfterRename(successor);
    rows.RefreshRows(kind);
    return deleted;
}

bool FinishReplacement(ProfileRows& rows, const ListedProfile& successor, const wxString& temporary,
                       const wxString& wanted)
{
    if (!RenameTemporary(rows.Manager(), successor.kind, *successor.record, temporary, wanted))
    {
        rows.ReportError(wxString::Format(_("\"%s\" was replaced, but the new profile could not be given its "
                                            "description. It is listed as \"%s\"."),
                                          wanted, temporary));
        return false;
    }
    rows.RefreshCell(successor.kind, rows.RowOf(successor), ProfileColumn::Description);
    rows.UpdateLinksAfterRename(successor);
    rows.UpdateActions();
    return true;
}
