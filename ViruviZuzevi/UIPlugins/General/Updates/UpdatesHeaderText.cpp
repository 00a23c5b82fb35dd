#include "UIPlugins/General/Updates/UpdatesHeaderText.h"

#include <wx/datetime.h>
#include <wx/translation.h>

wxString UpdatesHeaderText(const CountTexts& texts, int count, unsigned long lastCheck)
{
    if (count < 0)
        return {};

    wxString text = "   ";
    text += count == 0 ? wxGetTranslation(texts.none)
                       : wxString::Format(wxGetTranslation(count == 1 ? texts.one : texts.many), count);

    // Converted, 0 would be a day in 1979.
    wxDateTime time;
    if (lastCheck != 0 && time.SetFromDOS(lastCheck).IsValid())
        text << ' '
             << wxString::Format(_("Last checked for updates %s %s"), time.FormatDate(), time.FormatTime());
    return text;
}
