#pragma once

#include <orvane/managers/SetupSummaryManager.h>

#include <wx/window.h>

#include <optional>

struct SummaryFile
{
    wxString path;
    int format; ///< a SetupSummaryManager::Format
};

/// Asks where to save the summary, and in which format. Nothing when the operator or the server has left.
std::optional<SummaryFile> ChooseSummaryFile(wxWindow* parent);
/// The path with the format's extension, if it has none or that of the other format.
wxString WithExtensionOfFormat(const SummaryFile& file);

/// Saves the complete summary, or tells the operator why not.
void SaveSummary(wxWindow* parent, const SetupSummaryManager& manager, const SummaryFile& file);
/// Writes it as tab-indented text. A failure leaves an earlier file as it was.
bool ExportSummaryAsText(const SetupSummaryManager& manager, const wxString& path);
