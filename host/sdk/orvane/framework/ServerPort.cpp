/*
 * Carries one JSON request and one JSON answer over a Unix domain socket. Call() takes the path
 * from the environment and hands it to CallAt(), which connects, sends, receives and closes, so
 * that no connection outlives its call. A step that fails leaves the answer null.
 */
#include <orvane/framework/ServerPort.h>

#include <orvane/appdata/JsonUtil.h>
#include <orvane/framework/ServerWait.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>
#include <sys/un.h>
#include <unistd.h>

namespace ServerPort
{

int NewSocket()
{
    return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
}

bool Attach(int socket, const std::string& path, int (*attach)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // A path that fills the array would leave no room for the closing zero: with 108 bytes, 107
    // characters pass and 108 are refused.
    return path.copy(address.sun_path, sizeof address.sun_path) < sizeof address.sun_path &&
           attach(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool Send(int socket, const Json::Value& document)
{
    const std::string text = document.toStyledString();
    return TEMP_FAILURE_RETRY(send(socket, text.data(), text.size(), MSG_NOSIGNAL)) > 0;
}

Json::Value Receive(int socket)
{
    std::string text(LongestDocument, '\0');
    const ssize_t length = TEMP_FAILURE_RETRY(recv(socket, text.data(), text.size(), 0));
    // An error (-1) or a closed connection (0) becomes an empty text, not a huge size.
    text.resize(std::max<ssize_t>(length, 0));
    const auto document = JsonUtil::Parse(text);
    return document && document->isObject() ? *document : Json::Value();
}

Json::Value Call(const Json::Value& request)
{
    const char* path = std::getenv(Variable);
    return path ? CallAt(path, request) : Json::Value();
}

Json::Value CallWithWindowsAnswering(const Json::Value& request)
{
    std::atomic<bool> answered = false;
    Json::Value answer;
    std::thread call([&] {
        answer = Call(request);
        // Set only after the answer is stored, so that the wait cannot end before it is complete.
        answered = true;
    });
    ServerWait::WaitWithWindowsAnswering([&] { return answered.load(); }, ServerWait::Clock::time_point::max());
    call.join();
    return answer;
}

Json::Value CallAt(const std::string& path, const Json::Value& request)
{
    const int socket = NewSocket();
    Json::Value answer;
    if (Attach(socket, path, connect) && Send(socket, request))
        answer = Receive(socket);
    close(socket);
    return answer;
}

} // namespace ServerPort
