#include "UIPlugins/Logs/JobLog/View/JobLogRules.h"

#include <orvane/framework/ServerFeatureList.h>

#include <wx/intl.h>

JobLogButtons ButtonsFor(int userLevel, bool commandsAllowed, bool logHasEntries, bool rowSelected)
{
    if (!commandsAllowed)
        return {};
    const bool administrator = userLevel == UserLevel::Administrator;
    const bool exports = logHasEntries && (administrator || userLevel == UserLevel::Operator);
    return {.exportOn = exports,
            .exportAndClearOn = administrator && logHasEntries,
            .clearOn = administrator && logHasEntries,
            .printOn = exports,
            .detailsOn = rowSelected};
}

wxString ItemsText(long shown, long logSize, int language)
{
    const int count = static_cast<int>(shown);
    if (shown != logSize)
        return wxString::Format(_("%d of %d Items"), count, static_cast<int>(logSize));
    if (language == wxLANGUAGE_CROATIAN)
        return wxString::Format(_("Items: %d"), count);
    return wxString::Format(_("%d Items"), count);
}

bool SortAscendingAfterClick(const wxString& clicked, const wxString& sortedColumn, bool ascending)
{
    return clicked == sortedColumn ? !ascending : true;
}
