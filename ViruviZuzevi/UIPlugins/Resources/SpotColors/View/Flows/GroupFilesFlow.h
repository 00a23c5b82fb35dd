#pragma once

#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

/// Groups as ICC named-colour profiles: the export of the selected group, the import of a file as a new group
/// after it, and the folders that each dialog last used on this computer, for each server.
class GroupFilesFlow
{
public:
    explicit GroupFilesFlow(SpotGroupRows& rows);

    void OnExport();
    void OnImport();

    /// The folder of this user's files of the page, made when missing.
    static wxString GetProfilesDir();

private:
    /// A remembered folder while it exists; else the page's own folder.
    static wxString StartFolder(const wxString& remembered);
    /// A name for an imported group that no group has; empty when the operator gave up.
    wxString GetUniqueFileDescription(const wxString& name);

    SpotGroupRows& m_rows;
};
