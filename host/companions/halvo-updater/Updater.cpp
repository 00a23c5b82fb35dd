// The updater. The device center leaves {"server":"<address>"} in "dc_evt.json" of the updater's Halvo API
// folder and closes; the updater then asks the server of that address to install the API, and takes the file
// away. The device center's servers are gone by then, so it starts the servers as a program of their own
// (halvo-servers) on their files, asks them through their port, and ends them.
//
// usage: HalvoUpdater [--servers FOLDER]   (the servers' files; by default those of the user's shell)

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/JsonUtil.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/managers/PigmoManager.h>

#include <wx/init.h>

#include <array>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    const auto bytes = ReadWholeFile(file, LargestDropFile);
    const auto document = bytes ? JsonUtil::Parse(*bytes) : std::nullopt;
    if (!document || !document->isObject() || !(*document)["server"].isString())
        return {};
    return (*document)["server"].asString();
}

/// The servers of a folder, served at a socket of ours while this lives. They answer this process only.
class Servers
{
public:
    Servers(const fs::path& folder, const fs::path& socket)
    {
        std::array<int, 2> input{-1, -1}, output{-1, -1};
        if (pipe2(input.data(), O_CLOEXEC) != 0)
            return;
        if (pipe2(output.data(), O_CLOEXEC) != 0)
        {
            close(input[0]);
            close(input[1]);
            return;
        }
        const std::string program = Installation::ProgramDir() / "halvo-servers";
        const std::string folderText = folder, socketText = socket;
        const char* arguments[] = {program.c_str(), "--servers", folderText.c_str(), "--port", socketText.c_str(),
                                   nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        if (posix_spawn(&m_process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            m_process = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        m_input = input[1];
        m_output = output[0];
    }

    ~Servers()
    {
        if (m_input >= 0)
            close(m_input); // ends their standard input, and so them
        if (m_output >= 0)
            close(m_output);
        if (m_process > 0)
            TEMP_FAILURE_RETRY(waitpid(m_process, nullptr, 0));
    }

    /// Waits until they serve; false when they cannot be started or end first.
    bool AreReady() const
    {
        std::string said;
        char letter;
        while (m_process > 0 && said.size() < sizeof "ready" &&
               TEMP_FAILURE_RETRY(read(m_output, &letter, sizeof letter)) == 1 && letter != '\n')
            said += letter;
        return said == "ready";
    }

private:
    pid_t m_process = 0;
    int m_input = -1;
    int m_output = -1;
};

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

    const fs::path socket = PrivateTemporaryDir() / "servers";
    const Servers running(servers, socket);
    if (!running.AreReady())
    {
        std::cerr << "HalvoUpdater: the servers of " << servers << " cannot be reached.\n";
        return EXIT_FAILURE;
    }
    Json::Value request;
    request["Action"] = HalvoApiAction::Install;
    request["Address"] = address;
    if (ServerPort::CallAt(socket, request).isNull())
    {
        std::cerr << "HalvoUpdater: the server " << address << " did not install the Halvo API.\n";
        return EXIT_FAILURE;
    }
    std::cout << "HalvoUpdater: the Halvo API of " << address << " is up to date.\n";
    // Installing again does no harm, so a drop file that stays is told, and the install still stands.
    std::error_code error;
    if (!fs::remove(dropFile, error) && error)
        std::cerr << "HalvoUpdater: " << dropFile.string() << " could not be removed: " << error.message() << '\n';
    return EXIT_SUCCESS;
}
