#include <orvane/managers/SetupSummaryManager.h>

#include <wx/translation.h>

wxString SetupSummaryManager::CompleteSummaryKey()
{
    return _("Complete Summary");
}
