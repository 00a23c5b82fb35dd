/*
 * Builds the all-sections key from an English literal through EnglishText().
 */
#include <orvane/managers/SetupSummaryManager.h>

#include <orvane/framework/PlainTexts.h>

wxString SetupSummaryManager::CompleteSummaryKey()
{
    return EnglishText("Complete Summary");
}
