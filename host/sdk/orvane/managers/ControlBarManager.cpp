#include <orvane/managers/ControlBarManager.h>

namespace
{

// Far from the statuses that name a bar file's content, and from the managers' refusals, which are negative.
constexpr long UnreadableBase = 1L << 20;
constexpr long FailureShift = 12;
constexpr long ErrorMask = (1L << FailureShift) - 1;
constexpr auto LastFailure = static_cast<long>(ReadFailure::Failed);

} // namespace

long UnreadableFileStatus(ReadFailure failure, int error)
{
    const long kind = failure == ReadFailure::None ? LastFailure : static_cast<long>(failure);
    return UnreadableBase + (kind << FailureShift) + (error & ErrorMask);
}

std::optional<FileRead> UnreadableFileOf(long status)
{
    const long kind = (status - UnreadableBase) >> FailureShift;
    if (status < UnreadableBase || kind < 1 || kind > LastFailure)
        return std::nullopt;
    FileRead read;
    read.failure = static_cast<ReadFailure>(kind);
    read.error = static_cast<int>((status - UnreadableBase) & ErrorMask);
    return read;
}
