#pragma once

namespace test
{

/// Runs the selected tests in a temporary home folder; the result is the program's exit status.
int RunAll();

} // namespace test
