#pragma once

// Files from outside, such as imports and drops, are read on a worker: a slow disk leaves the window drawing
// itself, and what the operator does meanwhile cannot start a second work flow over the first.

#include <orvane/framework/Files.h>

#include <functional>

/// Runs `work` on a worker and waits for it without sleeping. Meanwhile the windows draw themselves and the
/// operator's input is held back; an exception of `work` reaches the caller.
void RunOffTheInterfaceThread(const std::function<void()>& work);

/// The bytes of a file from outside, or why there are none, in words for the operator.
struct OutsideFile
{
    std::optional<std::string> bytes;
    wxString error;
};

/// Reads a regular file of at most `limit` bytes on a worker. Anything else, a named pipe or a device among
/// them, is refused at once. The reason is put in words here, on the interface thread, as translations are
/// for that thread alone; work that runs on a worker as a whole reads with ReadRegularFile() and has
/// DescribeReadFailure() tell why once it is back.
OutsideFile ReadOutsideFile(const wxString& path, std::uintmax_t limit);
