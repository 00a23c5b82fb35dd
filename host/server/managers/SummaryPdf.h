#pragma once

#include <orvane/managers/SetupSummaryManager.h>

#include <optional>
#include <string>

/// The bytes of a PDF file that lists the sections of `summary`; nothing when it cannot be made.
std::optional<std::string> RenderSummaryPdf(const wxString& title, const stNodeInfo& summary);
