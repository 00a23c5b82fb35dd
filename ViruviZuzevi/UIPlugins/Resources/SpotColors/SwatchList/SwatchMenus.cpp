// The pop-up menus of a swatch list: one for the rows, one for the empty area below them.

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/OptimizerHandOff.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>

#include <wx/menu.h>

namespace
{

// The menu code compares these with a swatch's stored name, so they are data and must not be
// translated.
constexpr auto ClearName = "Clear";
constexpr auto CustomRedName = "Custom Red";
constexpr int SpecialityAddColorId = 301;

// Which items a menu holds depends on the group and the press, and wxMenu::Enable asserts on an id
// that is not there. The later overrides can therefore name any item without repeating the
// conditions under which it was added.
void EnableIf(wxMenu& menu, int id, bool enable)
{
    if (menu.FindItem(id))
        menu.Enable(id, enable);
}

} // namespace

void SpotColorsSwatchListPanel::OnSwatchContextMenu(wxListEvent& event)
{
    // SwatchMoveFlow ignores a move while the focus is outside the list, so the list takes the
    // focus before the menu opens.
    m_list->SetFocus();
    if (!m_manager || !m_group)
        return;
    // This tests the first selected swatch, not the clicked one. A default speciality swatch,
    // "Clear" in the clear-toner view, or "Custom Red" where m_customRed is set gets no menu at
    // all.
    if (const stSwatch* first = GetSelectedSwatch())
    {
        if ((m_speciality && m_manager->IsDefaultSwatchForSpecialColor(m_group->id, first->name)) ||
            (!m_speciality && m_columns.IsClearTonerView() && first->name == ClearName) ||
            (!m_speciality && !m_columns.IsClearTonerView() && m_customRed && first->name == CustomRedName))
            return;
    }
    const long row = event.GetIndex();
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    const auto* swatch = reinterpret_cast<const stSwatch*>(m_list->GetItemData(row));

    const bool readOnly = IsReadOnly();
    const bool factory = IsFactoryGroup();
    const bool superimpose = IsSuperImpose();
    const bool pressRgb = m_manager->IsPressRGBSupport();
    // Both kinds get the short menu with just Edit and Delete.
    const bool clearToner = m_speciality || m_columns.IsClearTonerView();
    const bool nameShown = NameColumn() >= 0;
    const bool canDelete = !readOnly && m_manager->CanDeleteColorSwatch(m_group, swatch);
    const int rows = m_list->GetItemCount();

    wxMenu menu;
    if (clearToner)
    {
        menu.Append(EditId, _("Edit Color..."))->Enable(!readOnly && m_owner.CanEditInDialog());
        menu.Append(wxID_DELETE, _("Delete"))->Enable(canDelete);
    }
    else
    {
        if (!pressRgb)
        {
            menu.Append(EditId, _("Edit Spot Color"))->Enable(!readOnly && m_owner.CanEditInDialog());
            if (OptimizerHandOff::IsOffered())
                menu.Append(OptimizerId, _("Spot Color Optimizer"))->Enable(!superimpose);
        }
        // With press RGB, Rename is offered for substitute groups too; otherwise they go without
        // it.
        if (pressRgb || !m_substituteGroup)
            menu.Append(RenameId, _("Rename"))->Enable(!factory && !readOnly && nameShown);
        menu.Append(DuplicateId, _("Duplicate"))->Enable(!factory && !readOnly);
        menu.Append(wxID_DELETE, _("Delete"))->Enable(canDelete);
        if (!pressRgb && m_manager->IsPrintSpotColorSupported() && m_owner.CanPrint())
            menu.Append(PrintId, m_manager->GetPrintDisplayValue());
        menu.AppendSeparator();
        // Cut stays possible in a factory group that is superimposed, the same exception that
        // DeleteSwatch makes.
        menu.Append(wxID_CUT, _("Cut"))->Enable(!readOnly && (superimpose || !factory));
        menu.Append(wxID_COPY, _("Copy"))->Enable(!readOnly);
        menu.AppendSeparator();
        menu.Append(MoveUpId, _("Move Up"))->Enable(!factory && !readOnly && row != 0);
        menu.Append(MoveDownId, _("Move Down"))->Enable(!factory && !readOnly && row != rows - 1);
        if (!pressRgb && factory)
        {
            menu.AppendSeparator();
            menu.Append(RevertId, _("Revert to Factory"))->Enable(!readOnly);
        }
        // This overrides the states set above. In a superimposed factory group Duplicate was just
        // disabled because of the factory test and is enabled again here, while Revert to Factory
        // is turned off. Rename still needs a visible name column.
        if (!pressRgb && superimpose && !readOnly && !m_substituteGroup)
        {
            EnableIf(menu, RenameId, nameShown);
            EnableIf(menu, DuplicateId, true);
            EnableIf(menu, wxID_DELETE, true);
            EnableIf(menu, RevertId, false);
        }
    }

    // This comes last so that it wins over the superimpose block: with several rows selected,
    // Duplicate goes off even if it was just enabled. Delete is decided anew for the whole
    // selection, since canDelete looked at the clicked swatch alone. Cut and Copy keep their
    // state.
    if (m_list->GetSelectedItemCount() > 1)
    {
        const bool deletable = (superimpose || !factory) && !readOnly &&
                               !(m_columns.IsClearTonerView() && IsSelectedSwatchesContainClearToner());
        EnableIf(menu, DuplicateId, false);
        EnableIf(menu, EditId, false);
        EnableIf(menu, wxID_DELETE, deletable);
        EnableIf(menu, RenameId, false);
        EnableIf(menu, MoveUpId, false);
        EnableIf(menu, MoveDownId, false);
        EnableIf(menu, RevertId, false);
    }
    RunPopupMenu(*m_list, menu);
}

