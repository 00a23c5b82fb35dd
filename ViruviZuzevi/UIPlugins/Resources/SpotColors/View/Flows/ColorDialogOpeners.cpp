/*
 * Decides which colour dialog fits the selected group, opens it and brings its result back to the
 * list or the caller. Each action first checks its own precondition, such as CanAddSpotColor(),
 * then fills a dialog and runs it modally. New colours are saved to the group while their dialog
 * is still there, whereas edits only fill the caller's swatch after OK. Dialogs that other code
 * may need to find are noted in a slot while they run, and the substitute dialog calls back into
 * this class for names and for the converted-colour editor.
 */
#include "UIPlugins/Resources/SpotColors/View/Flows/ColorDialogOpeners.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/DCToolButton.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/utils.h>

#include <functional>
#include <optional>

namespace
{
// Counted in characters of the mode's name: "CMYK" has 4 and passes, a name with a fifth letter
// does not.
constexpr size_t LongestProcessMode = 4;
/// Of the converted-colour editor.
constexpr int ConvertedEditorId = 4039;

/// Runs a colour dialog, known in `slot` while it is shown; `save`, when given, saves at its OK as
/// RunModalSaving() does.
int RunShown(SpotColorsNewColorDialog& dialog, SpotColorsNewColorDialog*& slot, std::function<Saved()> save = {})
{
    // The slot points to a dialog that the caller owns, so it must be cleared before the caller
    // destroys it, or OpenColorDialog() would return a dangling pointer.
    slot = &dialog;
    const int result = save ? RunModalSaving(dialog, std::move(save)) : RunModal(dialog);
    slot = nullptr;
    return result;
}

/// Adds the colour that the dialog holds to the selected group. A refusal is told by the list, whose rows still
/// show what the server holds; once the group has gone, the colour can never be added from this dialog.
Saved AddFromDialog(SpotGroupRows& rows, const stSwatch& swatch)
{
    if (rows.Swatches().AddSwatch(&swatch) == 0)
        return Saved::Yes;
    // Asked after the failed attempt, so that the answer tells whether there is still a group to
    // try again with.
    return rows.Swatches().GetCurrentSelectedColorProfile() ? Saved::Refused : Saved::Never;
}
} // namespace

ColorDialogOpeners::ColorDialogOpeners(SpotGroupRows& rows, ColorDialogServices& services)
    : m_rows(rows), m_services(services)
{
}

bool ColorDialogOpeners::IsNameOnlyGroup() const
{
    // Such groups count as name-only just in clear toner mode; outside it they are neither
    // name-only nor open to spot colours.
    return m_rows.IsClearTonerMode() && (m_rows.IsClearTonerGroup() || m_rows.IsCustomRedGroup());
}

bool ColorDialogOpeners::CanAddColor() const
{
    // Must come before the other tests: a clear toner group would fall through to
    // CanAddSpotColor(), which refuses it.
    if (IsNameOnlyGroup())
        return CanAddClearTonerColor();
    return m_rows.IsSubstituteGroup() ? CanAddSubstituteColor() : CanAddSpotColor();
}

bool ColorDialogOpeners::CanAddSpotColor() const
{
    const SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.Swatches().GetCurrentSelectedColorProfile();
    // The tests run from left to right, and `manager` and `group` are known to be set when the
    // last one uses them. A locked group passes only if it is the superimpose group.
    return manager && !m_rows.ReadOnly() && group && !m_rows.IsSubstituteGroup() &&
           !m_rows.IsCustomRedGroup() && !m_rows.IsClearTonerGroup() && !m_rows.OutputProfileId().empty() &&
           (!group->IsLocked() || manager->IsSuperImposeColorGroup(group));
}

bool ColorDialogOpeners::CanAddSubstituteColor() const
{
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.Swatches().GetCurrentSelectedColorProfile();
    if (!manager || m_rows.ReadOnly() || !group || !m_rows.IsSubstituteGroup() || group->IsLocked() ||
        manager->IsPressRGBSupport() || !manager->IsSubsColorFeatureAvailable())
        return false;
    // Substitutes are for process colours only.
    stProfile* output = manager->GetOutputProfileFromID(m_rows.OutputProfileId());
    // An id for which no output profile is found refuses the colour as well.
    return output && output->NColorMode().length() <= LongestProcessMode;
}

