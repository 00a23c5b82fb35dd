/*
 * Ties the simulated features to the server and its host: it makes the manager for an id,
 * registers the functions that answer the host's requests, fills a store with samples and gathers
 * the simulator's actions. It keeps no state of its own, and each function hands the work on to
 * the feature's own code. A new feature is therefore joined in at up to four places here,
 * depending on whether it has a manager, host requests, samples or actions. An id should pass
 * through ServingManagerId() before it reaches MakeManager(), which does not know the ids that
 * share a manager.
 */
#include "server/Features.h"

#include "server/GeneralState.h"
#include "server/Monitors.h"
#include "server/PublicInfo.h"
#include "server/managers/SimulatedBackupHandler.h"
#include "server/managers/SimulatedCalibrator.h"
#include "server/managers/SimulatedGeneralInfo.h"
#include "server/managers/SimulatedRecordList.h"
#include "server/managers/SimulatedSetupSummary.h"
#include "server/managers/SimulatedTools.h"
#include "server/managers/SimulatedUpdates.h"
#include "server/managers/backup/BackupActions.h"
#include "server/managers/colorsetup/ColorSetupActions.h"
#include "server/managers/colorsetup/SimulatedColorPresets.h"
#include "server/managers/colorsetup/SimulatedHalftone.h"
#include "server/managers/colorsetup/SimulatedProgressives.h"
#include "server/managers/colorsetup/SimulatedTrapping.h"
#include "server/managers/controlbars/SampleControlBars.h"
#include "server/managers/controlbars/SimulatedControlBars.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "server/managers/joblog/SampleJobLog.h"
#include "server/managers/joblog/SimulatedJobLog.h"
#include "server/managers/pigmo/SimulatedPigmo.h"
#include "server/managers/profiles/ProfileActions.h"
#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/profiles/samples/SampleProfiles.h"
#include "server/managers/sizes/SimulatedPaperCatalog.h"
#include "server/managers/sizes/SimulatedSizeCatalog.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "server/managers/users/SimulatedUsers.h"
#include "server/managers/workflows/SimulatedJobPresets.h"
#include "server/managers/workflows/SimulatedBranding.h"
#include "server/managers/workflows/SimulatedVirtualPrinters.h"

// Makes a new manager at each call and hands its ownership to the caller; nothing is cached, so
// two calls with one id give two separate objects. The caller holds it through
// FeatureManagerAbstract, from which a class added here must therefore derive.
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
    case ManagerId::Tools:
        return std::make_unique<SimulatedTools>(server);
    case ManagerId::Calibrator:
        return std::make_unique<SimulatedCalibrator>(server);
    case ManagerId::ColorManagement:
        return std::make_unique<SimulatedColorPresets>(server);
    case ManagerId::Progressives:
        return std::make_unique<SimulatedProgressives>(server);
    case ManagerId::Trapping:
        return std::make_unique<SimulatedTrapping>(server);
    case ManagerId::Halftone:
        return std::make_unique<SimulatedHalftone>(server);
    case ManagerId::VirtualPrinters:
        return std::make_unique<SimulatedVirtualPrinters>(server);
    case ManagerId::ControlBar:
        return std::make_unique<SimulatedControlBars>(server);
    case ManagerId::Fonts:
        return std::make_unique<SimulatedFonts>(server);
    case ManagerId::JobLog:
        return std::make_unique<SimulatedJobLog>(server);
    case ManagerId::JobPresets:
        return std::make_unique<SimulatedJobPresets>(server);
    case ManagerId::ServerPresets:
        return std::make_unique<SimulatedServerPresets>(server);
    case ManagerId::SizeCatalog:
        return std::make_unique<SimulatedSizeCatalog>(server);
    case ManagerId::Branding:
        return std::make_unique<SimulatedBranding>(server);
    case ManagerId::Profiles:
        return std::make_unique<SimulatedProfilesManager>(server);
    case ManagerId::SpotColors:
        // One class serves two ids, and the flag alone tells them apart: false here, true for
        // SpecialityColors. Swapping the two would still compile.
        return std::make_unique<SimulatedSpotColors>(server, false);
    case ManagerId::SpecialityColors:
        return std::make_unique<SimulatedSpotColors>(server, true);
    case ManagerId::Pigmo:
        return std::make_unique<SimulatedPigmo>(server);
    case ManagerId::PaperCatalog:
        return std::make_unique<SimulatedPaperCatalog>(server);
    case ManagerId::VdpResources:
        // These two ids also share a class. The text is what tells one list from the other, so
        // each needs its own.
        return std::make_unique<SimulatedRecordList>(server, "vdpResources");
    case ManagerId::ImageEnhance:
        return std::make_unique<SimulatedRecordList>(server, "imageEnhance");
    // This id and the next come from the manager classes themselves rather than from ManagerId.
    // The compiler rejects two cases of equal value, so a clash with an id above shows at build
    // time.
    case UsersManager::Id:
        return std::make_unique<SimulatedUsers>(server);
    case BackupnRestoreHandler::Id:
        return std::make_unique<SimulatedBackupHandler>(server);
    default:
        // An unknown id is no error here: the caller gets null and has to test for it before using
        // the manager.
        return nullptr;
    }
}

// Maps an id to the one whose manager does its work. UsersManager::ComparisonId becomes
// UsersManager::Id, for which MakeManager() gives a SimulatedUsers; an id such as ManagerId::Fonts
// comes back as it is.
long ServingManagerId(long id)
{
    return id == UsersManager::ComparisonId ? UsersManager::Id : id;
}

void ServeHostRequests(ZAZE_Session& host)
{
    // The texts are the keys under which the functions are registered. The compiler cannot check
    // them, so a misspelt one shows only when the request is made.
    host.Serve("SrvInfo_Monitor_GetInitialState", ReportInitialState);
    host.Serve("JOB_GetInfo", ReportPublicInfo);
    host.Serve("JOB_RestartServer", RestartServer);
    host.Serve("FEAT_IsZentrac", ReportIsZentrac);
}

void AddGeneratedSamples(Store& store)
{
    // All of these work on the same store, one after the other, so each finds it as the earlier
    // ones left it. If one throws, those after it do not run.
    AddPackageExpiries(store);
    AddSampleProfiles(store);
    AddSampleControlBars(store);
    AddSampleSpotColors(store);
    AddSamplePrintingGroups(store);
    AddSampleJobLog(store);
}

std::vector<SimulatorAction> SimulatorActions()
{
    // One list is passed by reference through all the calls and built afresh each time, so the
    // caller may change what it gets without affecting a later call.
    std::vector<SimulatorAction> actions;
    AddGeneralActions(actions);
    AddColorSetupActions(actions);
    AddProfileActions(actions);
    AddPigmoActions(actions);
    AddJobLogActions(actions);
    AddBackupActions(actions);
    return actions;
}
