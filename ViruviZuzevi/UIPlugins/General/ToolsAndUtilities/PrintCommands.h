#pragma once

#include <wx/string.h>

#include <optional>

class FeatureHost;

/// Runs one of the commands that print a page of the server ("PrintPS", "PrintJobLog", ...): asks for the
/// device where the page needs one, prints, and confirms it. Nothing when `command` prints no page; false
/// when the server refused to print.
std::optional<bool> RunPrintCommand(FeatureHost& host, const wxString& command);
