#pragma once

// Starting companion programs, from the interface thread. No shell is involved.

#include <wx/string.h>

#include <utility>
#include <vector>

/// Options with their values. Each text reaches the program as one argument, in UTF-8.
using ProgramOptions = std::vector<std::pair<wxString, wxString>>;

/// Waits for the program's end; meanwhile events are handled and the application's windows are disabled.
/// False when it cannot be started.
[[nodiscard]] bool RunProgram(const wxString& path, const ProgramOptions& options);

/// As RunProgram(), with plain arguments in their order.
bool RunProgramWithArguments(const wxString& path, const std::vector<wxString>& arguments);

/// Gives the id of the new process; 0 when it cannot be started.
[[nodiscard]] long StartProgram(const wxString& path, const ProgramOptions& options);

/// Starts a companion application with these arguments and, when it ends, raises the host event
/// "ApplicationTerminated" of the session with "ApplnName" set to `name`. Gives the process id; 0 when the
/// application cannot be started.
long StartApplication(long sessionId, const wxString& name, const wxString& path,
                      const std::vector<wxString>& arguments);
