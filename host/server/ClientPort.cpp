#include "server/ClientPort.h"

#include "server/Store.h"

#include <orvane/framework/Files.h>

#include <cerrno>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

constexpr auto PortVariable = "ORVANE_SERVER_PORT";
constexpr size_t LongestDocument = 1 << 16;
/// How long the port waits for a caller that says nothing.
constexpr timeval Patience{.tv_sec = 30, .tv_usec = 0};

/// It keeps the bounds of messages, so a document is sent and received in one piece.
int NewSocket()
{
    return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
}

/// `attach` is bind() or connect().
bool Attach(int socket, const std::string& path, int (*attach)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    return path.copy(address.sun_path, sizeof address.sun_path) < sizeof address.sun_path &&
           attach(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool Send(int socket, const Json::Value& document)
{
    const std::string text = document.toStyledString();
    return TEMP_FAILURE_RETRY(send(socket, text.data(), text.size(), MSG_NOSIGNAL)) > 0;
}

/// Null for anything but an object.
Json::Value Receive(int socket)
{
    std::string text(LongestDocument, '\0');
    const ssize_t length = TEMP_FAILURE_RETRY(recv(socket, text.data(), text.size(), 0));
    text.resize(std::max<ssize_t>(length, 0));
    const auto document = ParseJson(text);
    return document && document->isObject() ? *document : Json::Value();
}

} // namespace

ClientPort::ClientPort(Handler handler) : m_handler(std::move(handler)), m_socket(NewSocket())
{
    const std::string path = PrivateTemporaryDir() / "port";
    setenv(PortVariable, path.c_str(), 1);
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

Json::Value ClientPort::Call(const Json::Value& request)
{
    const char* path = std::getenv(PortVariable);
    const int socket = NewSocket();
    Json::Value answer;
    if (path && Attach(socket, path, connect) && Send(socket, request))
        answer = Receive(socket);
    close(socket);
    return answer;
}
