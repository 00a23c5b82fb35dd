// Writing the manager's records into rows.

#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"

namespace
{

// A missing list has no rows, so callers can pass on what GetListCtrl gives without a test of
// their own. With 3 items, rows 0 to 2 are accepted.
bool HasRow(const ProfilesListCtrl* list, long row)
{
    return list && row >= 0 && row < list->GetItemCount();
}

} // namespace

// The manager's index of a profile is also its row in the list. The code here relies on both
// having the same order, so an insertion or deletion made on one side only would shift the rows
// behind it.
long ProfilesScrollPanel::RowOf(const ListedProfile& profile) const
{
    return m_manager->GetProfileIndexFromID(profile.kind, profile.record->id);
}

// The text is made from the record and the manager, not from what the list shows, so a cell can be
// refreshed as often as needed. The icon has no text and gives an empty string.
wxString ProfilesScrollPanel::CellText(stProfile& profile, ProfileColumn column) const
{
    switch (column)
    {
    case ProfileColumn::ColorMode:
        return m_manager->GetLoclColorantEx(GetColorModeColumnValue(profile, m_features));
    case ProfileColumn::Description:
        return profile.GetDisplayName();
    case ProfileColumn::LabelInDriver:
        return profile.labelInDriver;
    case ProfileColumn::SourceProfile:
        return LinkCellText(SourceKindOf(*m_manager, profile), profile.deviceLinkSourceId);
    case ProfileColumn::OutputProfile:
        return LinkCellText(enumProfileType::Output, profile.deviceLinkOutputId);
    case ProfileColumn::Calibration:
        return CreateCalibString(m_manager->GetCalibration(profile.id));
    case ProfileColumn::MediaType:
    {
        wxArrayString names;
        wxString text;
        m_manager->GetMultiAssociationForProfile(profile.id, names, text);
        return text;
    }
    case ProfileColumn::Icon:
        break;
    }
    return {};
}

wxString ProfilesScrollPanel::LinkCellText(enumProfileType kind, const wxString& id) const
{
    const wxString name = m_manager->GetProfileNameFromID(kind, id);
    // A link whose profile the manager cannot name, such as one that was deleted, reads
    // "Unassigned".
    return name.empty() ? _("Unassigned") : name;
}

void ProfilesScrollPanel::InsertRow(const stProfileScrollItem& group, long row, stProfile& profile)
{
    // This creates the row and its icon in column 0, so it comes before the texts, which start at
    // column 1. With 4 columns, the loop fills 1 to 3.
    group.list->InsertItem(row, ProfileIcon(profile));
    for (int column = 1; column < std::ssize(group.columns); ++column)
        group.list->SetItem(row, column, CellText(profile, group.columns[column]));
}

/// Shows a profile that the manager has gained, also in the device links that were waiting for it.
void ProfilesScrollPanel::AddProfileToList(enumProfileType kind, long row)
{
    const stProfileScrollItem* group = FindGroup(kind);
    stProfile* profile = m_manager->GetProfileFromIndex(kind, row);
    if (!group || !profile)
        return;

    InsertRow(*group, row, *profile);
    UpdateDeviceLinkAfterInsert({kind, profile});
    UpdateLayout();
    m_view.UpdateProfileCount(GetProfilesCount());
}

/// Takes away a profile that the manager has lost, also from the device links.
void ProfilesScrollPanel::DeleteProfileFromList(enumProfileType kind, long row, const wxString& id)
{
    ProfilesListCtrl* list = GetListCtrl(kind);
    // Without such a row, the links and the count are left alone as well.
    if (!HasRow(list, row))
        return;

    list->DeleteItem(row);
    UpdateDeviceLinkAfterDelete(kind, id);
    UpdateLayout();
    m_view.UpdateProfileCount(GetProfilesCount());
    QueueUpdateActions();
}

