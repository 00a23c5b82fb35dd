#include "server/managers/profiles/SimulatedProfilesManager.h"

using Clock = std::chrono::steady_clock;

long SimulatedProfilesManager::ScanVevoVozoPage(const wxString& id)
{
    const bool started = m_server.Change(
        "ScanVevoVozoPage", [&](Store&) { return GetProfileFromID(enumProfileType::Output, id); });
    const std::chrono::milliseconds delay(m_server.Number(ProfileCapability::ScanDelay));

    const std::lock_guard lock(m_scanMutex);
    m_scan.reset();
    if (started && delay.count() >= 0)
        m_scan = {id, Clock::now() + delay};
    return Result(started);
}

long SimulatedProfilesManager::CheckScanStatus()
{
    // The points go in when the client learns of them, so a scan that it has given up on leaves nothing
    // behind.
    std::optional<Scan> scan;
    {
        const std::lock_guard lock(m_scanMutex);
        if (!m_scan || Clock::now() < m_scan->end || !m_server.IsConnected())
            return Failed;
        if (m_scan->finished)
            return 0;
        scan = m_scan;
    }

    // The data set is read without the scan's lock, since the read may wait for another process's hold on the
    // server's file while the page starts another scan.
    const DataSet set = ReadDataSet(scan->profileId);
    if (set)
        AddGreyBalance(*set.Get());
    auto blob = BlobOf(set.Get());
    const std::lock_guard lock(m_scanMutex);
    // A scan started meanwhile is another one, which this reading does not finish.
    if (!m_scan || m_scan->profileId != scan->profileId || m_scan->end != scan->end)
        return Failed;
    if (m_scan->finished)
        return 0;
    if (blob)
        m_pending.Put(ProfileDataSetKey(m_scan->profileId), std::move(*blob));
    m_scan->finished = blob.has_value();
    return Result(m_scan->finished);
}

int SimulatedProfilesManager::GetScanTimeOut() const
{
    return m_server.Number(ProfileCapability::ScanTimeOut);
}
