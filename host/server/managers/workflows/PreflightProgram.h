#pragma once

// What the preflight application asks of the server it was handed: the presets its rules come from.

#include <json/value.h>

class ServerPool;

bool IsPreflightRequest(const Json::Value& request);
/// The server's presets and its default, {"default": name, "presets": [{"name", "rules": [[rule, value]...]}]};
/// null when the login is refused or the server is not connected.
Json::Value AnswerPreflightProgram(const ServerPool& servers, const Json::Value& request);
