// Following the changes that are made elsewhere.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"

namespace
{

enumProfileType KindOf(int32_t code)
{
    using enum ProfileChangeNotice::Code;
    switch (code)
    {
    case RGBSourceAdded:
    case RGBSourceDeleted:
    case RGBSourceRenamed:
    case RGBSourceDefaultChanged:
    case RGBSourceLabelChanged:
        return enumProfileType::RGBSource;
    case CMYKSourceAdded:
    case CMYKSourceDeleted:
    case CMYKSourceRenamed:
    case CMYKSourceDefaultChanged:
    case CMYKSourceLabelChanged:
        return enumProfileType::CMYKSource;
    case DeviceLinkAdded:
    case DeviceLinkDeleted:
    case DeviceLinkRenamed:
        return enumProfileType::DeviceLink;
    case GraySourceDefaultChanged:
        return enumProfileType::GraySource;
    default:
        return enumProfileType::Output;
    }
}

} // namespace

void ProfilesScrollPanel::ApplyChange(ProfileChangeNotice notice)
{
    if (!m_manager->AcceptChange(notice))
        return;

    using enum ProfileChangeNotice::Code;
    const auto within = [&](int32_t first, int32_t last) { return notice.code >= first && notice.code <= last; };
    const enumProfileType kind = KindOf(notice.code);
    const long row = notice.value1;

    if (within(RGBSourceAdded, DeviceLinkAdded))
        AddProfileToList(kind, row);
    else if (within(RGBSourceDeleted, DeviceLinkDeleted))
        DeleteProfileFromList(kind, row, notice.text1);
    else if (within(RGBSourceRenamed, DeviceLinkRenamed))
        RenameProfileEvent(kind, row);
    else if (within(RGBSourceDefaultChanged, CMYKSourceDefaultChanged) ||
             notice.code == GraySourceDefaultChanged || notice.code == OutputDefaultChanged)
        DefaultProfileEvent(kind, row, notice.value2);
    else if (within(RGBSourceLabelChanged, OutputLabelChanged))
        AppearInDriverEvent(kind, row, notice.value2);
    else if (notice.code == CalibrationChanged)
        RefreshColumn(kind, ProfileColumn::Calibration);
    else if (notice.code == OutputCalibrationChanged)
        RefreshCell(kind, row, ProfileColumn::Calibration);
    else if (notice.code == OutputPressColorModeChanged)
        RefreshCell(kind, row, ProfileColumn::ColorMode);
    else if (notice.code == DeviceLinkSourceChanged)
        RefreshCell(enumProfileType::DeviceLink, row, ProfileColumn::SourceProfile);
    else if (notice.code == DeviceLinkOutputChanged)
        RefreshCell(enumProfileType::DeviceLink, row, ProfileColumn::OutputProfile);
    QueueUpdateActions();
}

void ProfilesScrollPanel::RenameProfileEvent(enumProfileType kind, long row)
{
    RefreshCell(kind, row, ProfileColumn::Description);
    if (stProfile* profile = m_manager->GetProfileFromIndex(kind, row))
        UpdateDeviceLinkAfterRename({kind, profile});
}

void ProfilesScrollPanel::DefaultProfileEvent(enumProfileType kind, long first, long second)
{
    SetProfileIcon(kind, second);
    SetProfileIcon(kind, first);
}

void ProfilesScrollPanel::AppearInDriverEvent(enumProfileType kind, long first, long second)
{
    RefreshCell(kind, second, ProfileColumn::LabelInDriver);
    RefreshCell(kind, first, ProfileColumn::LabelInDriver);
    if (first < 0 && second < 0)
        RefreshColumn(kind, ProfileColumn::MediaType);
}
