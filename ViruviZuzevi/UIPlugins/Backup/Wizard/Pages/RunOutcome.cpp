/*
 * Sorts the categories of a run into failed ones, by the bundle's mask, and succeeded ones.
 */
#include "UIPlugins/Backup/Wizard/Pages/RunOutcome.h"

#include "controls/CheckBoxesPanel.h"

#include <algorithm>

RunOutcome OutcomeOf(const wxArrayString& categoryNames, const std::vector<wxString>& chosenNames,
                     unsigned failedMask)
{
    RunOutcome outcome;
    for (size_t i = 0; i < categoryNames.size(); ++i)
        if (const unsigned flag = CategoryAt(i); flag != 0 && (failedMask & flag) != 0)
            outcome.failed.push_back(categoryNames[i]);
    // The match is by name, so a chosen name that is missing from `categoryNames` counts as
    // succeeded.
    for (const wxString& name : chosenNames)
        if (std::ranges::find(outcome.failed, name) == outcome.failed.end())
            outcome.succeeded.push_back(name);
    return outcome;
}
