// What the spot-colour page does for its swatch list, its panels and the colour dialogs.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/PrefixSuffixDialog.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsSwatchPropertiesPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

// Shows the chosen swatch in the properties panel and, under narrow conditions, updates the delete
// button. The button is touched only when a swatch is given, the page can be edited, and the focus
// is in some window other than the group list; otherwise it stays as it was. The panel is updated
// in every case, with a null swatch too.
void SpotColorsView::OnSwatchSelected(stSwatch* swatch)
{
    const wxWindow* focus = FindFocus();
    // The focus may sit on a child window of the list control, so the focused window's direct
    // parent is compared as well.
    const bool inGroupList = focus && (focus == m_groupList || focus->GetParent() == m_groupList);
    if (swatch && !IsReadOnly() && focus && !inGroupList && m_manager)
    {
        if (DCToolButton* remove = GetTool(wxID_DELETE))
            remove->Enable(m_manager->CanDeleteColorSwatch(GetCurrentSelectedColorProfile(), swatch));
    }
    m_properties->SetSwatchProperties(swatch, m_substituteGroup, m_clearTonerGroup, m_customRedGroup);
}

// m_groupSelected works as a one-shot flag. While it is set, this call leaves m_activeList alone
// and only clears the flag; the next call then makes the swatches the active list.
void SpotColorsView::SetSwatchListSelected()
{
    if (!m_groupSelected)
        m_activeList = ActiveList::Swatches;
    m_groupSelected = false;
}

// A request to enable is dropped while a group is selected in the active group list, so the button
// keeps its state. A request to disable always goes through, and on a read-only page a request to
// enable disables the button instead.
void SpotColorsView::EnableDeleteBtn(bool enable)
{
    if (enable && m_activeList == ActiveList::Groups && m_groupSelected)
        return;
    if (DCToolButton* remove = GetTool(wxID_DELETE))
        remove->Enable(enable && !IsReadOnly());
}

void SpotColorsView::EnablePrintBtn(bool enable)
{
    if (DCToolButton* print = GetTool(PrintId))
        print->Enable(enable);
}

void SpotColorsView::UpdateNoOfColors(long count)
{
    m_info->SetNoOfColors(count);
}

void SpotColorsView::UpdateModificationDate()
{
    // Searching from -1 starts at the top of the list and gives -1 when no row is selected.
    const long row = m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    // The manager's record has the date of the change just made.
    if (const auto* group = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(row)))
        m_info->SetModificationDate(group->modified);
}

wxString SpotColorsView::GetExportedOutputProfilePath(const wxString& outputProfileId)
{
    return m_manager ? m_conversions.ExportedPath(*m_manager, outputProfileId) : wxString();
}

// Converts through an output profile instance that the caller holds, so no exported path is
// needed. It still fails when the page has no output profile selected.
bool SpotColorsView::GetNColorLABConvertedValue(LmICCInstance* output, const NClr& colorants, float* lab)
{
    return !GetCurrentSelectedOutputProfileID().empty() &&
           ColorConversions::ColorantsToLab(output, colorants, lab);
}

// Converts through the exported file of the selected output profile. The id is tested first, so no
// path is asked for without a selection. Read `lab` only after a true result.
bool SpotColorsView::GetNColorLABConvertedValue(const NClr& colorants, float* lab)
{
    const wxString id = GetCurrentSelectedOutputProfileID();
    return !id.empty() && m_conversions.ColorantsToLab(GetExportedOutputProfilePath(id), colorants, lab);
}

bool SpotColorsView::GetNColorFromLab(const float* lab, NClr& colorants)
{
    const wxString id = GetCurrentSelectedOutputProfileID();
    return !id.empty() && m_conversions.LabToColorants(GetExportedOutputProfilePath(id), lab, colorants);
}

wxColour SpotColorsView::GetLabOriginalColor(const float* lab)
{
    const wxString id = GetCurrentSelectedOutputProfileID();
    if (id.empty())
        return *wxBLACK;
    return m_conversions.LabToScreen(GetExportedOutputProfilePath(id), lab);
}

