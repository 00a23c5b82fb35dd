// The colour dialog, opened for a new spot colour and for the edit of one.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/CustomChoiceBox.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

namespace
{
constexpr size_t LongestProcessMode = 4;
} // namespace

bool SpotColorsView::CanAddColor() const
{
    // Name-only groups are sorted out first, as CanAddSpotColor() refuses clear toner and custom
    // red groups.
    if (IsNameOnlyGroup())
        return CanAddClearTonerColor();
    return m_substituteGroup ? CanAddSubstituteColor() : CanAddSpotColor();
}

bool SpotColorsView::CanAddSpotColor() const
{
    // A locked group still takes new colours when it is the superimpose group. The null test of
    // `group` has to stay ahead of the calls that use it.
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    return m_manager && !IsReadOnly() && group && !m_substituteGroup && !m_customRedGroup &&
           !m_clearTonerGroup && m_outputChoice->GetSelection() >= 0 &&
           (!group->IsLocked() || m_manager->IsSuperImposeColorGroup(group));
}

bool SpotColorsView::CanEditInDialog() const
{
    // Substitute colours and name-only colours have dialogs of their own.
    return m_manager && !m_manager->IsPressRGBSupport() &&
           (m_substituteGroup || IsNameOnlyGroup() || (!m_clearTonerGroup && !m_customRedGroup));
}

std::unique_ptr<SpotColorsNewColorDialog> SpotColorsView::MakeColorDialog(const wxString& title)
{
    const wxString mode = GetCurrentSelectedOutputProfileColorMode();
    // The view passes itself twice, as the parent window and as the services that the dialog calls
    // back for conversions, patches and printing.
    auto dialog = std::make_unique<SpotColorsNewColorDialog>(this, *this, mode, GetLocalizedColorMode(),
                                                             DialogId::Level1, title);
    dialog->SetBackgroundColour(GetTheme().background);
    // Brightness and step come from the members that SaveTuning() sets, so a new dialog starts
    // with the tuning last saved.
    dialog->SetBrightness(m_brightness);
    dialog->SetFineCoarseSlider(m_fineCoarseStep);
    dialog->CentreOnParent();
    return dialog;
}

void SpotColorsView::AddColorFromList(bool substitute)
{
    // The handlers have the signature of menu events, so a call from the list makes up an event
    // with the matching id.
    wxCommandEvent command(wxEVT_MENU, substitute ? NewSubstituteColorId : NewSpotColorId);
    if (substitute)
        OnNewSubsColor(command);
    else
        OnNewSpotColor(command);
}

void SpotColorsView::OnNewSpotColor(wxCommandEvent&)
{
    if (IsNameOnlyGroup())
    {
        OnNewClearTonerColor();
        return;
    }
    if (!CanAddSpotColor())
        return;
    auto dialog = MakeColorDialog(_("New Spot Color"));
    dialog->Reset();
    dialog->SetOriginalColor(NClr{});
    const int result = RunModal(*dialog);
    // An abort leaves at once, without adding a colour or touching the name counter.
    if (result == wxID_ABORT)
        return;
    if (result != wxID_OK)
    {
        // The number that the proposed name used is given back.
        --m_swatchList->NewColorNameCounter();
        return;
    }
    stSwatch swatch;
    dialog->GetSwatch(&swatch);
    dialog->SaveSettings();
    m_swatchList->AddSwatch(&swatch);
}

