// The job-preset editor as a bundle: "CreateNewPreset", "EditPreset" and "DuplicatePreset". The preset's
// settings are edited in the job-properties editor; a new preset or a copy first gets its name.

#include "JobPropertiesDialog.h"

#include <orvane/managers/JobPresetEditor.h>
#include <orvane/managers/WorkflowErrors.h>

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <algorithm>

namespace
{

// Decides in Run which rights are needed, whether a name is asked for, and whether the result is
// created or updated.
enum class Task
{
    Create,
    Edit,
    Duplicate
};

// Returned for a missing provider, missing rights, a preset that is not found and a failed save.
// It differs from wxID_OK and wxID_CANCEL, the other two results of Run.
constexpr int Refused = -1;

// Compares names without regard to case and returns a copy, so editing the result changes nothing
// in the manager until it is saved.
std::optional<JobPreset> Find(const ServerPresetsManager& presets, const wxString& name)
{
    const std::vector<JobPreset> all = presets.GetPresets();
    const auto found = std::ranges::find_if(all, [&](const JobPreset& p) { return p.name.IsSameAs(name, false); });
    return found == all.end() ? std::nullopt : std::optional(*found);
}

// Leaves the preset untouched when the operator cancels. Blanks at both ends of the name are
// dropped; whether the name is already taken is found out only when the preset is saved.
bool AskName(wxWindow* parent, const wxString& title, JobPreset& preset, const wxString& proposal)
{
    wxTextEntryDialog ask(parent, _("Name of the preset:"), title, proposal);
    ask.SetName("Preset name");
    if (ask.ShowModal() != wxID_OK)
        return false;
    preset.name = ask.GetValue().Strip(wxString::both);
    return true;
}

/// The preset's settings in the editor; false when the operator gave up.
bool EditSettings(wxWindow* parent, const wxString& title, JobPreset& preset, const ZAZE_DataSource* source)
{
    // The editor works on documents, not presets, so the settings and locks are carried into a
    // temporary one and read back after OK.
    JobDataDocument document = *JobDataDocument::Parse({});
    for (const auto& [key, value] : preset.properties)
        document.Set({JobDataDocument::Section::Job, key, value});
    document.SetLockedKeys(preset.lockedKeys);

    JobPropertiesDialog dialog(parent, {.title = title, .locks = true}, document, OfferOf(source));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Emptied only after OK, so a cancelled edit leaves the preset whole. The list is then rebuilt
    // from the document, including keys that the editor added.
    preset.properties.clear();
    for (const JobDataDocument::Property& property : document.Properties())
    {
        // A preset's settings have no section of their own, so only those of the job section are
        // taken back.
        if (property.section == JobDataDocument::Section::Job)
            preset.properties.emplace_back(property.key, property.value);
    }
    preset.lockedKeys = document.LockedKeys();
    return true;
}

// Carries out all three tasks: checks the rights, finds or starts the preset, asks for a name
// where needed, has the settings edited and saves. Nothing reaches the manager before the last
// step, so cancelling at any dialog leaves the presets as they were.
int Run(Task task, wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features)
{
    // Every task needs canManageWorkflow; creating and duplicating also need
    // canCreateServerPreset. An operator with the first right alone can edit a preset but not
    // duplicate it.
    if (!data || !features || !features->canManageWorkflow ||
        (task != Task::Edit && !features->canCreateServerPreset))
        return Refused;
    ServerPresetsManager& presets = data->Presets();
    // A new preset starts out empty and ignores the provider's preset name; the other tasks start
    // from a copy of the named preset.
    std::optional<JobPreset> preset = task == Task::Create ? JobPreset{} : Find(presets, data->PresetName());
    if (!preset)
        return Refused;

    const wxString title = task == Task::Create ? _("New Job Preset")
                           : task == Task::Edit ? _("Edit Job Preset")
                                                : _("Duplicate Job Preset");
    // The proposal is made from the old name before AskName overwrites it: "Gloss" is offered as
    // "Gloss copy".
    if (task != Task::Edit &&
        !AskName(parent, title, *preset, task == Task::Duplicate ? preset->name + _(" copy") : wxString()))
        return wxID_CANCEL;
    // What the operator is shown: an edit stores only what they change of it.
    const JobPreset read = *preset;
    if (!EditSettings(parent, title + " - " + preset->name, *preset, data->Source()))
        return wxID_CANCEL;

    // Zero means success. An update passes both the edited preset and the one first shown, so that
    // the two can be compared; a new preset has no earlier state to pass.
    if (const long code = task == Task::Edit ? presets.UpdatePreset(*preset, read) : presets.CreatePreset(*preset))
    {
        wxMessageBox(
            code == WorkflowError::DuplicateName ? _("A preset of that name exists already.")
            : code == ChangedByAnotherOperator
                ? _("The preset was changed by another operator after you opened it, in a setting that you "
                    "changed too. Your changes were not saved.")
            : code == DeletedByAnotherOperator
                ? wxString::Format(_("The preset %s was deleted by another operator after you opened it. "
                                     "Your changes were not saved."),
                                   read.name)
                : _("The preset could not be saved."),
            title, wxOK | wxICON_ERROR, parent);
        // The operator has been told the reason by now, but the caller gets the same value as for
        // a refusal without a message.
        return Refused;
    }
    return wxID_OK;
}

} // namespace

// This and the two functions below have C linkage, so they are exported under their plain names.
// Each returns what Run does: wxID_OK, wxID_CANCEL or Refused.
extern "C" int CreateNewPreset(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features)
{
    return Run(Task::Create, parent, data, features);
}

extern "C" int EditPreset(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features)
{
    return Run(Task::Edit, parent, data, features);
}

extern "C" int DuplicatePreset(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features)
{
    return Run(Task::Duplicate, parent, data, features);
}
