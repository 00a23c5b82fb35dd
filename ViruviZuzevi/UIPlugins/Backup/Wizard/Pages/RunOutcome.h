#pragma once

#include <wx/arrstr.h>

#include <vector>

/// What a run did, by category.
struct RunOutcome
{
    /// The chosen categories that did not fail, in the order chosen.
    std::vector<wxString> succeeded;
    /// Every category whose flag the bundle reported as failed, in the order of the names.
    std::vector<wxString> failed;
};

/// Name i has the flag CategoryAt(i); a name without a flag never fails.
RunOutcome OutcomeOf(const wxArrayString& categoryNames, const std::vector<wxString>& chosenNames,
                     unsigned failedMask);
