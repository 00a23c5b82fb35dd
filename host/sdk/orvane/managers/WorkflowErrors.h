#pragma once

/// What the changes of virtual printers and job presets answer besides 0.
namespace WorkflowError
{
constexpr long Refused = -1;
constexpr long DuplicateName = -2;
constexpr long NotFound = -3;
constexpr long LimitReached = -4;
/// A name that the server does not take: 1 to 64 English letters, digits, "_" and "-".
constexpr long BadName = -5;
} // namespace WorkflowError
