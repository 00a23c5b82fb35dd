/*
 * Creates the report lists and picks the image that marks a row. The images are added in the order
 * of the Icon enumeration, so the number from ProfileIcon() can be used directly as an index into
 * the image list of each list created here.
 */
#include "UIPlugins/Resources/Profiles/ProfileList.h"

#include <orvane/appdata/ResourceService.h>

namespace
{

constexpr int IconSize = 12;

// Indexes into the image list: a new entry needs its picture at the same place in CreateIcons().
enum Icon
{
    LockedIcon,
    DefaultIcon,
    LockedDefaultIcon
};

wxImageList* CreateIcons()
{
    auto* icons = new wxImageList(IconSize, IconSize);
    for (const char* name : {"lock_12.png", "defualt_12.png", "lock_default_12.png"})
    {
        // A missing picture still takes its place, or the others would mark the wrong profiles.
        const wxBitmap icon = GetBitmapResource(name);
        icons->Add(icon.IsOk() ? icon : wxBitmap(IconSize, IconSize));
    }
    return icons;
}

} // namespace

ProfilesListCtrl* CreateProfileList(wxWindow* parent, int id, const wxSize& size, long extraStyle)
{
    const auto header = ProfilesCZqListCtrlHeaderInfo::Standard();
    auto* list = new ProfilesListCtrl(parent, id, &header, nullptr, wxDefaultPosition, size,
                                      wxLC_REPORT | wxLC_HRULES | wxBORDER_NONE | extraStyle);
    // Assigning, unlike setting, makes the list the owner of the images.
    list->AssignImageList(CreateIcons(), wxIMAGE_LIST_SMALL);
    return list;
}

int ProfileIcon(const stProfile& profile)
{
    if (profile.lockCount != 0)
        return profile.isDefault ? LockedDefaultIcon : LockedIcon;
    return profile.isDefault ? DefaultIcon : ListImage::None;
}

long NextSelectedRow(const ProfilesListCtrl& list, long row)
{
    return list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}
