#pragma once

#include "server/Features.h"
#include "server/SimulatedManager.h"

#include <orvane/managers/PigmoManager.h>

class ServerPool;

/// The document of the spot-colour tool: the switches "UpdateRequired" (false when missing) and
/// "InternetConnected" (true when missing), and what the tool has recorded: "Launches" and "LastLaunch"
/// ("Time", "User").
constexpr auto PigmoDocument = "pigmo";

class SimulatedPigmo : public SimulatedManager<PigmoManager>
{
public:
    explicit SimulatedPigmo(HalvoServer& server) : SimulatedManager(server)
    {
        RefillPageOnOthersChanges(PigmoDocument, ManagerId::Pigmo);
    }

    bool IsHalvoAPIUpdateRequired() const override;
    bool IsInternetConnected() const override;
    long LaunchPigmo() override;
};

/// Whether a program's request is one of the tool's.
bool IsPigmoRequest(const Json::Value& request);
/// A request of the tool, which carries the server's "Address", a "User" and a "Password". Null for a
/// refusal; otherwise the document as it is afterwards.
Json::Value AnswerPigmoProgram(const ServerPool& servers, const Json::Value& request);

/// The Simulator menu's switches of the tool's state.
void AddPigmoActions(std::vector<SimulatorAction>& actions);

/// The updater's work on a server's file: the API is new, so the tool needs no update any more. The servers
/// do it when the updater asks them (halvo-servers). False when it cannot be written.
bool MarkHalvoAPIUpdated(Store& store);