bool ColorDialogOpeners::CanAddClearTonerColor() const
{
    const stProfile* group = m_rows.Swatches().GetCurrentSelectedColorProfile();
    if (!m_rows.Manager() || m_rows.ReadOnly() || !group || !IsNameOnlyGroup())
        return false;
    // A clear toner group goes by its own flag, whatever its lock says; a custom red group goes by
    // the lock.
    return m_rows.IsClearTonerGroup() ? group->addColorAllowed != 0 : !group->IsLocked();
}

bool ColorDialogOpeners::CanEditInDialog() const
{
    // Substitute colours and name-only colours have dialogs of their own.
    const SpotColorsManager* manager = m_rows.Manager();
    // With clear toner mode off, a clear toner group fails all three alternatives and so has no
    // edit dialog.
    return manager && !manager->IsPressRGBSupport() &&
           (m_rows.IsSubstituteGroup() || IsNameOnlyGroup() ||
            (!m_rows.IsClearTonerGroup() && !m_rows.IsCustomRedGroup()));
}

wxString ColorDialogOpeners::LocalizedColorMode() const
{
    const wxString mode = m_rows.OutputColorMode();
    const SpotColorsManager* manager = m_rows.Manager();
    // Without a manager the mode is returned untranslated.
    return manager ? manager->GetLoclColorMode(mode) : mode;
}

std::unique_ptr<SpotColorsNewColorDialog> ColorDialogOpeners::MakeColorDialog(const wxString& title, int id)
{
    // The dialog is only prepared here: the caller owns it, sets its colours and runs it. `id`
    // sets the converted-colour editor apart from the dialogs of the first level.
    auto dialog = std::make_unique<SpotColorsNewColorDialog>(
        &m_rows.Window(), m_services, m_rows.OutputColorMode(), LocalizedColorMode(), id, title);
    dialog->SetBackgroundColour(GetTheme().background);
    // Read from the services for each dialog, so the current tuning is taken over.
    dialog->SetBrightness(m_services.IsBrightness());
    dialog->SetFineCoarseSlider(m_services.GetFineCoarseStep());
    dialog->CentreOnParent();
    return dialog;
}

// New colours

void ColorDialogOpeners::AddColorFromList(bool substitute)
{
    if (substitute)
        OnNewSubsColor();
    else
        OnNewSpotColor();
}

void ColorDialogOpeners::OnNewSpotColor()
{
    if (IsNameOnlyGroup())
    {
        OnNewClearTonerColor();
        return;
    }
    if (!CanAddSpotColor())
        return;
    auto dialog = MakeColorDialog(_("New Spot Color"), DialogId::Level1);
    dialog->Reset();
    dialog->SetOriginalColor(NClr{});
    // The lambda runs while the dialog is open and still holds its values. It fills a fresh swatch
    // at each attempt, so nothing is left from a refused one.
    const int result = RunShown(*dialog, m_newColorDialog, [&] {
        stSwatch swatch;
        dialog->GetSwatch(&swatch);
        dialog->SaveSettings();
        return AddFromDialog(m_rows, swatch);
    });
    // By now RunShown() has cleared the slot, so the callback finds no new-colour dialog open. It
    // is called after an abort too, hence its place before the return.
    if (m_newColorDialogClosed)
        m_newColorDialogClosed();
    // After OK the colour has its number, and an abort leaves the counter alone.
    if (result == wxID_ABORT || result == wxID_OK)
        return;
    // Cancelled, or refused for good and told: the number that the proposed name used is given back, as no colour
    // has it.
    --m_rows.Swatches().NewColorNameCounter();
}

void ColorDialogOpeners::OnNewSubsColor()
{
    if (!CanAddSubstituteColor())
        return;
    // `*this` serves the dialog as its services, through which it gets unique names and opens
    // EditSubstituteDlg().
    SpotColorsNewSubsColorDialog dialog(&m_rows.Window(), *this, m_rows.OutputColorMode(), DialogId::Level1,
                                        _("New Substitute Color"));
    dialog.CentreOnParent();
    m_rows.SetSameSwatchListSelected();
    // The result is not needed: the lambda has done the adding, and no name counter is changed
    // here.
    RunModalSaving(dialog, [&] {
        stSwatch swatch;
        dialog.GetSwatch(&swatch);
        return AddFromDialog(m_rows, swatch);
    });
}

wxString ColorDialogOpeners::ClearTonerTitle(bool edit) const
{
    // Custom red colours go through the same name dialog but are called spot colours to the user.
    if (m_rows.IsCustomRedGroup())
        return edit ? _("Edit Spot Color") : _("New Spot Color");
    return edit ? _("Edit Clear Toner") : _("New Clear Toner");
}

