#pragma once

#include "server/ClientPort.h"
#include "server/HalvoServer.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <stop_token>
#include <thread>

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

/// A server file that another process held as the pool started. It is tried again on a thread of its own.
struct HeldServer
{
    std::filesystem::path file;
    wxString name; ///< the file's name without its extension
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
    /// served. A file that another process holds for longer than the start's wait is held back: it is tried
    /// again on a thread of its own, which calls `heldOpened` once it has opened or been refused; ServeOpened()
    /// then serves it.
    ServerPool(Opening opening, ZAZE_Session& host, std::function<void()> heldOpened = {});
    ServerPool(const std::filesystem::path& stateDir, ZAZE_Session& host)
        : ServerPool(StartOpening(stateDir, host), host)
    {
    }
    ~ServerPool() override;

    /// How long a start waits for a file that another process holds before it holds that server back; 20 s
    /// unless a test sets another.
    static void SetStartWait(std::chrono::milliseconds wait);

    /// In the order of their file names. For the interface thread, which alone adds to them.
    const std::vector<std::unique_ptr<HalvoServer>>& Servers() const { return m_servers; }
    /// The servers as they are now, for any thread.
    std::vector<HalvoServer*> Snapshot() const;
    /// The held servers that have not opened yet, in the order of their file names. For the interface thread.
    const std::vector<HeldServer>& Held() const { return m_held; }
    /// The held server of that name, in any case; null when there is none.
    const HeldServer* FindHeld(const wxString& name) const;
    /// Serves the held servers whose files have opened since, and refuses those that cannot be used. Gives the
    /// servers that it serves. For the interface thread.
    std::vector<HalvoServer*> ServeOpened();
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

    /// Opens a held file once it is let go, unless the pool ends first.
    void TryAgain(const HeldServer& held, ZAZE_Session& host, const std::stop_token& stop);
    std::vector<std::unique_ptr<HalvoServer>> m_servers;
    mutable std::shared_mutex m_serversMutex; ///< for the threads that read m_servers while the interface thread adds
    std::vector<RefusedServer> m_refused;
    std::vector<HeldServer> m_held;
    HalvoServer* m_current = nullptr;
    std::unique_ptr<ClientPort> m_port;

    struct Opened
    {
        std::filesystem::path file;
        std::unique_ptr<HalvoServer> server; ///< null when the file is refused
        wxString reason;
    };
    std::function<void()> m_heldOpened;
    std::mutex m_openedMutex;
    std::condition_variable_any m_letGo; ///< wakes the retries as the pool ends
    std::vector<Opened> m_opened;        ///< by the retries, until ServeOpened()
    std::vector<std::jthread> m_retries; ///< last, so that they end first
};
