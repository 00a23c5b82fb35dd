/*
 * Builds the shared header look from two bitmap resources and the "ListControl" theme, leaving the
 * font at the header's default.
 */
#include "controls/ReportList/ProfilesCZqListCtrlHeaderInfo.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

ProfilesCZqListCtrlHeaderInfo ProfilesCZqListCtrlHeaderInfo::Standard()
{
    return {.background = GetBitmapResource("listctrl_header_bg.png"),
            .divider = GetBitmapResource("listctrl_header_divider.png"),
            .font = {},
            .colour = GetTheme("ListControl").headerText};
}
