#pragma once

#include <string>
#include <vector>

namespace test
{

/// Installs a colour-profiling suite that only records its calls, for the rest of the test.
void InstallProfilingSuite();
/// Its calls so far, such as "LaunchProfileEditor|Aurora|192.0.2.10|P0010". A profile is given by its id.
std::vector<std::string> SuiteCalls();

} // namespace test
