#pragma once

#include <json/value.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <sys/types.h>

/// Stands in for the network between the servers and the programs that call them: the servers' end of the
/// socket through which those programs call them (<orvane/framework/ServerPort.h>).
class ClientPort
{
public:
    using Handler = std::function<Json::Value(const Json::Value& request)>;

    /// The port of this process's servers, for the programs that it starts: a socket in the host's private
    /// temporary folder, which the environment names to them (NameInTheEnvironment()). `handler` runs on the
    /// port's own threads, one call at a time but for its waits for a server's file (ServerWait), and gets only
    /// objects. When no socket can be made, calls simply fail.
    explicit ClientPort(Handler handler);
    /// A port at `socket` that answers the process `caller` alone, and refuses every other. A socket that an
    /// earlier port left there is replaced; anything else at that path is left, and the port stays shut.
    ClientPort(Handler handler, const std::filesystem::path& socket, pid_t caller);
    ~ClientPort();

    /// Names the socket of the port above in the environment, which the programs that this process starts
    /// inherit. A program with servers calls it first, before any thread starts: the C library may move the
    /// environment as it changes, under a thread that reads it.
    static void NameInTheEnvironment();

    /// Whether callers can reach it.
    bool IsOpen() const { return m_thread.joinable(); }

private:
    void Open(const std::filesystem::path& socket);
    void Serve();
    /// Reads one caller's request and answers it, on a thread of its own, so that a caller who says nothing
    /// keeps no one else waiting.
    void Answer(int caller);
    /// Whether the process at the other end of `caller` may call.
    bool MayCall(int caller) const;

    const Handler m_handler;
    const int m_socket;
    const pid_t m_caller = 0; ///< 0 for any process of ours
    std::thread m_thread;

    std::mutex m_handling; ///< the handler answers one request at a time, and lets it go while it waits for a file
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::set<int> m_callers; ///< those being answered
    bool m_closing = false;
};
