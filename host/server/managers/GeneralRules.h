#pragma once

#include <json/value.h>

#include <optional>
#include <string>

// What the general managers and monitors take as the server's own documents; each answers why a document does
// not fit, or nothing.

/// "description": the server's version, memory, options, packages, attributes and support.
std::optional<std::string> ProblemWithDescription(const Json::Value& document);
/// "disk": kilobytes by name.
std::optional<std::string> ProblemWithDisk(const Json::Value& document);
/// "consumables": the toners and trays of each device.
std::optional<std::string> ProblemWithConsumables(const Json::Value& document);
/// "setup": whether it is complete, and the site.
std::optional<std::string> ProblemWithSetup(const Json::Value& document);
/// "summary": sections of nodes, each [name, value] or [name, [node, ...]].
std::optional<std::string> ProblemWithSummary(const Json::Value& document);
/// "updates": the updates and patches on offer, and those installed.
std::optional<std::string> ProblemWithUpdates(const Json::Value& document);
/// "jobLog": the entries, each a record of values and media ranges.
std::optional<std::string> ProblemWithJobLog(const Json::Value& document);
/// "spotPrinter" and "spotPrintJobs": the measuring pages' printer and its jobs.
std::optional<std::string> ProblemWithSpotPrinter(const Json::Value& document);
std::optional<std::string> ProblemWithSpotPrintJobs(const Json::Value& document);
/// "spotJobProperties": the spot-colour pages' own job settings by key.
std::optional<std::string> ProblemWithSpotJobProperties(const Json::Value& document);
