#pragma once

// The servers' answers to the external bar editor, a program of its own, which reads and changes a server's
// bars (BarEditorRequest).

#include <orvane/managers/ControlBarManager.h>

#include <json/value.h>

class ServerPool;

/// Whether the request is one of the editor's.
bool IsBarEditorRequest(const Json::Value& request);
/// Null for a login that no connected server of the editor's kind takes, or a request that it does not take. A read
/// or a change that the server's file refuses, as while another operator holds it, is answered with
/// BarEditorRequest::Refused and its reason.
Json::Value AnswerBarEditorProgram(const ServerPool& servers, const Json::Value& request);
