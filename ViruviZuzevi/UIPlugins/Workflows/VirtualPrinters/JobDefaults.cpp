#include "UIPlugins/Workflows/VirtualPrinters/JobDefaults.h"

#include "UIPlugins/Workflows/VirtualPrinters/ServerDefaults.h"

#include <orvane/framework/Session.h>
#include <orvane/managers/JobPresetsManager.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <optional>

namespace
{

/// Whether the editor ended with OK or Cancel, after which the defaults are read again; nothing when it
/// could not be opened.
std::optional<bool> EditJobDefaults(wxWindow* parent, VirtualPrinterManager& printers, Session& session,
                                    long selectColorTab)
{
    if (!DefineJobDefaults(parent, nullptr, &printers, session.Get<JobPresetsManager>(), &session, selectColorTab,
                           true))
        return std::nullopt;
    return true;
}

} // namespace

void JobDefaults::WaitForRefresh()
{
    if (m_refresh.valid())
        m_refresh.wait();
}

VirtualPrinterManager* JobDefaults::InitializedPrinterManager() const
{
    auto* printers = m_session.Get<VirtualPrinterManager>();
    if (printers && printers->GetState() == FeatureManagerAbstract::NotInitialized)
        printers->Initialize(nullptr, nullptr);
    return printers;
}

void JobDefaults::Get(const JobDefaultLists& lists) const
{
    const VirtualPrinterManager* printers = InitializedPrinterManager();
    std::optional<VirtualPrinterData> defaults = printers ? printers->GetDefaultSettingsCopy() : std::nullopt;
    if (!defaults)
        return;

    defaults->RemoveDefaultQueueSettings();
    defaults->GetProperties(lists.keys, lists.values);
    defaults->GetLockedAttrs(lists.lockedKeys);
    defaults->GetImposeData(lists.impositionKeys, lists.impositionValues);
}

bool JobDefaults::Define(wxWindow* parent, long selectColorTab, bool refresh)
{
    VirtualPrinterManager* printers = InitializedPrinterManager();
    if (!printers)
        return true;

    const std::optional<bool> changed = EditJobDefaults(parent, *printers, m_session, selectColorTab);
    if (changed == true && refresh)
    {
        m_refresh = {}; // waits for the earlier refresh
        m_refresh = std::async(std::launch::async, &VirtualPrinterManager::RefreshData, printers);
    }
    return changed.has_value();
}
