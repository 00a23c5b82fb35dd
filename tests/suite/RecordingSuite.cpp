// Each entry point adds a line to a file in the test's home folder.

#include <orvane/managers/ProfilingSuite.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{

// Writes one line for a call: the entry's name, then each argument behind a bar, so
// LaunchProfileInfoView with the path /a/b leaves "LaunchProfileInfoView|/a/b". Arguments are not
// escaped, so a line splits cleanly at its bars only while no argument holds one.
void Record(const char* entry, std::initializer_list<wxString> arguments)
{
    // Appending keeps the lines of earlier calls, and the stream closes on return, so the line can
    // be read once the entry is back. HOME must be set, as a path cannot be made from null.
    std::ofstream calls(std::filesystem::path(std::getenv("HOME")) / "suite-calls.txt", std::ios::app);
    calls << entry;
    for (const wxString& argument : arguments)
        calls << '|' << argument.utf8_string();
    calls << '\n';
}

} // namespace

extern "C" {

// Declared by their types first, so that a definition that differs does not compile.
ProfilingSuite::LaunchPrinterProfile LaunchPrinterProfile;
ProfilingSuite::LaunchDeviceLinker LaunchDeviceLinker;
ProfilingSuite::LaunchPralt LaunchPralt;
ProfilingSuite::LaunchProfileInfoView LaunchProfileInfoView;
ProfilingSuite::LaunchProfileEditor LaunchProfileEditor;
ProfilingSuite::LaunchProfileInspector LaunchProfileInspector;
ProfilingSuite::LaunchCompareProfileInspector LaunchCompareProfileInspector;
ProfilingSuite::LaunchEditOptimizer LaunchEditOptimizer;

void LaunchPrinterProfile(const wxString& server, const wxString& address)
{
    Record(__func__, {server, address});
}

void LaunchDeviceLinker(const wxString& server, const wxString& address)
{
    Record(__func__, {server, address});
}

void LaunchPralt(const wxString& server, const wxString& address)
{
    Record(__func__, {server, address});
}

void LaunchProfileInfoView(const wxString& path)
{
    Record(__func__, {path});
}

void LaunchProfileEditor(const wxString& server, const wxString& address, const stProfile& profile)
{
    // Of the profile only the id is recorded.
    Record(__func__, {server, address, profile.id});
}

void LaunchProfileInspector(const wxString& server, const wxString& address, const stProfile& profile)
{
    Record(__func__, {server, address, profile.id});
}

void LaunchCompareProfileInspector(const wxString& server, const wxString& address, const wxString& first,
                                   const wxString& second)
{
    Record(__func__, {server, address, first, second});
}

void LaunchEditOptimizer(const wxString& serverKey, const wxString& outputProfileId, const wxString& group,
                         const wxString& rows)
{
    // An empty argument still leaves its bar, so positions hold: an empty group gives
    // "LaunchEditOptimizer|key|id||rows".
    Record(__func__, {serverKey, outputProfileId, group, rows});
}
}
