#pragma once

#include <filesystem>

namespace test
{

/// Runs the selected tests; the result is the program's exit status. Each test starts in an empty, temporary
/// home folder, and fails on a toolkit assertion, a GTK critical, a warning of GTK or GLib, a debug message
/// of the toolkit, or a hang.
int RunAll();

/// The running test's home folder. `HOME` and the `XDG_` folders point into it.
std::filesystem::path Home();

/// A file of the source tree, for fixtures such as "tests/corvelle/data/short.txt".
std::filesystem::path SourceFile(const std::filesystem::path& relative);

/// Tells the watch for hangs that the test is getting on.
void NoteProgress();

} // namespace test
