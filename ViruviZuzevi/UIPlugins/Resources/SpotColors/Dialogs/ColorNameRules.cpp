#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameRules.h"

#include <wx/translation.h>

wxString TrimmedColorName(const wxString& typed)
{
    wxString name = typed;
    return name.Trim(true).Trim(false);
}

ColorNameFault CheckColorName(const wxString& trimmed, bool isUnique)
{
    if (!trimmed.IsAscii())
        return ColorNameFault::NotAscii;
    if (trimmed.empty() || trimmed.length() > LongestColorName)
        return ColorNameFault::Length;
    return isUnique ? ColorNameFault::None : ColorNameFault::Taken;
}

wxString ColorNameMessage(ColorNameFault fault)
{
    switch (fault)
    {
    case ColorNameFault::NotAscii:
        return _("Color name should contain only ASCII characters.");
    case ColorNameFault::Length:
        return _("Color names must be 1 to 31 characters long.");
    case ColorNameFault::Taken:
        return _("Color names must be unique.");
    case ColorNameFault::None:
        break;
    }
    return {};
}
