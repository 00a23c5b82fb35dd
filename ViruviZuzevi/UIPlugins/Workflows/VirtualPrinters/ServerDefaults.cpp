#include "UIPlugins/Workflows/VirtualPrinters/ServerDefaults.h"

#include "UIPlugins/Workflows/VirtualPrinters/Commands/PrinterDialogFill.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobSettingsExchange.h"
#include "util/JobPropertiesRequest.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/app.h>
#include <wx/window.h>

namespace
{

void ResetDefaultQueue(VirtualPrinterManager& manager)
{
    if (std::optional<VirtualPrinterData> queue = manager.GetDefaultVP(enumJobQueue::DefaultQueue))
    {
        ResetVPDataToDefaults(*queue);
        if (const long code = manager.UpdateVirtualPrinter(*queue); code != 0)
            ORVANE_LOG(Error) << "VirtualPrinterManager->UpdateVirtualPrinter failed with error code - " << code;
    }
}

} // namespace

bool DefineJobDefaults(wxWindow* sizeWindow, wxWindow*, VirtualPrinterManager* manager, JobPresetsManager*,
                       Session* session, long colorTab, bool)
{
    if (!manager)
        return false;
    std::optional<VirtualPrinterData> defaults = manager->GetDefaultSettingsCopy();
    if (!defaults)
        return false;

    JobSettingsExchange settings(manager, session);
    settings.mode = OperationMode::Edit;
    settings.serverDefaults = true;
    defaults->GetProperties(settings.keys, settings.values, false, false);
    defaults->GetLockedAttrs(settings.lockedKeys);
    defaults->GetImposeData(settings.imposeKeys, settings.imposeValues);
    if (sizeWindow)
        sizeWindow->SetSize(-1, -1, 1, 1);

    const int result = settings.Launch(colorTab, nullptr);
    if (result == wxID_OK)
    {
        const bool factory = settings.IsFactoryDefaultFromJp();
        if (!factory)
        {
            ResetDefaultQueue(*manager);
            ResetVPDataToDefaults(*defaults);
        }
        // The defaults keep their own queue type and comments.
        defaults->SetSettings(settings.keys, settings.values, settings.lockedKeys, factory);
        defaults->SetImposeData(settings.imposeKeys, settings.imposeValues);
        defaults->SetOutputProfiles(settings.outputProfileKeys, settings.outputProfileValues);
        defaults->SetFactoryColorKeysAndValues(settings.factoryColorKeys, settings.factoryColorValues);
        if (!settings.keys.empty() || defaults->GetPreflightStatus().IsSameAs("true", false))
            defaults->SetAllowOverrideProperties(true);
        if (!factory && manager->IsBelowTarvo45())
            defaults->PutDummyKeysIfPageSizeKeys();
        if (const long code = manager->UpdateServerDefaultSettings(*defaults); code != 0)
            ORVANE_LOG(Error) << "VirtualPrinterManager->UpdateServerDefaultSettings failed with error code - "
                              << code;
    }
    return result == wxID_OK || result == wxID_CANCEL;
}

bool LaunchJPServerDefaults(Session* session, const wxString& jobDataXml, long colorTab)
{
    ZAZE_DataSource* source = session ? session->GetApfDataSource() : nullptr;
    if (!source)
        return false;
    const JobPropertiesRequest request{.parent = wxTheApp->GetTopWindow(),
                                       .title = _("Default settings"),
                                       .uiType = JobPropertiesUI::ServerDefaults,
                                       .selectColorTab = colorTab != 0,
                                       .runningDialog = nullptr};
    wxString xml = jobDataXml;
    return OpenJobPropertiesUI(*source, request, xml) == wxID_OK;
}

bool LaunchServerDefaults(wxWindow*, Session* session, long colorTab)
{
    return LaunchJPServerDefaults(session, {}, colorTab);
}

bool LaunchServerDefaultsAndResetDefaultQueues(wxWindow*, Session* session, VirtualPrinterManager* manager)
{
    if (!manager)
        return false;
    std::optional<VirtualPrinterData> defaults = manager->GetDefaultSettingsCopy();
    if (!defaults)
        return false;
    VirtualPrinterData::Texts keys, values, locked, imposeKeys, imposeValues;
    defaults->GetProperties(keys, values, false, false);
    defaults->GetLockedAttrs(locked);
    defaults->GetImposeData(imposeKeys, imposeValues);
    JPXmlHelper helper;
    helper.SetKeyAndValues(keys, values, locked, {});
    helper.SetImposeKeyAndValues(imposeKeys, imposeValues);
    wxString xml;
    helper.GetXMLStream(xml);
    if (!LaunchJPServerDefaults(session, xml, 0))
        return false;

    ResetDefaultQueue(*manager);
    ResetVPDataToDefaults(*defaults);
    if (const long code = manager->UpdateServerDefaultSettings(*defaults); code != 0)
    {
        ORVANE_LOG(Critical) << "VirtualPrinterManager->UpdateServerDefaultSettings failed, errorcode: " << code;
        return false;
    }
    manager->ResetSetDefaultsQueueSettings();
    return true;
}
