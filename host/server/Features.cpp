#include "server/Features.h"

#include "server/GeneralState.h"
#include "server/Monitors.h"
#include "server/managers/SimulatedGeneralInfo.h"
#include "server/managers/SimulatedSetupSummary.h"
#include "server/managers/SimulatedUpdates.h"

std::unique_ptr<FeatureManagerAbstract> MakeManager(long id, HalvoServer& server)
{
    switch (id)
    {
    case ManagerId::GeneralInfo:
        return std::make_unique<SimulatedGeneralInfo>(server);
    case ManagerId::SetupSummary:
        return std::make_unique<SimulatedSetupSummary>(server);
    case ManagerId::Updates:
        return std::make_unique<SimulatedUpdates>(server);
    default:
        return nullptr;
    }
}

void ServeHostRequests(ZAZE_Session& host)
{
    host.Serve("SrvInfo_Monitor_GetInitialState", ReportInitialState);
}

void AddGeneratedSamples(Store& store)
{
    AddPackageExpiries(store);
}

std::vector<SimulatorAction> SimulatorActions()
{
    std::vector<SimulatorAction> actions;
    AddGeneralActions(actions);
    return actions;
}
