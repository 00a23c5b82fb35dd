#pragma once

#include <json/value.h>

#include <functional>
#include <thread>

/// Stands in for the network between the servers and the programs that this process starts: the servers' end
/// of the socket through which those programs call them (<orvane/framework/ServerPort.h>).
class ClientPort
{
public:
    using Handler = std::function<Json::Value(const Json::Value& request)>;

    /// `handler` runs on the port's own thread. When no socket can be made, calls simply fail.
    explicit ClientPort(Handler handler);
    ~ClientPort();

private:
    void Serve() const;

    const Handler m_handler;
    const int m_socket;
    std::thread m_thread;
};
