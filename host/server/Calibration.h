#pragma once

// What a server keeps of its calibrations, and the requests by which calibrators read and change it.

#include "server/HalvoServer.h"

#include <orvane/managers/CalibratorManager.h>

#include <wx/datetime.h>

class ServerPool;

/// It holds the measuring "Methods", the "Preferences" ("Method", "ValidDays") and, by calibration set, the
/// "Records" ("Time", "Method", "Job", "User").
constexpr auto CalibrationDocument = "calibration";

/// Whether the request is one of a calibrator's.
bool IsCalibratorRequest(const Json::Value& request);
/// The document as it is after the request, with the names of the "Sets" added. Null for a refusal.
Json::Value AnswerCalibrator(HalvoServer& server, const Json::Value& request);
/// The same for a program, whose requests also carry the server's "Address", a "User" and a "Password". A refusal
/// whose reason the operator can act on is answered with that reason alone, as "Refused".
Json::Value AnswerCalibratorProgram(const ServerPool& servers, const Json::Value& request);

/// Invalid when no set has been calibrated.
wxDateTime LastCalibration(const HalvoServer& server);