// With monitor compensation on, the colorants go to Lab and from there to the screen colour. When
// it is off, or the Lab conversion fails, the first four colorants are taken as plain CMYK, so a
// fifth has no effect on the colour shown.
wxColour SpotColorsView::GetNColorLABConvertedColor(const NClr& colorants)
{
    if (m_monitorCompensation)
    {
        float lab[3];
        if (GetNColorLABConvertedValue(colorants, lab))
            return GetLabOriginalColor(lab);
    }
    return CMYKClr{colorants.bytes[0], colorants.bytes[1], colorants.bytes[2], colorants.bytes[3]}
        .GetRGBClr();
}

wxColour SpotColorsView::GetICCConvertedColorForMC(const NClr& colorants, LmICCInstance* monitor,
                                                   LmICCInstance* output)
{
    return ColorConversions::ColorantsToScreen(colorants, monitor, output);
}

// The flag is flipped before the message, so the text names the state now in force. It stays
// flipped when the server has gone; only the refresh of the swatch list is skipped.
void SpotColorsView::OnMonitorCompensation(wxCommandEvent&)
{
    m_monitorCompensation = !m_monitorCompensation;
    ShowWarning(this,
                m_monitorCompensation
                    ? _("Monitor Compensation is activated.  Press Ctrl+Shift+M to de-activate.")
                    : _("Monitor Compensation is de-activated.  Press Ctrl+Shift+M to activate."),
                _("Spot Colors"));
    if (!ServerHasGone())
    {
        m_swatchList->ApplyMonitorCompensation(m_monitorCompensation);
        // Without a selection GetNextItem gives -1, which becomes row 0; a selected row 5 stays
        // row 5.
        m_swatchList->SelectIndexInList(
            std::max(0L, m_swatchList->List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
    }
}

// Sets the state without a message and leaves the selection alone. An unchanged state returns
// early, which spares the list a refresh.
void SpotColorsView::ApplyMonitorCompensation(bool on)
{
    if (on == m_monitorCompensation)
        return;
    m_monitorCompensation = on;
    m_swatchList->ApplyMonitorCompensation(on);
}

bool SpotColorsView::IsPressRGB() const
{
    return m_manager && m_manager->IsPressRGBSupport();
}

wxString SpotColorsView::GetLocalizedColorMode()
{
    const wxString mode = GetCurrentSelectedOutputProfileColorMode();
    return m_manager ? m_manager->GetLoclColorMode(mode) : mode;
}

// ProcessEvent runs the handler before it returns, so the edit command has been dealt with when
// this method ends.
void SpotColorsView::EditSwatch()
{
    wxCommandEvent edit(wxEVT_MENU, SpotColorsSwatchListPanel::EditId);
    m_swatchList->GetEventHandler()->ProcessEvent(edit);
}

void SpotColorsView::GetSubstituteOriginalColor(const wxString& name, SubstituteOriginalColor& out) const
{
    ReadSubstituteName(name, out);
}

bool SpotColorsView::IsUniqueColorName(const wxString& name) const
{
    return m_swatchList->IsUniqueColorName(name, false);
}

wxString SpotColorsView::GetUniqueColorName(const wxString& name) const
{
    return m_swatchList->GetUniqueColorName(name);
}

wxString SpotColorsView::CreateNewColorName(const wxString& base)
{
    return m_swatchList->CreateNewColorName(base);
}

// Returns wxID_ABORT or 0, and 0 covers a confirmed dialog, a cancelled one and the case where no
// dialog was shown. `prefix` and `suffix` are written only on OK, so the caller must give them
// sensible values beforehand.
int SpotColorsView::GetPrefixAndSuffix(const wxString& outputProfileId, const wxString& groupId,
                                       wxString& prefix, wxString& suffix)
{
    if (!m_manager)
        return 0;
    wxArrayString prefixes;
    wxArrayString suffixes;
    m_manager->GetPrefices(outputProfileId, groupId, prefixes);
    m_manager->GetSuffices(outputProfileId, groupId, suffixes);
    // The arrays are tested for being empty before their first entries are read. One empty first
    // entry on either side is enough to skip the dialog.
    if (prefixes.empty() || suffixes.empty() || prefixes[0].empty() || suffixes[0].empty())
        return 0;
    SpotColorsRenameColorDlg dialog(this, prefixes, suffixes);
    dialog.SetBackgroundColour(GetTheme().background);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_OK)
        dialog.GetPrefixSuffixSelection(prefix, suffix);
    return result == wxID_ABORT ? wxID_ABORT : 0;
}
