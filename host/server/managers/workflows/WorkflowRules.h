#pragma once

#include <json/value.h>

#include <optional>
#include <string>

// What the workflow managers take as their documents; each answers why a document does not fit, or nothing.

class Store;

/// The capability that bounds how many printers of the operator's a server keeps; 0 or none for no bound.
constexpr auto PrinterLimitCapability = "VirtualPrinterMaximumNumberOfPrinters";

/// Whether a virtual printer of the operator's may have this name (UTF-8): 1 to 64 English letters, digits,
/// "_" and "-", as the printer dialog lets it be typed, and none of the server's own queues' names.
bool IsPrinterName(const std::string& name);
/// "virtualPrinters": the printers and the server's own queues, each name once, as the printer dialog names,
/// with descriptions as long as it lets them be.
std::optional<std::string> ProblemWithPrinters(const Json::Value& document);
/// ProblemWithPrinters(), and then no more printers of the operator's than the server of `store` keeps.
std::optional<std::string> ProblemWithPrintersOn(const Store& store, const Json::Value& document);
/// "jobDefaults": the settings of every new job.
std::optional<std::string> ProblemWithJobDefaults(const Json::Value& document);
/// Whether a job preset may have this name (UTF-8): some text that is not all blanks, as the preset editor
/// takes it.
bool IsPresetName(const std::string& name);
/// "jobPresets": a list of presets, each named as the preset editor names them, each name once.
std::optional<std::string> ProblemWithJobPresets(const Json::Value& document);
/// "preflight": the presets, the default and the PDF profiles.
std::optional<std::string> ProblemWithPreflight(const Json::Value& document);
/// "workflows": quick sets, Prelyn rules and Routa workflows.
std::optional<std::string> ProblemWithWorkflows(const Json::Value& document);
/// "ipds.default".
std::optional<std::string> ProblemWithIpdsDefault(const Json::Value& document);
/// "ipds.trace": its switches, captures and samples.
std::optional<std::string> ProblemWithIpdsTrace(const Json::Value& document);
/// "job-properties": the job settings that the server offers.
std::optional<std::string> ProblemWithJobProperties(const Json::Value& document);
