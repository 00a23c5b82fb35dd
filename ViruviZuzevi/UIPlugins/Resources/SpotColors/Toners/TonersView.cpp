/*
 * Runs the page of speciality groups and their swatches. Filling the page takes a manager, lists
 * the groups and restores the earlier choice; selecting a group then loads its swatches into the
 * swatch list and its details into the info panel. The page remembers which of the two lists holds
 * the selection, and Edit and Delete are switched on only while that is the swatch list. New, Edit
 * and Delete are carried out through the swatch list. Leaving drops the manager, so the next
 * filling asks the session for one.
 */
#include "UIPlugins/Resources/SpotColors/Toners/TonersView.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/DCToolBar.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/SpotColorsRegConfig.h>

#include <wx/imaglist.h>
#include <wx/splitter.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

constexpr int LockIconSize = 12;
constexpr auto LayoutPrefix = "SpecialToners/";

} // namespace

SpecialityTonersView::SpecialityTonersView(enumViewState state, Session* session, wxWindow* parent, int id)
    : SwatchGroupsPage(state, session, parent, id)
{
}

SpecialityTonersView::~SpecialityTonersView()
{
    // The column layout is stored under the server's key, so without a key or a list there is
    // nothing to save.
    if (GetId() != SubTab::SpecialityColors || m_serverKey.empty() || !m_swatchList)
        return;
    std::vector<SCColumnInfo> columns;
    m_swatchList->GetDisplayColumnInfo(columns);
    SpotColorsRegConfig({}, LayoutPrefix + m_serverKey).SaveColumnInfo(columns);
}

void SpecialityTonersView::Initialize()
{
    // A second pass would bind each handler again, and one command would then run twice.
    if (IsInitialized())
        return;
    SwatchGroupsPage::Initialize();
    Bind(wxEVT_MENU, &SpecialityTonersView::OnNewSpotColor, this, NewId);
    Bind(wxEVT_MENU, &SpecialityTonersView::OnEditSpotColor, this, EditId);
    Bind(wxEVT_MENU, &SpecialityTonersView::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_LIST_ITEM_SELECTED, &SpecialityTonersView::OnColorProfileChanged, this, GroupListId);
    Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &SpecialityTonersView::OnSplitterRepositioned, this, SplitterId);
    Layout();
    Refresh();
}

void SpecialityTonersView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    auto* icons = new wxImageList(LockIconSize, LockIconSize);
    const wxBitmap lock = GetBitmapResource("lock_12.png");
    // A blank bitmap stands in for a lock picture that did not load, so that image index 0, which
    // the group rows use, exists either way.
    icons->Add(lock.IsOk() ? lock : wxBitmap(LockIconSize, LockIconSize));
    wxWindow* splitter = CreateSplitter(SplitterId, GroupListId, 0, icons);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(CreateToolBar(), wxSizerFlags().Expand().Border(wxBOTTOM, 1));
    page->Add(splitter, wxSizerFlags(1).Expand());
    SetSizer(page);
    SetMinSize(wxSize(0, 0));
    if (IsReadOnly())
    {
        for (const int id : {int(NewId), int(EditId), int(wxID_DELETE)})
            EnableTool(id, false);
    }
}

wxWindow* SpecialityTonersView::CreateToolBar()
{
    m_toolBar = new DCToolBar(this);
    m_toolBar->SetName(GetName());
    // Labels are only marked for the catalogue where they are listed below and are translated
    // here, at run time; the tips are handed on as they are.
    const auto add = [this](int id, const char* label, const char* tip, enumButtonType picture) {
        m_toolBar->AddButton(id, wxGetTranslation(label), tip, picture);
    };
    add(NewId, wxTRANSLATE("New"), "New", enumButtonType::New);
    add(EditId, wxTRANSLATE("Edit..."), "Edit", enumButtonType::Edit);
    add(wxID_DELETE, wxTRANSLATE("Delete"), "Delete", enumButtonType::Delete);
    m_toolBar->Realize();
    return m_toolBar;
}

long SpecialityTonersView::Populate()
{
    const wxBusyCursor busy;
    // The session may be another server's by now.
    auto* manager =
        m_manager ? m_manager
                  : dynamic_cast<SpotColorsManager*>(m_session->GetFeatureManager(SpotColorsManager::SpecialityId));
    // Filled again while shown, as for another client's change, the page keeps the operator's choice.
    const KeptChoice kept = KeepChoice(m_shownGroupId);
    // The choice to restore was taken from this id just above, so it can be emptied only now. If
    // no manager can be taken, the page is left with no group marked as shown.
    m_shownGroupId.clear();
    if (!TakeManager(manager))
        return NotFilled;
    m_outputProfileId.clear();
    m_manager->GetDefaultProfile(enumProfileType::Output, m_outputProfileId);

    m_swatchList->SetSpotColorMgrPtr(m_manager);
    m_swatchList->ClearData();
    m_info->ClearAllValues();
    RecreateList();
    SelectKeptChoice(kept);
    Layout();
    return Filled;
}

