#include "server/ClientPort.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/framework/ServerWait.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ServerPort;

namespace
{

/// How long the port waits for a caller that says nothing.
constexpr timeval Patience{.tv_sec = 30, .tv_usec = 0};
/// How many callers are answered at once; one more is refused at once rather than kept waiting.
constexpr size_t MostCallers = 32;

/// Whether nothing but a socket is in the way at `path`: a socket left by an earlier port is removed.
bool MayBind(const std::filesystem::path& path)
{
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISSOCK(status.st_mode) && unlink(path.c_str()) == 0;
}

std::filesystem::path OwnSocket()
{
    return PrivateTemporaryDir() / "port";
}

} // namespace

void ClientPort::NameInTheEnvironment()
{
    setenv(Variable, OwnSocket().c_str(), 1);
}

ClientPort::ClientPort(Handler handler) : m_handler(std::move(handler)), m_socket(NewSocket())
{
    Open(OwnSocket());
}

ClientPort::ClientPort(Handler handler, const std::filesystem::path& socket, pid_t caller)
    : m_handler(std::move(handler)), m_socket(NewSocket()), m_caller(caller)
{
    Open(socket);
}

ClientPort::~ClientPort()
{
    shutdown(m_socket, SHUT_RDWR); // ends the wait for a caller
    if (m_thread.joinable())
        m_thread.join();
    close(m_socket);
    std::unique_lock lock(m_mutex);
    m_closing = true;
    for (const int caller : m_callers)
        shutdown(caller, SHUT_RDWR); // ends the wait for their requests
    m_ended.wait(lock, [this] { return m_callers.empty(); });
}

void ClientPort::Open(const std::filesystem::path& socket)
{
    if (MayBind(socket) && Attach(m_socket, socket, bind) && listen(m_socket, SOMAXCONN) == 0)
        m_thread = std::thread(&ClientPort::Serve, this);
}

bool ClientPort::MayCall(int caller) const
{
    if (m_caller == 0)
        return true;
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid == m_caller;
}

void ClientPort::Serve()
{
    for (int caller; (caller = TEMP_FAILURE_RETRY(accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC))) >= 0;)
    {
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
        {
            const std::lock_guard lock(m_mutex);
            if (m_callers.size() < MostCallers && m_callers.insert(caller).second)
            {
                try
                {
                    std::thread(&ClientPort::Answer, this, caller).detach();
                    continue;
                }
                catch (const std::system_error&)
                {
                    m_callers.erase(caller);
                }
            }
        }
        Send(caller, {}); // too many at once: refused rather than kept waiting
        close(caller);
    }
}

void ClientPort::Answer(int caller)
{
    try
    {
        const Json::Value request = MayCall(caller) ? Receive(caller) : Json::Value();
        Json::Value answer;
        if (request.isObject())
        {
            std::unique_lock handling(m_handling);
            // While the handler waits for another process's hold on a server's file, the other programs'
            // requests are answered meanwhile: the handler has the port again only for each try.
            ServerWait::SetWayOfThisThread(
                [&handling](const std::function<bool()>& attempt, ServerWait::Clock::time_point until) {
                    if (!handling.owns_lock())
                        return ServerWait::WaitStill(attempt, until);
                    handling.unlock();
                    const bool done = ServerWait::WaitStill(
                        [&] {
                            handling.lock();
                            if (attempt())
                                return true;
                            handling.unlock();
                            return false;
                        },
                        until);
                    if (!handling.owns_lock())
                        handling.lock();
                    return done;
                });
            const struct WayEnds
            {
                ~WayEnds() { ServerWait::SetWayOfThisThread({}); }
            } wayEnds;
            answer = m_handler(request);
        }
        Send(caller, answer);
    }
    catch (const std::exception&)
    {
        // A malformed request or an unreadable store: the caller sees a refusal.
        Send(caller, {});
    }
    // The port's end waits for this, so nothing of the port is touched once the lock is given back.
    const std::lock_guard lock(m_mutex);
    m_callers.erase(caller);
    close(caller);
    m_ended.notify_all();
}
