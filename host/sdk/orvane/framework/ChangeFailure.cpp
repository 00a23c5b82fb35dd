#include <orvane/framework/ChangeFailure.h>

#include <utility>

namespace
{
// Each change's own: a change on one thread neither clears nor replaces the reason of another's. A thread that
// makes a change for another hands its reason over with its answer.
thread_local ChangeFailure t_lastFailure = ChangeFailure::None;
} // namespace

void SetLastChangeFailure(ChangeFailure failure)
{
    t_lastFailure = failure;
}

ChangeFailure TakeLastChangeFailure()
{
    return std::exchange(t_lastFailure, ChangeFailure::None);
}