void SpecialityTonersView::RecreateList()
{
    m_groupList->DeleteAllItems();
    SpotColorsManager::ProfileList* groups = nullptr;
    m_manager->GetProfiles(enumProfileType::SpecialityGroup, groups);
    // The clear-toner ordering is applied to a copy of the list, so the manager's own list keeps
    // its order. The copy holds the same profile pointers. A null list counts as empty.
    SpotColorsManager::ProfileList ordered = groups ? *groups : SpotColorsManager::ProfileList();
    m_manager->ReArrangeProfilesForClearToner(ordered);
    constexpr int LockIcon = 0;
    for (stProfile* group : ordered)
    {
        const long row = m_groupList->GetItemCount();
        m_groupList->InsertItem(row, group->GetDisplayName(), LockIcon);
        // The row keeps a bare pointer to the manager's profile and does not own it, so the rows
        // must be cleared before the manager is given up.
        m_groupList->SetItemData(row, reinterpret_cast<wxUIntPtr>(group));
    }
    if (ordered.empty())
    {
        for (const int id : {int(NewId), int(EditId), int(wxID_DELETE)})
            EnableTool(id, false);
    }
}

void SpecialityTonersView::OnColorProfileChanged(wxListEvent&)
{
    // A selection that only marks the group already shown must not load it again or change which
    // list holds the selection.
    if (IsSelectingShownGroup())
        return;
    OnProfileChanged();
    // Set last, because filling the swatch list selects its first row, and an owner set during
    // that must not outlast a click in the group list. If loading throws, the owner stays as it
    // was.
    m_selectionOwner = SelectionOwner::GroupList;
}

void SpecialityTonersView::OnProfileChanged()
{
    const wxBusyCursor busy;
    stProfile* group = m_manager ? GetCurrentSelectedColorProfile() : nullptr;
    if (!group)
        m_shownGroupId.clear();
    if (group)
    {
        // The colours are read before anything on the page changes. Where the server refuses them, as while
        // another operator holds its file, the page goes on showing the group that it showed, selected again.
        const stProfile* output = m_manager->GetOutputProfileFromID(m_outputProfileId);
        SpotColorsManager::SwatchList swatches;
        try
        {
            // The two failures end differently. A nonzero status releases the swatches read and
            // still goes on to show the new group. An exception releases them, selects the earlier
            // group again and is passed on, while the shown id still names that earlier group.
            if (m_manager->GetSpecialColorSwatches(output ? output->GetDisplayName() : wxString(), group->id,
                                                   swatches) != 0)
                m_manager->ReleaseAllColorSwatches(swatches);
        }
        catch (...)
        {
            m_manager->ReleaseAllColorSwatches(swatches);
            SelectShownGroup(m_shownGroupId);
            throw;
        }
        // From here the page changes over to the new group; the steps above left its contents
        // alone.
        m_shownGroupId = group->id;
        m_swatchList->ClearData();
        m_info->ClearAllValues();
        ShowManagersDamage();
        m_manager->ReArrangeSepcialTonerSwatches(group->id, swatches);
        m_info->SetAllValues(group);
        m_swatchList->SetCurrentSelectedOutProfile(m_outputProfileId);
        m_swatchList->SetClearTonerView(true);
        m_swatchList->SetCurrentSelectedColorProfile(group);
        m_swatchList->SetData(swatches, false);
        m_swatchList->SelectIndexInList(0);
        m_info->ReArrange();
        m_info->Layout();
    }
    // Edit and Delete wait until the swatch list takes the selection, even though its first row
    // was just selected. New needs only a writable page and at least one group.
    EnableTool(EditId, false);
    EnableTool(NewId, !IsReadOnly() && m_manager && m_groupList->GetItemCount() > 0);
    EnableTool(wxID_DELETE, false);
}

