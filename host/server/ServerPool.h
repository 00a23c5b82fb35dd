#pragma once

#include "server/ClientPort.h"
#include "server/HalvoServer.h"

#include <future>

/// The names of the sample servers.
namespace SampleServer
{
constexpr auto Color = "Aurora";      ///< everything, with the newest calibrator
constexpr auto Monochrome = "Basalt"; ///< black and white
constexpr auto Older = "Cobalt";      ///< version 11, older calibrator, three devices, setup incomplete
} // namespace SampleServer

/// A server file that cannot be opened. It is left as it is.
struct RefusedServer
{
    std::filesystem::path file;
    wxString reason; ///< for the operator, naming the file
};

/// The servers of one state folder, and the session that serves them in turn.
class ServerPool : public SessionManager, private Session
{
public:
    /// The server files of a state folder, each being opened on a thread of its own.
    using Opening = std::vector<std::pair<std::filesystem::path, std::future<std::unique_ptr<HalvoServer>>>>;

    /// Starts opening every "*.halvo" file, after adding the sample servers that are missing; the caller
    /// may do other work meanwhile. A state folder that cannot be used throws StoreError.
    static Opening StartOpening(const std::filesystem::path& stateDir, ZAZE_Session& host);
    /// Serves the files once they are open. A file that cannot be opened is refused and the others are
    /// served.
    ServerPool(Opening opening, ZAZE_Session& host);
    ServerPool(const std::filesystem::path& stateDir, ZAZE_Session& host)
        : ServerPool(StartOpening(stateDir, host), host)
    {
    }
    ~ServerPool() override;

    /// In the order of their file names.
    const std::vector<std::unique_ptr<HalvoServer>>& Servers() const { return m_servers; }
    /// Null when there is none of that name.
    HalvoServer* Find(const wxString& name) const;
    /// In the order of their file names.
    const std::vector<RefusedServer>& Refused() const { return m_refused; }
    /// The refused file of that name without its extension, in any case; null when there is none.
    const RefusedServer* FindRefused(const wxString& name) const;
    /// The connected server that a program's request logs in to with its "Address", "User" and "Password";
    /// null when none takes that login. A program is let in only as the device center's own login.
    HalvoServer* LoggedIn(const Json::Value& request) const;

    Session* AddSession(ZAZE_DataSource* source) override;
    Session* GetSession(ZAZE_DataSource* source) override;
    void RemoveSession(ZAZE_DataSource* source) override;
    void SwitchSession(ZAZE_DataSource* source) override;
    Session* GetCurrentSession() override;

private:
    long Initialize() override;
    long Uninitialize() override;
    ZAZE_DataSource* GetApfDataSource() const override;
    ServerFeatureList* GetServerFeatureList() const override;
    FeatureManagerAbstract* GetFeatureManager(long id) const override;

    std::vector<std::unique_ptr<HalvoServer>> m_servers;
    std::vector<RefusedServer> m_refused;
    HalvoServer* m_current = nullptr;
    std::unique_ptr<ClientPort> m_port;
};
