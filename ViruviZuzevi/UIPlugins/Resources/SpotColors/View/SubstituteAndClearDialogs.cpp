// The dialogs for colours that are not plain spot colours: substitute colours with their converted colour,
// and the colours of the clear-toner and custom red groups, which have a name only.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

namespace
{
// Compared with the length of the colour mode's name: "CMYK" has 4 characters and passes, while a
// name of 5 is refused.
constexpr size_t LongestProcessMode = 4;
/// Of the converted-colour editor.
constexpr int ConvertedEditorId = 4039;
} // namespace

// Records which list the operator was working in. When the group list lacks the focus and no
// swatch is selected, the earlier choice stands.
void SpotColorsView::SetSameSwatchListSelected()
{
    if (GroupListHasFocus())
        m_activeList = ActiveList::Groups;
    else if (m_swatchList->GetSelectedSwatch())
        m_activeList = ActiveList::Swatches;
}

// The null tests on the manager and the group come first because the later conditions call through
// them. An output profile that the manager cannot find also gives false.
bool SpotColorsView::CanAddSubstituteColor() const
{
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    if (!m_manager || IsReadOnly() || !group || !m_substituteGroup || group->IsLocked() ||
        m_manager->IsPressRGBSupport() || !m_manager->IsSubsColorFeatureAvailable())
        return false;
    // Substitutes are for process colours only.
    stProfile* output = m_manager->GetOutputProfileFromID(GetCurrentSelectedOutputProfileID());
    return output && output->NColorMode().length() <= LongestProcessMode;
}

// In the clear-toner group the group's own addColorAllowed decides and its lock is not consulted.
// For the other name-only groups the lock decides.
bool SpotColorsView::CanAddClearTonerColor() const
{
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    if (!m_manager || IsReadOnly() || !group || !IsNameOnlyGroup())
        return false;
    return m_clearTonerGroup ? group->addColorAllowed != 0 : !group->IsLocked();
}

void SpotColorsView::OnNewSubsColor(wxCommandEvent&)
{
    if (!CanAddSubstituteColor())
        return;
    SpotColorsNewSubsColorDialog dialog(this, *this, GetCurrentSelectedOutputProfileColorMode(),
                                        DialogId::Level1, _("New Substitute Color"));
    dialog.CentreOnParent();
    // Has to run before the dialog opens, because the dialog takes the focus that this call looks
    // at.
    SetSameSwatchListSelected();
    if (RunModal(dialog) != wxID_OK)
        return;
    // The swatch lives only until this method returns, so AddSwatch must not hold on to the
    // pointer.
    stSwatch swatch;
    dialog.GetSwatch(&swatch);
    m_swatchList->AddSwatch(&swatch);
}

// Returns 1 when the operator confirms, 0 when not, and wxID_ABORT unchanged so that the caller
// can stop as well. `result` is written only when 1 is returned. This differs from
// EditSubstituteSwatch, which returns the dialog's own result.
int SpotColorsView::EditSubstituteDlg(const NClr& original, const NClr& converted, const float* lab,
                                      const int64_t* lab16, const float* convertedLab, const wxString&,
                                      stSwatch& result)
{
    SpotColorsNewColorDialog editor(this, *this, GetCurrentSelectedOutputProfileColorMode(),
                                    GetLocalizedColorMode(), ConvertedEditorId, _("Edit Converted Color"));
    editor.SetBackgroundColour(GetTheme().background);
    editor.SetColorName("Color");
    editor.SetOriginalColor(original);
    editor.SetCMYKNValue(converted);
    editor.SetBrightness(m_brightness);
    editor.SetFineCoarseSlider(m_fineCoarseStep);
    editor.ShowAsSubstituteEditDlg();
    editor.SetLABValue(lab, lab16);
    editor.SetLABConvertedValue(convertedLab);
    editor.CentreOnParent();
    const int answer = RunModal(editor);
    if (answer == wxID_ABORT)
        return wxID_ABORT;
    if (answer != wxID_OK)
        return 0;
    editor.GetSwatch(&result);
    editor.SaveSettings();
    return 1;
}

// Edits the swatch in place, and changes it only on wxID_OK. The caller gets the dialog's result
// as it is, wxID_ABORT included.
int SpotColorsView::EditSubstituteSwatch(stSwatch& swatch)
{
    SpotColorsNewSubsColorDialog dialog(this, *this, GetCurrentSelectedOutputProfileColorMode(),
                                        DialogId::Level1, _("Edit Substitute Color"));
    dialog.SetRBIndex(swatch.name);
    const NClr colorants = NClr::Of(swatch);
    dialog.SetCMYKNValue(colorants);
    const auto lab = Lab16::Decode(swatch);
    // The dialog gets the colour twice, as decoded floats and as the integers stored in the
    // swatch.
    const int64_t lab16[] = {swatch.L, swatch.a, swatch.b};
    dialog.SetLABValue(lab.data(), lab16);
    // Has no value until the conversion succeeds, so it is passed on only after a true result.
    // Without a selected output profile the dialog opens with no converted colour set.
    float converted[3];
    if (GetNColorLABConvertedValue(colorants, converted))
        dialog.SetLABConvertedValue(converted);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_OK)
        dialog.GetSwatch(&swatch);
    return result;
}

// Both name-only groups share one dialog, and the title tells them apart: the custom red group
// speaks of spot colours, otherwise the wording is clear toner.
wxString SpotColorsView::ClearTonerTitle(bool edit) const
{
    if (m_customRedGroup)
        return edit ? _("Edit Spot Color") : _("New Spot Color");
    return edit ? _("Edit Clear Toner") : _("New Clear Toner");
}

// The operator supplies only a name. Strength 100 and the dialog's fixed L, a and b values
// complete the swatch, which is added only after wxID_OK.
void SpotColorsView::OnNewClearTonerColor()
{
    if (!CanAddClearTonerColor())
        return;
    NewClearTonerDialog dialog(this, DialogId::Level1, ClearTonerTitle(false), false, false);
    // A new colour passes false to the uniqueness check, whereas EditClearTonerSwatch passes true
    // for a swatch that is already in the list.
    dialog.SetNameCheck(
        [this](const wxString& name) { return m_swatchList->IsUniqueColorName(name, false); });
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_ABORT)
        return;
    if (result != wxID_OK)
    {
        // The number that the proposed name used is given back only by the colour dialog, which proposes
        // one; this dialog proposes none.
        return;
    }
    stSwatch swatch;
    swatch.name = dialog.GetColorName();
    swatch.strength = 100;
    swatch.L = NewClearTonerDialog::StoredL;
    swatch.a = NewClearTonerDialog::StoredA;
    swatch.b = NewClearTonerDialog::StoredB;
    m_swatchList->AddSwatch(&swatch);
}

// A swatch that may not be deleted may not be renamed either. That case, like a missing group,
// returns wxID_CANCEL without a dialog, so to the caller it looks like a cancelled edit. On
// wxID_OK only the name changes; the colour values and strength stay.
int SpotColorsView::EditClearTonerSwatch(stSwatch& swatch)
{
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    // The group's own toner, such as "Clear", is built in and keeps its name.
    if (!group || !m_manager->CanDeleteColorSwatch(group, &swatch))
        return wxID_CANCEL;
    NewClearTonerDialog dialog(this, DialogId::Level1, ClearTonerTitle(true), true, false);
    dialog.SetNameCheck([this](const wxString& name) { return m_swatchList->IsUniqueColorName(name, true); });
    dialog.SetClearTonerName(swatch.name);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_OK)
        swatch.name = dialog.GetColorName();
    return result;
}
