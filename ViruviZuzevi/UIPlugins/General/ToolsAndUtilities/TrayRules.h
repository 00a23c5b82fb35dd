#pragma once

#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <optional>

/// The first of the manager's trays that has that name. Nothing without it, a manager or a list.
std::optional<stTrayInfo> FindTray(ToolsnUtilitiesManager* tools, const wxString& name);

/// The place of the last paper of that name among the tray's; nothing when it has none.
std::optional<size_t> FindPaper(const stTrayInfo& tray, const wxString& name);
/// The key of that paper; empty when the tray has none.
wxString PaperKey(const stTrayInfo& tray, const wxString& name);
/// Whether the tray can turn that paper over. One that it does not list is no obstacle.
bool CanPrintDuplex(const stTrayInfo& tray, const wxString& paperName);

/// When a tray was aligned, or that it never was. `adjustment` is the server's time adjustment.
wxString FormatTimeStamp(time_t time, long adjustment);

/// The decimal number that a field's text begins with; 0 when it begins with none.
long AlignmentNumber(const wxString& text);
bool IsValidAlignment(const wxString& text, long maximum);
