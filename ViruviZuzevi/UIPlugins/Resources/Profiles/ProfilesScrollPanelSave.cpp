// Editing a profile; the save flow puts the edits into it, into a copy, or over another profile.

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialog.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/F2ColorEditDialog.h"
#include "UIPlugins/Resources/Profiles/Flows/SaveFlow.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "util/Modal.h"

#include <wx/utils.h>

// Opens an editor for the first selected profile and gives the edits a way back into the manager.
// EditProfile runs the color editor in a modal dialog, and a standard exception from there becomes
// a message that the profile is corrupted. KVRSEditProfile calls the profiling suite instead. The
// three saving methods each build a SaveFlow on this panel for one call and return its result.
void ProfilesScrollPanel::EditProfile()
{
    const auto profile = FirstSelected();
    if (!profile)
        return;

    try
    {
        RunColorEditor(*profile);
    }
    catch (const std::exception&)
    {
        ReportError(wxString::Format(_("Profile \"%s\" is corrupted."), profile->record->description));
    }
}

/// Throws when the profile's curves cannot be loaded.
void ProfilesScrollPanel::RunColorEditor(const ListedProfile& profile)
{
    // Taking the base class lets both editors share these steps. The editor passed in is a
    // temporary that lives until the call returns, so it outlasts its modal run.
    const auto run = [&](ColorEditDialogBase&& editor) {
        // Set before the dialog runs, and only for a simulation profile on a server that can edit
        // it.
        editor.ShowPaperSimulation(profile.record->strType == ProfileTypeText::Simulation &&
                                   m_manager->IsPaperSimulationEditSupported());
        RunModal(editor);
    };
    const wxString title = _("Color Editor");
    if (m_manager->IsNewCalibrator())
        run(ColorEditDialog(this, DialogId::Level1, title, m_manager, profile.kind, profile.record));
    else
        run(F2ColorEditDialog(this, DialogId::Level1, title, m_manager, profile.kind, profile.record));
}

void ProfilesScrollPanel::KVRSEditProfile()
{
    const wxBusyCursor busy;
    // With nothing selected, the suite is not called.
    if (const auto profile = FirstSelected())
        CallSuiteForServer<ProfilingSuite::LaunchProfileEditor>("LaunchProfileEditor", *m_manager,
                                                                *profile->record);
}

SaveResult ProfilesScrollPanel::SaveColorEditor(stProfile* profile, const s_color_dataset* dataSet,
                                                stProfile** saved)
{
    return SaveFlow(*this).SaveEdits(profile, dataSet, saved);
}

SaveResult ProfilesScrollPanel::SaveLockedProfileWorkflow(stProfile* profile, stProfile*& copy)
{
    return SaveFlow(*this).SaveAs(profile, copy);
}

SaveResult ProfilesScrollPanel::SaveLockedPaperSimProfileWorkflow(stProfile* profile, stProfile*& copy)
{
    return SaveFlow(*this).SavePaperWhiteAs(profile, copy);
}
