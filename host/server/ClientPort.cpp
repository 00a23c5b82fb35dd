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
    unlink(path.c_str());
    if (Attach(m_socket, path, bind) && listen(m_socket, SOMAXCONN) == 0)
        m_thread = std::thread(&ClientPort::Serve, this);
}

ClientPort::~ClientPort()
{
    shutdown(m_socket, SHUT_RDWR); // ends the wait for a caller
    if (m_thread.joinable())
        m_thread.join();
    close(m_socket);
}

void ClientPort::Serve() const
{
    for (int caller; (caller = TEMP_FAILURE_RETRY(accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC))) >= 0;)
    {
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
        try
        {
            Send(caller, m_handler(Receive(caller)));
        }
        catch (const std::exception&)
        {
            // A malformed request or an unreadable store: the caller sees a refusal.
            Send(caller, {});
        }
        close(caller);
    }
}