int SpotColorsView::EditSwatchInDialog(stSwatch& swatch)
{
    // The kind of group picks the dialog; each branch returns the modal result, and the caller's
    // swatch is the one to be filled.
    if (m_substituteGroup)
        return EditSubstituteSwatch(swatch);
    if (IsNameOnlyGroup())
        return EditClearTonerSwatch(swatch);
    auto dialog = MakeColorDialog(_("Edit Spot Color"));
    dialog->SetColorName(swatch.name);
    const NClr colorants = NClr::Of(swatch);
    dialog->SetOriginalColor(colorants);
    dialog->SetCMYKNValue(colorants);
    const auto lab = Lab16::Decode(swatch);
    // The stored integers go to the dialog along with the floats decoded from them.
    const int64_t lab16[] = {swatch.L, swatch.a, swatch.b};
    dialog->SetLABValue(lab.data(), lab16);
    float converted[3];
    // `converted` has no values until the conversion succeeds, so it is passed on only then.
    if (GetNColorLABConvertedValue(colorants, converted))
        dialog->SetLABConvertedValue(converted);
    dialog->DisplayAddAnotherButton(false);
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    // Reverting is offered for the colours of a locked group, and not while the page is read-only.
    dialog->EnableReverttoFactoryButton(group && group->IsLocked() && !IsReadOnly());
    dialog->SetEditHooks(
        {[this](const wxString& name) { return m_swatchList->IsUniqueColorName(name, true); },
         [this](stSwatch& factory) { return m_swatchList->GetSpotColorRevertFactory(factory); }});
    const int result = RunModal(*dialog);
    // After any other result the caller's swatch keeps its values and the settings are not saved.
    if (result == wxID_OK)
    {
        dialog->GetSwatch(&swatch);
        dialog->SaveSettings();
    }
    return result;
}

// ColorDialogServices

wxColour SpotColorsView::GetScreenColor(const NClr& colorants, bool compensated)
{
    // The compensated colour goes by way of Lab. If that conversion fails, the plain one below is
    // used, which takes the first four colorants and leaves out any further ones.
    if (compensated)
    {
        float lab[3];
        if (GetNColorLABConvertedValue(colorants, lab))
            return GetLabOriginalColor(lab);
    }
    return CMYKClr{colorants.bytes[0], colorants.bytes[1], colorants.bytes[2], colorants.bytes[3]}
        .GetRGBClr();
}

void SpotColorsView::GetPatchVariations(const stSwatch& swatch, long gradation, long printStyle,
                                        std::vector<int>& patches, std::vector<int>& second)
{
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    // Without a manager both vectors stay as the caller passed them; without a group the request
    // goes out with an empty group id.
    if (m_manager)
        m_manager->GetSubsetPatchVariation(GetCurrentSelectedOutputProfileID(),
                                           group ? group->id : wxString(), &swatch, gradation, printStyle,
                                           patches, second);
}

bool SpotColorsView::IsPrintSupported() const
{
    return CanPrint();
}

wxString SpotColorsView::GetPrintDisplayValue() const
{
    return m_manager ? m_manager->GetPrintDisplayValue() : wxString();
}

int SpotColorsView::PrintFromDialog(const stSwatch& swatch, long gradation, long printStyle)
{
    const stProfile* group = m_swatchList->GetCurrentSelectedColorProfile();
    // 0 means that nothing was sent, as distinct from the two window ids returned at the end.
    if (!m_manager || !group)
        return 0;
    const long result =
        m_manager->PrintSwatchVariations(GetCurrentSelectedOutputProfileID(), group->id, &swatch,
                                         "VAR3X7_PAGE", {}, {}, gradation, printStyle);
    if (result != 0)
        ShowError(this, _("Error in Printing"), _("Spot Colors"));
    // A print error has been shown by now and still returns wxID_OK; wxID_ABORT is kept for a lost
    // server, even when the print call itself returned 0.
    return ServerHasGone() ? wxID_ABORT : wxID_OK;
}

bool SpotColorsView::AddAnotherSpotColor(const stSwatch& swatch)
{
    // The list reports success as 0, which becomes true for the dialog.
    return m_swatchList->AddSwatch(&swatch) == 0;
}

bool SpotColorsView::IsBrightness() const
{
    return m_brightness;
}

int SpotColorsView::GetFineCoarseStep() const
{
    return m_fineCoarseStep;
}

void SpotColorsView::SaveTuning(bool brightness, int step, bool monitorCompensation)
{
    // Both values are stored before the compensation is applied, and IsBrightness() and
    // GetFineCoarseStep() hand them out again.
    m_brightness = brightness;
    m_fineCoarseStep = step;
    ApplyMonitorCompensation(monitorCompensation);
}
