/*
 * Declares the source of default job settings, which a refresh simply loads again.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/VirtualPrinterManager.h>

/// Over the document "jobDefaults".
class SimulatedVirtualPrinters : public SimulatedManager<VirtualPrinterManager>
{
public:
    using SimulatedManager::SimulatedManager;

    std::optional<VirtualPrinterData> GetDefaultSettingsCopy() const override;
    void RefreshData() override { Load(); }

private:
    void Load() override;

    // Mutable for the const getter. It guards m_defaults.
    mutable std::mutex m_mutex;
    std::optional<VirtualPrinterData> m_defaults;
};