void ProfilesScrollPanel::SetCell(enumProfileType kind, long row, ProfileColumn column, const wxString& text)
{
    ProfilesListCtrl* list = GetListCtrl(kind);
    const int index = ColumnIndex(kind, m_features, column);
    // The index is negative when this kind has no such column under the present features, so
    // callers may ask for a column without checking that it is shown.
    if (HasRow(list, row) && index >= 0)
        list->SetItem(row, index, text);
}

// The icon is an image and not a text, so it takes a way of its own. A row without a record is
// left as it is.
void ProfilesScrollPanel::RefreshCell(enumProfileType kind, long row, ProfileColumn column)
{
    if (column == ProfileColumn::Icon)
        SetProfileIcon(kind, row);
    else if (stProfile* profile = m_manager->GetProfileFromIndex(kind, row))
        SetCell(kind, row, column, CellText(*profile, column));
}

void ProfilesScrollPanel::RefreshColumn(enumProfileType kind, ProfileColumn column)
{
    // The list and its length are asked for again at each step, and a kind without a list ends the
    // loop at once.
    for (long row = 0; HasRow(GetListCtrl(kind), row); ++row)
        RefreshCell(kind, row, column);
}

/// For after a work flow: defaults, labels and media types pass from one profile to another.
void ProfilesScrollPanel::RefreshRows(enumProfileType kind)
{
    for (const ProfileColumn column : ColumnsOf(kind, m_features))
        RefreshColumn(kind, column);
    UpdateActions();
}

void ProfilesScrollPanel::SetProfileIcon(enumProfileType kind, long row)
{
    ProfilesListCtrl* list = GetListCtrl(kind);
    const stProfile* profile = m_manager->GetProfileFromIndex(kind, row);
    if (profile && HasRow(list, row))
        list->SetItemImage(row, ProfileIcon(*profile));
}

/// Has the links refer to the profile `id`, on the side where profiles of `kind` stand.
void ProfilesScrollPanel::SetLinkSide(const wxArrayString& links, enumProfileType kind, const wxString& id)
{
    // Output profiles stand on the output side of a link, and profiles of other kinds count as its
    // source.
    const bool output = kind == enumProfileType::Output;
    for (const wxString& linkId : links)
    {
        stProfile* link = m_manager->GetProfileFromID(enumProfileType::DeviceLink, linkId);
        // An id that no longer leads to a link is skipped, and the others are still updated.
        if (!link)
            continue;
        (output ? link->deviceLinkOutputId : link->deviceLinkSourceId) = id;
        // With a calibration of another maker the link goes on showing the output profile it was made for.
        if (!output || !m_manager->IsNonHalvoCalibration())
            RefreshCell(enumProfileType::DeviceLink, RowOf({enumProfileType::DeviceLink, link}),
                        LinkColumnOf(kind));
    }
}

// Links that wait for this profile do not have its id yet, so they are found by its display name
// and then given the id. From then on they can be found by id.
void ProfilesScrollPanel::UpdateDeviceLinkAfterInsert(const ListedProfile& profile)
{
    SetLinkSide(m_manager->GetDeviceLinkAssociatedWithDesc(profile.kind, profile.record->GetDisplayName()),
                profile.kind, profile.record->id);
}

// These links already hold the id, so storing it again changes nothing in them. The call serves to
// write their cells with the new name.
void ProfilesScrollPanel::UpdateDeviceLinkAfterRename(const ListedProfile& profile)
{
    const wxString& id = profile.record->id;
    SetLinkSide(m_manager->GetIndexDeviceLinkAssociated(profile.kind, id), profile.kind, id);
}

// Works with the id alone, since the record is gone by now. The links are looked up by the old id
// before it is overwritten with UnassignedProfileId.
void ProfilesScrollPanel::UpdateDeviceLinkAfterDelete(enumProfileType kind, const wxString& id)
{
    SetLinkSide(m_manager->GetIndexDeviceLinkAssociated(kind, id), kind, UnassignedProfileId);
}
