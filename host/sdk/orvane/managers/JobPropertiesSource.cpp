/*
 * Keeps one process-wide finder under a mutex; Of() runs it with the lock held, so a finder must
 * not call Of() or SetFinder().
 */
#include <orvane/managers/JobPropertiesSource.h>

#include <mutex>

namespace
{

std::mutex g_mutex;
JobPropertiesSource::Finder g_finder;

} // namespace

std::unique_ptr<JobPropertiesSource> JobPropertiesSource::Of(const ZAZE_DataSource* source)
{
    const std::lock_guard lock(g_mutex);
    return source && g_finder ? g_finder(*source) : nullptr;
}

void JobPropertiesSource::SetFinder(Finder finder)
{
    const std::lock_guard lock(g_mutex);
    g_finder = std::move(finder);
}
