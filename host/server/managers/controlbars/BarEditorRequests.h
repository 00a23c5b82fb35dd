#pragma once

// The requests by which the external bar editor, a program of its own, reads and changes a server's bars.
// Each carries the server's "Address", a "User" and a "Password".

#include <json/value.h>

class ServerPool;

namespace BarEditorAction
{
constexpr auto Read = "ReadControlBars";  ///< with "Bar": the names, that bar, the server's job items
constexpr auto Save = "SaveControlBar";   ///< with "Bar" (a bar) and perhaps "Original", the bar it copies
} // namespace BarEditorAction

/// Whether the request is one of the editor's.
bool IsBarEditorRequest(const Json::Value& request);
/// Null for a refusal: a login that no connected server of the editor's kind takes, or a refused change.
Json::Value AnswerBarEditorProgram(const ServerPool& servers, const Json::Value& request);
