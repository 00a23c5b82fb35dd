#pragma once

class DialogSlot;
class FeatureHost;

/// Runs the backup and restore wizard over the host's server, in `slot`, so that a lost server ends it.
/// `mode` and `item` as BackupRestoreWizard::StartWizard() takes them. True when it ran, or runs already;
/// false when it could not start, or the server went meanwhile.
bool RunBackupWizard(FeatureHost& host, DialogSlot& slot, int mode, int item);
