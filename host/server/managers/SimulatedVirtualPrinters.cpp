/*
 * Reads the default job settings of virtual printers from their stored document, and gives copies
 * of them under the same mutex that guards a reload.
 */
#include "server/managers/SimulatedVirtualPrinters.h"

namespace
{

VirtualPrinterData::Settings SettingsOf(const Json::Value& pairs)
{
    VirtualPrinterData::Settings settings;
    for (const Json::Value& pair : pairs)
        settings.emplace_back(TextOf(pair[0]), TextOf(pair[1]));
    return settings;
}

std::optional<VirtualPrinterData> DefaultsOf(const Json::Value& document)
{
    // A document that is no object means no defaults at all, which differs from an object with
    // empty lists.
    if (!document.isObject())
        return std::nullopt;
    VirtualPrinterData::Texts lockedKeys;
    for (const Json::Value& key : document["locked"])
        lockedKeys.push_back(TextOf(key));
    return VirtualPrinterData(SettingsOf(document["properties"]), lockedKeys,
                              SettingsOf(document["imposition"]));
}

} // namespace

std::optional<VirtualPrinterData> SimulatedVirtualPrinters::GetDefaultSettingsCopy() const
{
    const std::lock_guard lock(m_mutex);
    // The copy is made while the lock is held, so a reload cannot change it halfway.
    return m_defaults;
}

void SimulatedVirtualPrinters::Load()
{
    const std::lock_guard lock(m_mutex);
    m_defaults = DefaultsOf(m_server.Data().Get("jobDefaults"));
}
