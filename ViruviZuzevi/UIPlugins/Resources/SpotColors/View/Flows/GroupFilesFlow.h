#pragma once

#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

#include <string>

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
    /// Imports the checked bytes of `file` as a group named after `fromFile`, after the group at `row`; false,
    /// after telling the operator, when the server did not take it or the operator gave up.
    bool Import(const std::string& bytes, const wxString& fromFile, const wxString& file, long row);
    /// A name for an imported group that no group has; empty when the operator gave up.
    wxString GetUniqueFileDescription(const wxString& name);

    SpotGroupRows& m_rows;
};