// Finds out whether "Clear" is among the selected rows, since one such row is enough to bar
// deleting them all.
bool SpotColorsSwatchListPanel::IsSelectedSwatchesContainClearToner() const
{
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        const auto* swatch = reinterpret_cast<const stSwatch*>(m_list->GetItemData(row));
        if (!swatch)
            return false;
        if (swatch->name == ClearName)
            return true;
    }
    return false;
}

void SpotColorsSwatchListPanel::OnSwatchMenuOptimizerEdit(wxCommandEvent&)
{
    // The host journal notes the hand-off under the name of the suite's application that takes it.
    if (EditInOptimizer())
        AppsUtils::GetInstance()->ApplicationLaunched("Halvo Device Linker", true);
}

// Passes the selection on as row numbers, in ascending order, together with the server key, the
// output profile and the group's description. The result is true only if the launch succeeded, and
// the caller writes the journal entry on that alone.
bool SpotColorsSwatchListPanel::EditInOptimizer()
{
    if (!m_group)
        return false;
    std::vector<long> rows;
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    // The hand-off goes ahead only if the rows found match the list's own count, so that a partial
    // selection is never passed on.
    if (std::ssize(rows) != m_list->GetSelectedItemCount())
        return false;
    // Leaving ends the page's session, so it is given to Launch as a callback instead of being
    // done up front.
    return OptimizerHandOff::Launch(
        {m_owner.ServerKey(), m_owner.GetCurrentSelectedOutputProfileID(), m_group->description, std::move(rows)},
        [this] { m_owner.LeaveForOtherApplication(); });
}

void SpotColorsSwatchListPanel::OnListEmptyRightClick(wxListEvent&)
{
    if (!m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return;
    const bool readOnly = IsReadOnly();
    // The clipboard must hold swatches copied from the same kind of group: substitute colours
    // paste only into a substitute group, and other colours only outside one.
    const bool canPaste = !readOnly && m_group && ClipboardOffers(SpotColorFormat::Swatch) &&
                          (IsSuperImpose() || !IsFactoryGroup()) &&
                          m_clipboard.CopiedFromSubstitute() == m_substituteGroup;
    const bool canAdd = !readOnly && m_group && !IsFactoryGroup() && m_owner.CanAddColor();

    wxMenu menu;
    if (m_speciality)
    {
        menu.Append(SpecialityAddColorId, _("Add Color"))->Enable(canAdd);
    }
    else
    {
        const int addId = m_substituteGroup ? AddSubstituteColorId : AddSpotColorId;
        // A superimposed spot-colour list skips the group tests in canAdd. For a factory group
        // canAdd is false, yet Add Color is enabled here if the list is writable and the page can
        // add.
        const bool add = !m_substituteGroup && IsSuperImpose() ? !readOnly && m_owner.CanAddColor() : canAdd;
        menu.Append(addId, _("Add Color"))->Enable(add);
        menu.AppendSeparator();
        menu.Append(wxID_PASTE, _("Paste"))->Enable(canPaste);
    }
    RunPopupMenu(*m_list, menu);
}

void SpotColorsSwatchListPanel::OnListEmptyLeftClick(wxListEvent& event)
{
    event.Skip();
    // With rows present the buttons keep their state; only an empty list has nothing to delete or
    // print.
    if (m_list->GetItemCount() != 0)
        return;
    m_owner.EnableDeleteBtn(false);
    m_owner.EnablePrintBtn(false);
}

void SpotColorsSwatchListPanel::OnAddColor(wxCommandEvent& event)
{
    if (!IsReadOnly())
        m_owner.AddColorFromList(event.GetId() == AddSubstituteColorId);
}
