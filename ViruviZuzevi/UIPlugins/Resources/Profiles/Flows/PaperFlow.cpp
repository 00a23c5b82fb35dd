// Editing and saving the paper white that a source profile simulates on an output profile.

#include "UIPlugins/Resources/Profiles/Flows/PaperFlow.h"

#include "UIPlugins/Resources/Profiles/Flows/SaveFlow.h"
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationWPDlg.h"
#include "util/Modal.h"
#include "util/Refusal.h"

namespace
{

using LoadedDataSet = std::unique_ptr<s_color_dataset, std::function<void(s_color_dataset*)>>;

/// Null on failure.
LoadedDataSet Load(ProfilesManager& manager, const stProfile& simulation, const stProfile& output)
{
    // The manager's status is not looked at; a pointer that is still null tells of the failure,
    // and no deleter runs for it. The deleter keeps a reference to the manager, which must outlive
    // the data set.
    s_color_dataset* dataSet = nullptr;
    manager.LoadSimulatonProfile(simulation.id, output.id, &dataSet);
    return {dataSet, [&manager](s_color_dataset* loaded) { manager.FreeDataSet(loaded); }};
}

bool SaveWhite(ProfilesManager& manager, const stProfile& simulation, const stProfile& output,
               s_color_dataset& dataSet, const HslColor& white)
{
    // The white point changes in memory first, then its text is stored as an attribute, then the
    // whole set is saved. A refusal stops the later steps, but the data set in memory keeps the
    // new white.
    SetWhitePoint(dataSet, white);
    // The text is what the editor starts from, so the white point is not saved without it.
    return manager.ModifyDataSetAttribute(&dataSet, ColorSpaceConversion::FromHSLtoS4x4(white)) == 0 &&
           manager.SaveSimulatonProfile(simulation.id, output.id, &dataSet) == 0;
}

/// Tells the operator that the entered Lab value is out of reach, and puts the nearest one in its place.
/// False when the server went meanwhile.
bool SubstituteReachableColor(wxWindow* parent, PaperSimulationWPDlg& editor)
{
    ShowWarning(parent,
                _("The specified color is too different from the original. For accurate color, a new profile "
                  "should be created. Closest acceptable values have been substituted."),
                ProfileManagerCaption());
    if (ServerHasGone())
        return false;

    // Both notations are set from the same color, so the HSL and Lab fields agree when the editor
    // is shown again.
    const LabColor reachable = editor.ResetCorruptLAB();
    editor.SetHSLValues(ColorSpaceConversion::FromLABtoHSL(reachable), false);
    editor.SetLABValues(reachable);
    return true;
}

} // namespace

PaperFlow::PaperFlow(ProfileRows& rows) : m_rows(rows), m_manager(rows.Manager())
{
}

PaperResult PaperFlow::Run(stProfile* simulation, stProfile* output, bool& created)
{
    // Set before the first return, so the caller can rely on it whatever the result.
    // SavePaperWhite also depends on its being false at the start.
    created = false;
    if (!simulation || !output || simulation->strType != ProfileTypeText::Simulation)
        return PaperResult::NothingToEdit;
    const wxString notLoaded =
        wxString::Format(_("The paper white of the profile \"%s\" for \"%s\" could not be loaded."),
                         simulation->GetDisplayName(), output->GetDisplayName());
    // Declared before the editor and so destroyed after it, because the editor is given the bare
    // pointer.
    LoadedDataSet dataSet;
    if (!DoneUnlessRefused(&m_rows.Window(), notLoaded, ProfileManagerCaption(),
                           [&] { dataSet = Load(m_manager, *simulation, *output); }))
        return PaperResult::NothingToEdit;
    // Loading can end without a refusal and still yield nothing, which is reported here with the
    // same text.
    if (!dataSet)
        return m_rows.ReportError(notLoaded) ? PaperResult::NothingToEdit : PaperResult::ServerGone;

    const wxString title = _("Paper Simulation White Point") + "(" + simulation->GetDisplayName() + ")";
    PaperSimulationWPDlg editor(&m_rows.Window(), DialogId::Level3, title, m_manager);
    editor.Centre();
    editor.SetHSLValues(GetStoredHSL(*dataSet), false);
    editor.SetLABValues(ColorSpaceConversion::FromXYZtoLAB(GetWhitePoint(*dataSet)));
    editor.SetSourceProfile(simulation);
    editor.SetOutputProfile(output);
    editor.SetDataset(dataSet.get());

    int result;
    // The same editor is shown again after an unreachable color, now holding the substitute. The
    // loop ends with a save attempt, a cancel or a lost server; a cancel counts as Done.
    while ((result = RunModal(editor)) == wxID_OK)
    {
        if (!editor.IsLABCorrupt())
        {
            // What the save reads may be refused, as while another operator holds the server's file.
            const auto saved = AnswerUnlessRefused(
                &m_rows.Window(),
                wxString::Format(_("The paper white could not be saved in the profile \"%s\"."),
                                 simulation->GetDisplayName()),
                ProfileManagerCaption(), [&] {
                    // The save drops what is pending too; see SaveColorEditor().
                    std::ignore = m_manager.UnSaveSimulatonProfile(simulation->id, output->id);
                    return SavePaperWhite(simulation, *output, *dataSet, editor.GetHSLValues(), created);
                });
            // No value means that the save was refused. The editor is not shown again, and the
            // result is Done, as it is for a save that succeeded.
            return saved.value_or(PaperResult::Done);
        }
        // The save drops what is pending too; see SaveColorEditor().
        std::ignore = m_manager.UnSaveSimulatonProfile(simulation->id, output->id);
        if (!SubstituteReachableColor(&m_rows.Window(), editor))
            return PaperResult::ServerGone;
    }
    return result == wxID_ABORT ? PaperResult::ServerGone : PaperResult::Done;
}

// Saves into the simulation profile itself or, if that is locked, into a copy which the operator
// names first. The copy then takes the place of the original in the remaining steps, the error
// message included.
PaperResult PaperFlow::SavePaperWhite(stProfile* simulation, const stProfile& output,
                                                s_color_dataset& dataSet, const HslColor& white, bool& created)
{
    stProfile* target = simulation;
    LoadedDataSet dataSetOfCopy;
    if (simulation->IsLocked())
    {
        const SaveResult result = SaveFlow(m_rows).SavePaperWhiteAs(simulation, target);
        if (result != SaveResult::Saved)
            return result == SaveResult::ServerGone ? PaperResult::ServerGone : PaperResult::Done;
        // Set as soon as the copy exists, so the caller learns of the new profile even if storing
        // the white in it fails below.
        created = true;
        // The copy gets its own data set, so the locked profile's one is left unchanged.
        dataSetOfCopy = Load(m_manager, *target, output);
    }

    // If the copy's data set could not be loaded, this is null. The test below then skips the
    // save, and the failure is reported under the copy's name.
    s_color_dataset* into = created ? dataSetOfCopy.get() : &dataSet;
    if (into && SaveWhite(m_manager, *target, output, *into, white))
        return PaperResult::Done;
    const wxString message =
        wxString::Format(_("The paper white could not be saved in the profile \"%s\"."), target->GetDisplayName());
    return m_rows.ReportError(message) ? PaperResult::Done : PaperResult::ServerGone;
}
