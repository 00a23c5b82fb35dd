/*
 * Each function asks GetTheme() anew and returns a reference into the theme, so nothing is cached
 * here.
 */
#include <orvane/ui/Fonts.h>

#include <orvane/appdata/Themer.h>

const wxFont& QelFont_Default()
{
    return GetTheme().textFont;
}

const wxFont& QelFont_DefaultBold()
{
    return GetTheme().headingFont;
}

const wxFont& QelFont_TitleBold()
{
    return GetTheme().titleFont;
}

const wxFont& QelFont_SmallLight()
{
    return GetTheme().smallFont;
}
