/*
 * Keeps blobs in one map under a mutex, each stamped with the session number of its Put(), so that
 * Get() can refuse those of another session.
 */
#include "server/managers/profiles/PendingDataSets.h"

std::optional<std::string> PendingDataSets::Get(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_sets.find(key);
    // A blob of another session stays in the map until Put() replaces it or Drop() erases it.
    if (found == m_sets.end() || found->second.session != m_server.SessionNumber())
        return std::nullopt;
    return found->second.blob;
}

void PendingDataSets::Put(const std::string& key, std::string blob)
{
    const std::lock_guard lock(m_mutex);
    m_sets[key] = {m_server.SessionNumber(), std::move(blob)};
}

void PendingDataSets::Drop(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    m_sets.erase(key);
}
