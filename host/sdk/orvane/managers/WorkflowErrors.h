#pragma once

/// What the changes of virtual printers and job presets answer besides 0.
namespace WorkflowError
{
constexpr long Refused = -1;
constexpr long DuplicateName = -2;
constexpr long NotFound = -3;
constexpr long LimitReached = -4;
} // namespace WorkflowError
