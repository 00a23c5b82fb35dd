#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <atomic>
#include <vector>

/// What the wizard's pages hand on to each other during one run of the wizard.
struct WizardState
{
    /// What the bundle reported last before it said nothing of the outcome.
    static constexpr int NoStatus = -6;

    bool backupMode = true;
    wxString backupFolder;
    wxString backupFileName;
    wxString restoreFile;
    /// True while a step back is taken.
    bool goingBack = false;
    /// From the bundle: name i is the category with the flag CategoryAt(i).
    wxArrayString categoryNames;
    unsigned restoreMask = 0;
    unsigned backupMask = 0;
    /// The labels of the ticked categories.
    std::vector<wxString> chosenNames;
    /// The launch's preselection; CheckBoxesPanel::PreselectMode keeps the fonts ticked.
    int preselectedItem = 0;
    bool selectAllRemembered = false;
    wxString temporaryFolder;
    wxString serverName;
    wxString recentBackupsFile;
    bool inProgress = false;
    bool cancelConfirmed = false;

    // Written by the bundle's thread, read on the interface thread once its last report has arrived.
    std::atomic<unsigned> failedMask = 0;
    std::atomic<int> lastStatus = NoStatus;
    /// Why categories were not restored, a sentence for each, as the bundle told once the run had ended.
    wxArrayString problems;
    /// What the restore left out of the file, and why, a sentence for each.
    wxArrayString leftOut;

    /// The path of the backup file.
    wxString BackupPath() const;
    /// Whether the run of this mode is to show a category.
    bool IsChosen(const wxString& name) const;
};
