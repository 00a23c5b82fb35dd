#pragma once

// The way from the programs that the device center starts to the running servers: a socket in the host's
// private temporary folder, which they find through the environment. A program that runs while the device
// center does not starts the servers as a program of their own (halvo-servers) and calls them at its socket.
// A call is one JSON document each way, each sent and received in one piece. The servers' end is the host's
// own; a program holds only this one.

#include <json/value.h>

#include <string>

#include <sys/socket.h>

namespace ServerPort
{

/// The environment variable that names the socket.
constexpr auto Variable = "ORVANE_SERVER_PORT";
/// The largest document that either end takes.
constexpr size_t LongestDocument = 1 << 16;

/// Sends the request and waits for the answer. Null when the servers cannot be reached or refuse.
Json::Value Call(const Json::Value& request);
/// Call() from a thread of its own, for the interface thread: while the server waits for another operator's hold
/// on its file, the windows go on drawing under a busy cursor, and what the operator does meanwhile is dropped.
Json::Value CallWithWindowsAnswering(const Json::Value& request);
/// Call() to the servers at another socket than the environment's.
Json::Value CallAt(const std::string& socket, const Json::Value& request);

// For both ends

/// A socket that keeps the bounds of messages.
int NewSocket();
/// `attach` is bind() or connect(); false for a path too long for a socket's address.
bool Attach(int socket, const std::string& path, int (*attach)(int, const sockaddr*, socklen_t));
bool Send(int socket, const Json::Value& document);
/// Null for anything but an object.
Json::Value Receive(int socket);

} // namespace ServerPort
