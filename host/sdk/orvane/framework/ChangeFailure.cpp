#include <orvane/framework/ChangeFailure.h>

#include <atomic>

namespace
{
// A change can be made on any thread, and its refusal is told on the interface thread.
std::atomic<ChangeFailure> g_lastFailure = ChangeFailure::None;
} // namespace

void SetLastChangeFailure(ChangeFailure failure)
{
    g_lastFailure = failure;
}

ChangeFailure TakeLastChangeFailure()
{
    return g_lastFailure.exchange(ChangeFailure::None);
}
