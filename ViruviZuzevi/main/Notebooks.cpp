#include "main/Notebooks.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

namespace
{

constexpr int PillMargin = 15;

CNTabLook PillLook(const wxString& pictures)
{
    return {.left = GetBitmapResource(pictures + "_left.png"),
            .middle = GetBitmapResource(pictures + "_middle.png"),
            .right = GetBitmapResource(pictures + "_right.png"),
            .margin = PillMargin,
            .text = *wxWHITE};
}

} // namespace

void CViruviZuzeviNB::SetCustomInfo()
{
    Images icons;
    for (const char* name : {"tab_general.png", "tab_color_setup.png", "tab_workflows.png",
                             "tab_resources.png", "tab_users.png", "tab_logs.png", "tab_halvo_updates.png"})
        icons.push_back(GetBundleResource(name));
    SetImages(icons);
    DefaultCustomInfo();
}

void CCategoryNB::SetCustomInfo()
{
    m_customInfo.selected = PillLook("dc_category");
    m_customInfo.hover = PillLook("dc_category_hover");
    m_customInfo.normal.margin = PillMargin;
    m_customInfo.normal.text = GetTheme("Notebook").text;
    m_customInfo.tabHeight = m_customInfo.selected.middle.GetLogicalSize().y;
    m_customInfo.background = GetBitmapResource("dc_category_bgnd.png");
    m_customInfo.centreTabs = true;
}
