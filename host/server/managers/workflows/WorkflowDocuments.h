#pragma once

// The documents of a server's virtual printers and what goes with them, and their JSON forms.

#include "server/HalvoServer.h"

#include <orvane/managers/VirtualPrinterData.h>
#include <orvane/managers/WorkflowErrors.h>

#include <optional>

namespace WorkflowDocument
{
constexpr auto Printers = "virtualPrinters";  ///< printers and default queues, in the server's order
constexpr auto Defaults = "jobDefaults";      ///< the default job settings
constexpr auto IpdsDefault = "ipds.default";  ///< the default IPDS printer
constexpr auto IpdsTrace = "ipds.trace";      ///< logging, trace and captures
constexpr auto Preflight = "preflight";       ///< presets, the default preset and the PDF profiles
constexpr auto Workflows = "workflows";       ///< quick sets, Prelyn rules and Routa workflows
constexpr auto JobPresets = "jobPresets";
} // namespace WorkflowDocument

/// The pairs of a document, with the passwords opened for the caller.
VirtualPrinterData::Settings SettingsOf(const Json::Value& pairs);
/// The pairs as a document keeps them, with the passwords sealed. Throws StoreError when a password cannot be
/// sealed, so that the change that stores it is refused.
Json::Value JsonOf(const VirtualPrinterData::Settings& settings);
/// Seals the passwords that a store of an older server, or a restored bundle, holds in clear in the documents
/// of the virtual printers, the job defaults and the job presets, and then leaves no copy of them in the file.
/// The server does so as it opens, and the virtual printers' manager again as it loads, after a restore.
void SealStoredSecrets(HalvoServer& server);
VirtualPrinterData::Texts TextListOf(const Json::Value& texts);
Json::Value JsonOf(const VirtualPrinterData::Texts& texts);

/// A printer as the document holds it. Its rules stay in the document.
VirtualPrinterData PrinterOf(const Json::Value& printer);
/// The printer's fields over `into`, which keeps what the record does not carry, such as the rules.
void StorePrinter(const VirtualPrinterData& printer, Json::Value& into);

VirtualPrinterData DefaultsOf(const Json::Value& document);
void StoreDefaults(const VirtualPrinterData& defaults, Json::Value& into);

/// The changes from `read`, a printer or the defaults as the operator was given them, to `edited`, made over
/// `stored`, as the server holds it now: its settings compared key by key, and the values beside them. Nothing
/// when another operator changed one of the same values to something else meanwhile.
std::optional<VirtualPrinterData> MergedEdit(const VirtualPrinterData& read, const VirtualPrinterData& edited,
                                             const VirtualPrinterData& stored);
