#pragma once

// The places at which a feature plugs into the simulated server, with a line in each.

#include "server/HalvoServer.h"

/// Null when there is no manager of that id.
std::unique_ptr<FeatureManagerAbstract> MakeManager(long id, HalvoServer& server);
/// The id of the manager that also serves under `id`; `id` itself for most.
long ServingManagerId(long id);

/// Registers the requests that the host itself answers. HalvoServer::Of() finds a request's server.
void ServeHostRequests(ZAZE_Session& host);

/// Adds the samples that are computed, to a new store that already holds the sample documents.
void AddGeneratedSamples(Store& store);

/// Something that happens at the server or beside it, on offer in the shell's Simulator menu.
struct SimulatorAction
{
    wxString menu; ///< the sub-menu, such as "Another Client"
    wxString label;
    std::function<void(HalvoServer&)> run;
};
std::vector<SimulatorAction> SimulatorActions();
