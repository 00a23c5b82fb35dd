#pragma once

/// The entry `name` of the host's library `file`, in the library folder. The library is mapped when one of its
/// entries is first asked for, not at the start, so that what only it needs is not loaded by every start.
/// Null, with the linker's reason in the log, when it cannot be had. For any thread.
void* FindLateEntry(const char* file, const char* name);
