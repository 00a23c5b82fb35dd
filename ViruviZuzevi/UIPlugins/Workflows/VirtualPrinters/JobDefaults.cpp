#include "UIPlugins/Workflows/VirtualPrinters/JobDefaults.h"

#include "UIPlugins/Workflows/VirtualPrinters/ServerDefaults.h"
#include "util/Modal.h"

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
    if (!printers)
        return nullptr;
    // A manager that holds no defaults may have had its reading refused, as while another operator held the
    // server's file: it reads again, rather than leave the defaults out of reach once the server answers.
    if (printers->GetState() == FeatureManagerAbstract::NotInitialized || !printers->GetDefaultSettingsCopy())
    {
        printers->PrepareInitialize();
        printers->Initialize(nullptr, nullptr);
    }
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
    if (const wxString damage = printers->GetDamage(); !printers->GetDefaultSettingsCopy() && !damage.empty())
    {
        ShowError(parent, _("The server's default job settings could not be read.") + ' ' + damage,
                  _("Default settings"));
        return true; // the operator has been told
    }

    const std::optional<bool> changed = EditJobDefaults(parent, *printers, m_session, selectColorTab);
    if (changed == true && refresh)
    {
        m_refresh = {}; // waits for the earlier refresh
        m_refresh = std::async(std::launch::async, &VirtualPrinterManager::RefreshData, printers);
    }
    return changed.has_value();
}
