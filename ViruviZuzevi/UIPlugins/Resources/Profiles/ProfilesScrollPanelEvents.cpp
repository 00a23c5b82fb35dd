// Following the changes that are made elsewhere.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"

#include <algorithm>

// Turns a change notice into updates of just the rows and cells that it touches. ApplyChange looks
// up the notice's code in a table, lets the manager take the change in, and then calls the handler
// with the profile kind that the table gives. The handlers write nothing of their own: they pass
// rows on to the methods that read the records back from the manager, so the manager has to be up
// to date before they run. After a handled notice, one update of the actions is queued.
void ProfilesScrollPanel::ApplyChange(ProfileChangeNotice notice)
{
    using enum enumProfileType;
    using Panel = ProfilesScrollPanel;
    struct Route
    {
        int32_t code;
        enumProfileType kind;
        void (Panel::*handler)(enumProfileType, const Notice&);
    };
    // The kind comes from the table and not from the notice, so one handler serves several kinds.
    // Both calibration codes lead to the same handler, which tells them apart by the code.
    static constexpr Route routes[] = {
        {Notice::RGBSourceAdded, RGBSource, &Panel::AddProfileEvent},
        {Notice::CMYKSourceAdded, CMYKSource, &Panel::AddProfileEvent},
        {Notice::OutputAdded, Output, &Panel::AddProfileEvent},
        {Notice::DeviceLinkAdded, DeviceLink, &Panel::AddProfileEvent},
        {Notice::RGBSourceDeleted, RGBSource, &Panel::DeleteProfileEvent},
        {Notice::CMYKSourceDeleted, CMYKSource, &Panel::DeleteProfileEvent},
        {Notice::OutputDeleted, Output, &Panel::DeleteProfileEvent},
        {Notice::DeviceLinkDeleted, DeviceLink, &Panel::DeleteProfileEvent},
        {Notice::RGBSourceRenamed, RGBSource, &Panel::RenameProfileEvent},
        {Notice::CMYKSourceRenamed, CMYKSource, &Panel::RenameProfileEvent},
        {Notice::OutputRenamed, Output, &Panel::RenameProfileEvent},
        {Notice::DeviceLinkRenamed, DeviceLink, &Panel::RenameProfileEvent},
        {Notice::RGBSourceDefaultChanged, RGBSource, &Panel::DefaultProfileEvent},
        {Notice::CMYKSourceDefaultChanged, CMYKSource, &Panel::DefaultProfileEvent},
        {Notice::GraySourceDefaultChanged, GraySource, &Panel::DefaultProfileEvent},
        {Notice::OutputDefaultChanged, Output, &Panel::DefaultProfileEvent},
        {Notice::CalibrationChanged, Output, &Panel::OutputCalibrationEvent},
        {Notice::OutputCalibrationChanged, Output, &Panel::OutputCalibrationEvent},
        {Notice::OutputPressColorModeChanged, Output, &Panel::OutputPressColorModeEvent},
        {Notice::RGBSourceLabelChanged, RGBSource, &Panel::AppearInDriverEvent},
        {Notice::CMYKSourceLabelChanged, CMYKSource, &Panel::AppearInDriverEvent},
        {Notice::OutputLabelChanged, Output, &Panel::AppearInDriverEvent},
        {Notice::DeviceLinkSourceChanged, DeviceLink, &Panel::DeviceLinkSourceEvent},
        {Notice::DeviceLinkOutputChanged, DeviceLink, &Panel::DeviceLinkOutputEvent},
    };

    const auto route = std::ranges::find(routes, notice.code, &Route::code);
    // AcceptChange stands first so that the manager gets each notice, even one that has no route
    // here. With the two tests swapped, such notices would never reach it.
    if (!m_manager->AcceptChange(notice) || route == std::end(routes))
        return;
    (this->*route->handler)(route->kind, notice);
    QueueUpdateActions();
}

void ProfilesScrollPanel::AddProfileEvent(enumProfileType kind, const Notice& notice)
{
    AddProfileToList(kind, notice.value1);
}

void ProfilesScrollPanel::DeleteProfileEvent(enumProfileType kind, const Notice& notice)
{
    // The id comes with the notice, because the manager can no longer be asked for the record of a
    // deleted profile. The device links are found by that id.
    DeleteProfileFromList(kind, notice.value1, notice.text1);
}

void ProfilesScrollPanel::RenameProfileEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::Description);
    // Device links show the names of their profiles, so their cells have to follow the new name
    // too.
    if (stProfile* profile = m_manager->GetProfileFromIndex(kind, notice.value1))
        UpdateDeviceLinkAfterRename({kind, profile});
}

void ProfilesScrollPanel::DefaultProfileEvent(enumProfileType kind, const Notice& notice)
{
    // Both rows get the icon that their records call for now, so the order of the two calls does
    // not matter. A row that is not in the list is passed over.
    SetProfileIcon(kind, notice.value2);
    SetProfileIcon(kind, notice.value1);
}

void ProfilesScrollPanel::OutputCalibrationEvent(enumProfileType kind, const Notice& notice)
{
    // A calibration that has itself changed may be that of any profile, in any of its sets.
    if (notice.code == Notice::CalibrationChanged)
        RefreshColumn(kind, ProfileColumn::Calibration);
    else
        RefreshCell(kind, notice.value1, ProfileColumn::Calibration);
}

void ProfilesScrollPanel::OutputPressColorModeEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::ColorMode);
}

void ProfilesScrollPanel::AppearInDriverEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value2, ProfileColumn::LabelInDriver);
    RefreshCell(kind, notice.value1, ProfileColumn::LabelInDriver);
    // With both rows negative, the two calls above change nothing, and the media types of the
    // whole list are written again instead. With value1 = 3 and value2 = -1, only the label in row
    // 3 is refreshed.
    if (notice.value1 < 0 && notice.value2 < 0)
        RefreshColumn(kind, ProfileColumn::MediaType);
}

void ProfilesScrollPanel::DeviceLinkSourceEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::SourceProfile);
}

void ProfilesScrollPanel::DeviceLinkOutputEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::OutputProfile);
}
