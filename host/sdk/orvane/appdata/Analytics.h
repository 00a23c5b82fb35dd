#pragma once

#include <wx/string.h>

#include <filesystem>
#include <map>
#include <vector>

/// Usage events. They go into a journal in the user's data folder and never leave the computer.
namespace Analytics
{

void ToolbarAction(const wxString& button, const wxString& view);
void SelectViewAction(const wxString& view);
/// A press of a button that is no tool; `extra` may be empty.
void ButtonAction(const wxString& button, const wxString& window, const wxString& extra);

/// An event of a page's own, with its values by name.
void Action(const wxString& name, const std::map<wxString, wxString>& values);

/// A line for each event: the time, then its kind and values with tabs between them.
std::filesystem::path JournalFile();

} // namespace Analytics

/// Usage events with properties, into the same journal.
namespace VyrAnalytics
{

/// One line: the event, its properties as name=value in the map's order, then the categories.
bool SendAnalyticsData(const wxString& event, const std::map<wxString, wxString>& properties,
                       const std::vector<wxString>& categories);

} // namespace VyrAnalytics
