// The two-colour print mapping, opened from its tool.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/DCToolBar.h"
#include "util/Modal.h"

void SpotColorsView::ShowTwoColorTool()
{
    DCToolButton* tool = GetTool(TwoColorMappingId);
    DCToolButton* find = GetTool(FindId);
    if (!tool || !find || !m_manager)
        return;
    const bool available = m_manager->IsTwoColorMapAvailable();
    find->ShowBorder(!available, true);
    tool->Show(available);
    tool->Enable(available && !IsReadOnly());
}

void SpotColorsView::OnTwoColorMapping(wxCommandEvent&)
{
    if (!m_manager || IsReadOnly() || !m_manager->IsTwoColorMapAvailable())
        return;
    SetSameSwatchListSelected();
    std::optional<SpotColorsTwoColorDlg> dialog;
    {
        const wxBusyCursor busy;
        dialog.emplace(this, *m_manager, GetCurrentSelectedOutputProfileID(), DialogId::Level1,
                       _("Define 2-Color Print Mapping"));
        dialog->CentreOnParent();
    }
    if (RunModal(*dialog) != wxID_OK || ServerHasGone())
        return;
    stProfile* group = GetCurrentSelectedColorProfile();
    const stSwatch* swatch = m_swatchList->GetSelectedSwatch();
    bool deletable = false;
    if (group && GroupListHasFocus())
        deletable = m_manager->CanDeleteColorGroup(group);
    else if (group && swatch)
        deletable = m_manager->CanDeleteColorSwatch(group, swatch);
    if (DCToolButton* remove = GetTool(wxID_DELETE))
        remove->Enable(deletable);
}
