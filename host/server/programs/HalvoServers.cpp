// The servers' files, served on a port of their own for the one program that starts this one: the Halvo
// Updater, which runs after the device center has closed and so has no servers to call. It asks them, as an
// updater asks a server over the network, and they change their own files.
//
// usage: halvo-servers --servers FOLDER --port SOCKET
//
// Once the port is open, it writes "ready" on its standard output; it ends when its standard input does.

#include "server/ClientPort.h"
#include "server/Store.h"
#include "server/managers/DocumentChecks.h"
#include "server/managers/pigmo/SimulatedPigmo.h"

#include <orvane/managers/PigmoManager.h>

#include <iostream>
#include <map>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr auto Usage = "usage: halvo-servers --servers FOLDER --port SOCKET\n";
constexpr int UsageError = 2;
constexpr auto Name = "halvo-servers: ";

/// Each server's store, by its address. A file that does not describe a server is told of and left out.
std::map<std::string, std::unique_ptr<Store>> OpenServers(const fs::path& folder)
{
    std::map<std::string, std::unique_ptr<Store>> servers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        if (entry.path().extension() != ".halvo")
            continue;
        try
        {
            auto store = std::make_unique<Store>(entry.path());
            store->CheckDocumentsBy(ProblemWithDocument);
            const Json::Value capabilities = store->Get("capabilities");
            if (!capabilities.isObject() || !capabilities["Address"].isString())
                throw StoreError("The server file " + entry.path().string() + " does not describe a server.");
            servers.emplace(capabilities["Address"].asString(), std::move(store));
        }
        catch (const StoreError& refused)
        {
            std::cerr << Name << refused.what() << '\n';
        }
    }
    if (error)
        std::cerr << Name << "the folder " << folder << " cannot be read: " << error.message() << ".\n";
    return servers;
}

/// Null for a refusal, which is told of with its reason.
Json::Value Answer(const std::map<std::string, std::unique_ptr<Store>>& servers, const Json::Value& request)
{
    if (request["Action"] != HalvoApiAction::Install || !request["Address"].isString())
        return {};
    const std::string address = request["Address"].asString();
    const auto server = servers.find(address);
    if (server == servers.end())
    {
        std::cerr << Name << "no server has the address " << address << ".\n";
        return {};
    }
    try
    {
        if (!MarkHalvoAPIUpdated(*server->second))
            return {};
    }
    catch (const StoreError& refused)
    {
        std::cerr << Name << refused.what() << '\n';
        return {};
    }
    Json::Value answer;
    answer["Address"] = address;
    answer["UpdateRequired"] = false;
    return answer;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int option = 1; option + 1 < argc; option += 2)
        options[argv[option]] = argv[option + 1];
    if (argc != 5 || options["--servers"].empty() || options["--port"].empty())
    {
        std::cerr << Usage;
        return UsageError;
    }

    // The port replaces a socket that an earlier run left, and nothing else.
    std::error_code error;
    if (const auto status = fs::symlink_status(options["--port"], error);
        fs::exists(status) && !fs::is_socket(status))
    {
        std::cerr << Name << options["--port"] << " is not a socket; it is left as it is.\n";
        return UsageError;
    }

    const auto servers = OpenServers(options["--servers"]);
    const ClientPort port([&servers](const Json::Value& request) { return Answer(servers, request); },
                          options["--port"], getppid());
    if (!port.IsOpen())
    {
        std::cerr << Name << "the port " << options["--port"] << " cannot be opened.\n";
        return EXIT_FAILURE;
    }
    std::cout << "ready" << std::endl;

    char ignored;
    while (TEMP_FAILURE_RETRY(read(STDIN_FILENO, &ignored, sizeof ignored)) > 0)
        continue;
    return EXIT_SUCCESS;
}
