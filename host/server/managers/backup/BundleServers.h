#pragma once

#include <orvane/backup/BackupService.h>

/// The servers of this process, as the backup bundle finds them by their addresses.
std::shared_ptr<const BackupServers> BundleServers();
