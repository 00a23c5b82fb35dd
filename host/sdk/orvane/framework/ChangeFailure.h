#pragma once

/// Why the server could not make a change, where the reason is one that the operator can do something about.
/// A manager answers a refused change with a code alone; the server leaves its reason here, for the client that
/// tells the operator.
enum class ChangeFailure
{
    None,
    Busy,     ///< another operator held the server's file for longer than a change waits
    DiskFull, ///< the server's disk had no room for the change
    ReadOnly  ///< the server's file could not be written
};

/// For the server: the reason of the change that it has just refused, or None as it starts a change.
void SetLastChangeFailure(ChangeFailure failure);
/// For the client: the reason of the last refused change, which is then forgotten.
ChangeFailure TakeLastChangeFailure();
