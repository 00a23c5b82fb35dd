/*
 * Hands out a printer record's settings as key and value lists through one shared helper, and
 * drops its queue settings.
 */
#include <orvane/managers/VirtualPrinterManager.h>

namespace
{

// Both lists are emptied first, so a caller can reuse them. Index i of one list belongs to index i
// of the other.
void Unzip(const VirtualPrinterData::Settings& settings, VirtualPrinterData::Texts& keys,
           VirtualPrinterData::Texts& values)
{
    keys.clear();
    values.clear();
    for (const auto& [key, value] : settings)
    {
        keys.push_back(key);
        values.push_back(value);
    }
}

} // namespace

VirtualPrinterData::VirtualPrinterData(Settings properties, Texts lockedKeys, Settings imposition)
    : m_properties(std::move(properties)), m_lockedKeys(std::move(lockedKeys)),
      m_imposition(std::move(imposition))
{
}

void VirtualPrinterData::GetProperties(Texts& keys, Texts& values) const
{
    Unzip(m_properties, keys, values);
}

void VirtualPrinterData::GetImposeData(Texts& keys, Texts& values) const
{
    Unzip(m_imposition, keys, values);
}

void VirtualPrinterData::RemoveDefaultQueueSettings()
{
    // The prefix includes the dot, so a key "queue.x" goes while "queues" stays.
    std::erase_if(m_properties, [](const auto& setting) { return setting.first.StartsWith("queue."); });
}