void ColorDialogOpeners::OnNewClearTonerColor()
{
    if (!CanAddClearTonerColor())
        return;
    SpotColorsSwatchListPanel& swatches = m_rows.Swatches();
    NewClearTonerDialog dialog(&m_rows.Window(), DialogId::Level1, ClearTonerTitle(false), false, false);
    dialog.SetNameCheck(
        [&swatches](const wxString& name) { return swatches.IsUniqueColorName(name, false); });
    dialog.CentreOnParent();
    // This dialog proposes no name, so there is no number to give back after Cancel.
    RunModalSaving(dialog, [&] { return AddFromDialog(m_rows, dialog.GetNewSwatch()); });
}

// Edits

int ColorDialogOpeners::EditSwatchInDialog(stSwatch& swatch)
{
    // The order matches EditsNameAlone(): a substitute group is taken out first, then name-only
    // groups get the name dialog, and all others the full one.
    if (m_rows.IsSubstituteGroup())
        return EditSubstituteSwatch(swatch);
    if (IsNameOnlyGroup())
        return EditClearTonerSwatch(swatch);
    return EditSpotColorSwatch(swatch);
}

bool ColorDialogOpeners::EditsNameAlone() const
{
    // True exactly when EditSwatchInDialog() would choose EditClearTonerSwatch().
    return !m_rows.IsSubstituteGroup() && IsNameOnlyGroup();
}

int ColorDialogOpeners::EditSpotColorSwatch(stSwatch& swatch)
{
    // Shows the colour three ways: the colorants, the stored Lab and, if it can be had, the Lab
    // converted from the colorants.
    auto dialog = MakeColorDialog(_("Edit Spot Color"), DialogId::Level1);
    dialog->SetColorName(swatch.name);
    const NClr colorants = NClr::Of(swatch);
    dialog->SetOriginalColor(colorants);
    dialog->SetCMYKNValue(colorants);
    const auto lab = Lab16::Decode(swatch);
    const int64_t lab16[] = {swatch.L, swatch.a, swatch.b};
    dialog->SetLABValue(lab.data(), lab16);
    float converted[3];
    // The array is uninitialised until the call succeeds, so a failure must not pass it on.
    if (m_services.GetNColorLABConvertedValue(colorants, converted))
        dialog->SetLABConvertedValue(converted);
    dialog->DisplayAddAnotherButton(false);
    SpotColorsSwatchListPanel& swatches = m_rows.Swatches();
    const stProfile* group = swatches.GetCurrentSelectedColorProfile();
    // A locked group still allows its colours to be reverted, unless the page is read-only.
    dialog->EnableReverttoFactoryButton(group && group->IsLocked() && !m_rows.ReadOnly());
    dialog->SetEditHooks(
        {[&swatches](const wxString& name) { return swatches.IsUniqueColorName(name, true); },
         [&swatches](stSwatch& factory) { return swatches.GetSpotColorRevertFactory(factory); }});
    // Run without a save function: the edited swatch goes back to the caller, who also gets the
    // modal result.
    const int result = RunShown(*dialog, m_editDialog);
    if (result == wxID_OK)
    {
        dialog->GetSwatch(&swatch);
        dialog->SaveSettings();
    }
    return result;
}

int ColorDialogOpeners::EditSubstituteSwatch(stSwatch& swatch)
{
    // This dialog is not noted in a slot, so OpenColorDialog() does not report it, though it does
    // report the editor opened over it.
    SpotColorsNewSubsColorDialog dialog(&m_rows.Window(), *this, m_rows.OutputColorMode(), DialogId::Level1,
                                        _("Edit Substitute Color"));
    // The name carries the original colour of a substitute, so it is handed over whole.
    dialog.SetRBIndex(swatch.name);
    const NClr colorants = NClr::Of(swatch);
    dialog.SetCMYKNValue(colorants);
    const auto lab = Lab16::Decode(swatch);
    const int64_t lab16[] = {swatch.L, swatch.a, swatch.b};
    dialog.SetLABValue(lab.data(), lab16);
    float converted[3];
    if (m_services.GetNColorLABConvertedValue(colorants, converted))
        dialog.SetLABConvertedValue(converted);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    // Anything but OK leaves the caller's swatch as it was.
    if (result == wxID_OK)
        dialog.GetSwatch(&swatch);
    return result;
}

