#pragma once

#include <json/value.h>

#include <functional>
#include <thread>

/// Stands in for the network between the servers and the programs that this process starts: a socket in the
/// private temporary folder, which they find through the environment. A call is one JSON document each way.
class ClientPort
{
public:
    using Handler = std::function<Json::Value(const Json::Value& request)>;

    /// `handler` runs on the port's own thread. When no socket can be made, calls simply fail.
    explicit ClientPort(Handler handler);
    ~ClientPort();

    /// For such a program. Null when the servers cannot be reached.
    static Json::Value Call(const Json::Value& request);

private:
    void Serve() const;

    const Handler m_handler;
    const int m_socket;
    std::thread m_thread;
};
