/*
 * Derives answers from the stored fields on each call; the name lookup is exact and
 * case-sensitive.
 */
#include "UIPlugins/Backup/Wizard/WizardState.h"

#include <wx/filename.h>

#include <algorithm>

wxString WizardState::BackupPath() const
{
    return wxFileName(backupFolder, backupFileName).GetFullPath();
}

bool WizardState::IsChosen(const wxString& name) const
{
    return std::ranges::find(chosenNames, name) != chosenNames.end();
}