int ColorDialogOpeners::EditClearTonerSwatch(stSwatch& swatch)
{
    SpotColorsSwatchListPanel& swatches = m_rows.Swatches();
    const stProfile* group = swatches.GetCurrentSelectedColorProfile();
    SpotColorsManager* manager = m_rows.Manager();
    // The group's own toner, such as "Clear", is built in and keeps its name.
    if (!group || !manager || !manager->CanDeleteColorSwatch(group, &swatch))
        return wxID_CANCEL;
    return AskColorName(
        &m_rows.Window(), ClearTonerTitle(true), false,
        [&swatches](const wxString& name) { return swatches.IsUniqueColorName(name, true); }, swatch);
}

wxWindow* ColorDialogOpeners::OpenColorDialog() const
{
    // The converted-colour editor opens over the substitute dialog, so it is the one in front.
    if (m_convertedEditor)
        return m_convertedEditor;
    // Null when neither of the two is open.
    return m_newColorDialog ? m_newColorDialog : m_editDialog;
}

// SubstituteColorServices

bool ColorDialogOpeners::IsPressRGB() const
{
    return m_services.IsPressRGB();
}

wxString ColorDialogOpeners::GetUniqueColorName(const wxString& name) const
{
    return m_rows.Swatches().GetUniqueColorName(name);
}

int ColorDialogOpeners::EditSubstituteDlg(const NClr& original, const NClr& converted, const float* lab,
                                          const int64_t* lab16, const float* convertedLab,
                                          const wxString& substituteName, stSwatch& result)
{
    // Answers with 1 for OK, 0 for Cancel and wxID_ABORT for an abort; `result` is written for 1
    // alone.
    auto editor = MakeColorDialog(_("Edit Converted Color"), ConvertedEditorId);
    editor->SetColorName("Color");
    editor->SetOriginalColor(original);
    editor->SetCMYKNValue(converted);
    editor->ShowAsSubstituteEditDlg();
    editor->SetLABValue(lab, lab16);
    editor->SetLABConvertedValue(convertedLab);
    // Set just while the editor runs and cleared before any return, or later prints would still go
    // under the substitute's name.
    m_services.SetSubstitutePrintName(substituteName);
    const int answer = RunShown(*editor, m_convertedEditor);
    m_services.SetSubstitutePrintName(std::nullopt);
    if (answer == wxID_ABORT)
        return wxID_ABORT;
    if (answer != wxID_OK)
        return 0;
    editor->GetSwatch(&result);
    editor->SaveSettings();
    return 1;
}

// The two-colour print mapping

void ColorDialogOpeners::ShowTwoColorTool(int toolId, int findId)
{
    DCToolButton* tool = m_rows.Tool(toolId);
    DCToolButton* find = m_rows.Tool(findId);
    const SpotColorsManager* manager = m_rows.Manager();
    // Nothing is changed unless both buttons and the manager are there.
    if (!tool || !find || !manager)
        return;
    const bool available = manager->IsTwoColorMapAvailable();
    // The find button gets a border exactly when the mapping tool beside it is hidden.
    find->ShowBorder(!available, true);
    tool->Show(available);
    // On a read-only page the tool stays visible but cannot be used.
    tool->Enable(available && !m_rows.ReadOnly());
}

void ColorDialogOpeners::OnTwoColorMapping()
{
    SpotColorsManager* manager = m_rows.Manager();
    if (!manager || m_rows.ReadOnly() || !manager->IsTwoColorMapAvailable())
        return;
    m_rows.SetSameSwatchListSelected();
    // An optional lets the dialog be built inside the block, where the busy cursor shows, and
    // outlive it; the cursor is back to normal before the dialog runs.
    std::optional<SpotColorsTwoColorDlg> dialog;
    {
        const wxBusyCursor busy;
        dialog.emplace(&m_rows.Window(), *manager, m_rows.OutputProfileId(), DialogId::Level1,
                       _("Define 2-Color Print Mapping"));
        dialog->CentreOnParent();
    }
    // The server is asked after OK, so that neither the group nor the manager is used once it has
    // gone.
    if (RunModal(*dialog) != wxID_OK || ServerHasGone())
        return;
    // Works out the delete button afresh after the mapping. With the focus in the group list the
    // group decides, otherwise the selected colour does; with neither selected the button is
    // disabled.
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    const stSwatch* swatch = m_rows.Swatches().GetSelectedSwatch();
    bool deletable = false;
    if (group && m_rows.GroupListHasFocus())
        deletable = manager->CanDeleteColorGroup(group);
    else if (group && swatch)
        deletable = manager->CanDeleteColorSwatch(group, swatch);
    if (DCToolButton* remove = m_rows.Tool(wxID_DELETE))
        remove->Enable(deletable);
}
