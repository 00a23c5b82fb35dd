#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

/// Hands spot colours to the colour-profiling suite's optimizer, which from then on changes them on the
/// server itself. The page that handed them over is no longer up to date and stays disabled.
namespace OptimizerHandOff
{

/// Whether the installed suite has an optimizer: releases before the fourth do not.
bool IsOffered();

/// The rows as the optimizer reads them: each row's number followed by ";", as "2;5;".
wxString RowList(const std::vector<long>& rows);

struct Request
{
    wxString serverKey;
    wxString outputProfileId;
    wxString groupName;
    std::vector<long> rows;
};

/// Lets the page go (`leave`), then starts the optimizer. False, with nothing done, when the suite has no
/// optimizer or there is nothing to hand over.
bool Launch(const Request& request, const std::function<void()>& leave);

} // namespace OptimizerHandOff
