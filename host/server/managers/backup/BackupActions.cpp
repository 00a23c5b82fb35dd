/*
 * Adds simulator menu actions that flip backup switches, each held as a capability of the server.
 * The actions keep no state: Toggle() builds functions that read the server's present value when
 * they run.
 */
#include "server/managers/backup/BackupActions.h"

#include "server/HalvoServer.h"
#include "server/managers/backup/BackupRun.h"

namespace
{

constexpr long SlowDelayMs = 200;

/// Turns a switch of the server on, or off again.
std::function<void(HalvoServer&)> Toggle(const char* name, Json::Value on)
{
    // Null means off, so the delay goes from null to 200 and back to null. The name is captured as
    // a pointer and must outlive the action.
    return [=](HalvoServer& server) {
        server.SetCapability(name, server.Capability(name).isNull() ? on : Json::Value());
    };
}

} // namespace

void AddBackupActions(std::vector<SimulatorAction>& actions)
{
    actions.insert(actions.end(),
                   {{"Backups", "Slow Backups On or Off", Toggle(BackupSwitch::Delay, Json::Int64{SlowDelayMs})},
                    {"Backups", "Full Disk On or Off", Toggle(BackupSwitch::DiskFull, true)},
                    {"Backups", "Missing Backup Data On or Off", Toggle(BackupSwitch::DataMissing, true)},
                    {"Backups", "Incompatible Backups On or Off", Toggle(BackupSwitch::Incompatible, true)},
                    {"Backups", "Failing Fonts On or Off", Toggle(BackupSwitch::FailingCategory, 512)}});
}
