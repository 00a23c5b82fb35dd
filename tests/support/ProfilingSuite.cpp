/*
 * Points the host settings at a suite library built for the tests, and reads back the calls noted
 * in a text file in the home folder.
 */
#include "support/ProfilingSuite.h"

#include "support/Environment.h"

#include <orvane/appdata/Settings.h>
#include <orvane/framework/Installation.h>

#include <gtest/gtest.h>

#include <fstream>

namespace test
{

void InstallProfilingSuite()
{
    const auto library = Installation::LibraryDir() / "libtest-profiling-suite.so";
    EXPECT_TRUE(Settings::Update(
        [&](HostSettings& settings) { settings.profilingSuite = wxString::FromUTF8(library.string()); }));
}

std::vector<std::string> SuiteCalls()
{
    std::vector<std::string> calls;
    // A file that cannot be opened gives an empty list.
    std::ifstream file(Home() / "suite-calls.txt");
    for (std::string line; std::getline(file, line);)
        calls.push_back(line);
    return calls;
}

} // namespace test
