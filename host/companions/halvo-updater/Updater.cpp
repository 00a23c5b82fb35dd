// The updater. The device center leaves {"server":"<address>"} in "dc_evt.json" of the updater's Halvo API
// folder and closes; the updater then installs the API on that server, which it finds among the servers'
// files, and takes the file away.
//
// usage: HalvoUpdater [--servers FOLDER]   (the servers' files; by default those of the user's shell)

#include "server/Store.h"
#include "server/managers/pigmo/SimulatedPigmo.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <wx/init.h>

#include <iostream>

namespace fs = std::filesystem;

namespace
{

constexpr auto DropFileName = "dc_evt.json";
/// The file holds one address; anything longer is not ours.
constexpr uintmax_t LargestDropFile = 4096;
constexpr int NothingToDo = 1;
constexpr int UsageError = 2;

/// The address that the drop file names; empty when there is no such file or it says nothing we know.
std::string AddressIn(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > LargestDropFile || error)
        return {};
    const auto bytes = ReadWholeFile(file);
    const auto document = bytes ? ParseJson(*bytes) : std::nullopt;
    if (!document || !document->isObject() || !(*document)["server"].isString())
        return {};
    return (*document)["server"].asString();
}

/// Installs the update on the server of that address. False when no server of the folder has it.
bool Install(const fs::path& servers, const std::string& address)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(servers, error))
    {
        if (entry.path().extension() != ".halvo")
            continue;
        Store store(entry.path());
        if (store.Get("capabilities")["Address"].asString() == address)
            return MarkHalvoAPIUpdated(store);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path servers = Installation::UserDataDir() / "servers";
    for (int option = 1; option < argc; ++option)
    {
        if (std::string(argv[option]) == "--servers" && option + 1 < argc)
            servers = argv[++option];
        else
        {
            std::cerr << "usage: HalvoUpdater [--servers FOLDER]\n";
            return UsageError;
        }
    }

    const wxInitializer toolkit;
    const AppsUtils& utils = *AppsUtils::GetInstance();
    const fs::path dropFile =
        fs::path(AppsUtils::HalvoApiDropDir(utils.GetVyrPreferenceDir()).utf8_string()) / DropFileName;
    const std::string address = AddressIn(dropFile);
    if (address.empty())
    {
        std::cerr << "HalvoUpdater: there is no Halvo API update to install.\n";
        return NothingToDo;
    }

    try
    {
        if (!Install(servers, address))
        {
            std::cerr << "HalvoUpdater: no server has the address " << address << ".\n";
            return EXIT_FAILURE;
        }
    }
    catch (const StoreError& error)
    {
        std::cerr << "HalvoUpdater: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    fs::remove(dropFile);
    std::cout << "HalvoUpdater: the Halvo API of " << address << " is up to date.\n";
    return EXIT_SUCCESS;
}
