#pragma once

// The rules for the names of virtual printers.

#include <functional>

#include <wx/string.h>

/// The longest name that a server accepts.
constexpr size_t MaximumPrinterNameLength = 64;
constexpr size_t MaximumDescriptionLength = 255;

/// Whether every character is a letter of the English alphabet, a digit, "_" or "-"; true for "".
bool ValidateVPName(const wxString& name);
/// The names of the server's own queues, which no virtual printer may take, in any case.
bool IsSystemAttribute(const wxString& name);
/// A free name for a copy of the printer `name`: its last word and the first number that is free, never
/// longer than a name may be.
wxString GetUniqueVirtualPrinterName(const wxString& name, const std::function<bool(const wxString&)>& isTaken);
