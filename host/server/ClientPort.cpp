#include "server/ClientPort.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/ServerPort.h>

#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

using namespace ServerPort;

namespace
{

/// How long the port waits for a caller that says nothing.
constexpr timeval Patience{.tv_sec = 30, .tv_usec = 0};

} // namespace

ClientPort::ClientPort(Handler handler) : m_handler(std::move(handler)), m_socket(NewSocket())
{
    const std::string path = PrivateTemporaryDir() / "port";
    setenv(Variable, path.c_str(), 1);
    Open(path);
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
}

void ClientPort::Open(const std::filesystem::path& socket)
{
    unlink(socket.c_str());
    if (Attach(m_socket, socket, bind) && listen(m_socket, SOMAXCONN) == 0)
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

void ClientPort::Serve() const
{
    for (int caller; (caller = TEMP_FAILURE_RETRY(accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC))) >= 0;)
    {
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
        try
        {
            const Json::Value request = MayCall(caller) ? Receive(caller) : Json::Value();
            Send(caller, request.isObject() ? m_handler(request) : Json::Value());
        }
        catch (const std::exception&)
        {
            // A malformed request or an unreadable store: the caller sees a refusal.
            Send(caller, {});
        }
        close(caller);
    }
}
