#include "server/Features.h"

std::unique_ptr<FeatureManagerAbstract> MakeManager(long id, [[maybe_unused]] HalvoServer& server)
{
    switch (id)
    {
    default:
        return nullptr;
    }
}

void ServeHostRequests([[maybe_unused]] ZAZE_Session& host)
{
}

void AddGeneratedSamples([[maybe_unused]] Store& store)
{
}

std::vector<SimulatorAction> SimulatorActions()
{
    std::vector<SimulatorAction> actions;
    return actions;
}