void SpecialityTonersView::OnSwatchSelected(stSwatch* swatch)
{
    if (!swatch || IsReadOnly() || !m_manager)
        return;
    const stProfile* group = GetCurrentSelectedColorProfile();
    // Selecting the first swatch while a group loads also ends up here; with the group list as
    // owner it must not switch the buttons on.
    if (group && m_selectionOwner == SelectionOwner::SwatchList)
    {
        // A colour that may not be deleted, the group's built-in one, may not be renamed either.
        const bool changeable = m_manager->CanDeleteColorSwatch(group, swatch);
        EnableTool(wxID_DELETE, changeable);
        EnableTool(EditId, changeable);
    }
}

// On a click in the swatch list the swatch is announced first, while the group list is still
// owner, so no button changes. This call then switches the owner and announces the selected swatch
// again, which now sets Edit and Delete. Further calls with the owner unchanged do nothing.
void SpecialityTonersView::SetSwatchListSelected()
{
    // The list tells of the selected colour before it tells that it holds the selection.
    const bool changed = std::exchange(m_selectionOwner, SelectionOwner::SwatchList) != SelectionOwner::SwatchList;
    if (changed)
        OnSwatchSelected(m_swatchList->GetSelectedSwatch());
}

// Switching off is carried out whoever owns the selection; switching on is ignored, and the button
// left as it is, unless the page is writable and the swatch list is the owner.
void SpecialityTonersView::EnableDeleteBtn(bool enable)
{
    // A limited login gets no change, and the group list's selection offers none.
    if (!enable || (!IsReadOnly() && m_selectionOwner == SelectionOwner::SwatchList))
        EnableTool(wxID_DELETE, enable);
}

void SpecialityTonersView::EnableEditBtn(bool enable)
{
    if (!enable || (!IsReadOnly() && m_selectionOwner == SelectionOwner::SwatchList))
        EnableTool(EditId, enable);
}

void SpecialityTonersView::OnNewSpotColor(wxCommandEvent&)
{
    if (IsReadOnly() || !m_manager || !GetCurrentSelectedColorProfile())
        return;
    NewClearTonerDialog dialog(this, DialogId::Level1, _("New Specialty Color"), false, true);
    dialog.SetNameCheck([this](const wxString& name) { return IsUniqueColorName(name); });
    RunModalSaving(dialog, [&] {
        const stSwatch swatch = dialog.GetNewSwatch();
        // A refusal is told by the list, whose rows still show what the server holds; once the group has gone,
        // the colour can never be added from this dialog.
        if (m_swatchList->AddSwatch(&swatch) == 0)
            return Saved::Yes;
        return GetCurrentSelectedColorProfile() ? Saved::Refused : Saved::Never;
    });
}

// A swatch that may not be changed gives the same result as a cancelled dialog, so the caller has
// no separate case to handle.
int SpecialityTonersView::EditSwatchInDialog(stSwatch& swatch)
{
    const stProfile* group = m_manager ? GetCurrentSelectedColorProfile() : nullptr;
    if (IsReadOnly() || !group || !m_manager->CanDeleteColorSwatch(group, &swatch))
        return wxID_CANCEL;

    return AskColorName(
        m_swatchList, _("Edit Specialty Color"), true,
        [this](const wxString& name) { return m_swatchList->IsUniqueColorName(name, true); }, swatch);
}

void SpecialityTonersView::OnEditSpotColor(wxCommandEvent&)
{
    // A limited login's Edit command does nothing, whatever the buttons say.
    if (IsReadOnly() || !m_manager)
        return;
    wxCommandEvent edit(wxEVT_MENU, SpotColorsSwatchListPanel::EditId);
    // Handled at once, unlike the queued delete, so the edit is over when the date is updated
    // below. The server may have gone in the meantime, hence the check.
    m_swatchList->GetEventHandler()->ProcessEvent(edit);
    if (!ServerHasGone())
        UpdateModificationDate();
}

void SpecialityTonersView::OnDelete(wxCommandEvent&)
{
    if (IsReadOnly() || !m_manager)
        return;
    // The queue takes ownership of the event, and the list handles it after this handler has
    // returned.
    wxQueueEvent(m_swatchList->GetEventHandler(), new wxCommandEvent(wxEVT_SPOTCOLORSWATCHDELETE, 0));
}

void SpecialityTonersView::OnSplitterRepositioned(wxCommandEvent& event)
{
    m_info->ReArrange();
    // Skipping lets the splitter's other handlers see the event too.
    event.Skip();
}

// The group rows hold pointers to the manager's profiles, so they go before the manager is
// dropped. The null manager makes the next filling ask the session again, which may by then belong
// to another server.
void SpecialityTonersView::Leave()
{
    m_groupList->DeleteAllItems();
    m_swatchList->ClearData();
    m_info->ClearAllValues();
    m_manager = nullptr;
    m_shownGroupId.clear();
}
