/*
 * Colours the notebook from the "Notebook" theme. The text colours come after DefaultCustomInfo(),
 * so that call cannot replace them.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/PCEditNB.h"

#include <orvane/appdata/Themer.h>

void PCEditNB::SetCustomInfo()
{
    const Theme& theme = GetTheme("Notebook");
    m_customInfo.lineColour = theme.line;
    m_customInfo.backgroundColour = theme.background;
    DefaultCustomInfo();
    for (CNTabLook* look : {&m_customInfo.selected, &m_customInfo.normal, &m_customInfo.hover})
        look->text = theme.text;
}
