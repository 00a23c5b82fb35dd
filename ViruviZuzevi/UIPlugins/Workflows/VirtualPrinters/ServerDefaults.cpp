/*
 * Lets the operator edit the server's default job settings and writes the outcome back, either
 * with the settings exchanged as keys and values or with the window given an XML document. Both
 * flows copy the defaults before the window opens, change that copy and hand it to the manager
 * together with an untouched one. The writes of a flow go through one ChangeSteps, the default
 * queue's reset ahead of the defaults themselves, and Calls turns a refused call's code into the
 * answer of its step. A refusal is shown after the steps, and the manager's data is then read
 * anew.
 */
#include "UIPlugins/Workflows/VirtualPrinters/ServerDefaults.h"

#include "UIPlugins/Workflows/VirtualPrinters/Commands/PrinterDialogFill.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobSettingsExchange.h"
#include "util/ChangeSteps.h"
#include "util/JobPropertiesRequest.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/app.h>
#include <wx/window.h>

namespace
{

/// The answers of a flow's calls: each refusal is logged, and one for another operator's change noted.
struct Calls
{
    // Code 0 is success. A refusal for another operator's change carries its own text; other codes
    // answer with a plain false.
    StepAnswer Took(long code, const char* call)
    {
        if (code != 0)
            ORVANE_LOG(Error) << "VirtualPrinterManager->" << call << " failed with error code - " << code;
        if (code != ChangedByAnotherOperator)
            return code == 0;
        changedElsewhere = true;
        return StepAnswer::RefusedBecause(reopens ? _("Another operator changed the same settings after you opened "
                                                      "them, so your changes were not saved. The settings open "
                                                      "again as the server now holds them.")
                                                  : _("Another operator changed the same settings after you opened "
                                                      "them, so your changes were not saved."));
    }

    /// Whether the flow shows the settings again after such a refusal.
    bool reopens = false;
    // Once set it stays set for the flow, so DefineJobDefaults can ask for it after the steps are
    // over.
    bool changedElsewhere = false;
};

/// Resets the server's default queue, when there is one, as the first change of `steps`.
void ResetDefaultQueue(VirtualPrinterManager& manager, ChangeSteps& steps, Calls& calls)
{
    if (std::optional<VirtualPrinterData> queue = manager.GetDefaultVP(enumJobQueue::DefaultQueue))
    {
        // Copied before the reset, because the manager is given both the new state and the one it
        // was made from.
        const VirtualPrinterData read = *queue;
        ResetVPDataToDefaults(*queue);
        // The step refers to `queue` and `read`, which end with this block, so it has to run
        // before Then() returns.
        steps.Then(wxString::Format(_("the reset of the default queue \"%s\""), queue->GetName()),
                   [&] { return calls.Took(manager.UpdateVirtualPrinter(*queue, read), "UpdateVirtualPrinter"); });
    }
}

// A function and not a constant, so that the text is translated when a flow needs it; both flows
// name the change alike.
wxString DefaultSettingsChange()
{
    return _("the server's default job settings");
}

/// Tells the operator of a refused change, and reads again what the server holds. False when the server went
/// while the message was open.
bool ReportRefusal(const ChangeSteps& steps, VirtualPrinterManager& manager)
{
    if (steps.AllMade())
        return true;
    if (!steps.ReportRefusal(nullptr, _("Default settings")))
        return false;
    // The copies held so far are out of date after a refusal; the next GetDefaultSettingsCopy() is
    // to start from fresh data.
    manager.RefreshData();
    return true;
}

} // namespace

// After a conflict with another operator the function calls itself, and the new pass takes a new
// copy to edit and to compare with. This ends when a save meets no such conflict, the window is
// left without OK, or the server goes.
bool DefineJobDefaults(wxWindow* sizeWindow, wxWindow* parent, VirtualPrinterManager* manager,
                       JobPresetsManager* presets, Session* session, long colorTab, bool useCopy)
{
    if (!manager)
        return false;
    std::optional<VirtualPrinterData> defaults = manager->GetDefaultSettingsCopy();
    if (!defaults)
        return false;
    // What the operator is shown: the save writes only what they change of it.
    const VirtualPrinterData read = *defaults;

    JobSettingsExchange settings(manager, session);
    settings.mode = OperationMode::Edit;
    settings.serverDefaults = true;
    defaults->GetProperties(settings.keys, settings.values, false, false);
    defaults->GetLockedAttrs(settings.lockedKeys);
    defaults->GetImposeData(settings.imposeKeys, settings.imposeValues);
    // The -1 values leave the window where it is; its width and height become one pixel.
    if (sizeWindow)
        sizeWindow->SetSize(-1, -1, 1, 1);

    const int result = settings.Launch(colorTab, nullptr);
    if (result == wxID_OK)
    {
        // With this flag set, neither the default queue nor the defaults are reset first, and
        // SetSettings() is told of it.
        const bool factory = settings.IsFactoryDefaultFromJp();
        ChangeSteps steps;
        Calls calls{.reopens = true};
        if (!factory)
        {
            ResetDefaultQueue(*manager, steps, calls);
            // The reset comes before the setters below, which put the window's values on top; the
            // other way round it would wipe them.
            ResetVPDataToDefaults(*defaults);
        }
        // The defaults keep their own queue type and comments.
        defaults->SetSettings(settings.keys, settings.values, settings.lockedKeys, factory);
        defaults->SetImposeData(settings.imposeKeys, settings.imposeValues);
        defaults->SetOutputProfiles(settings.outputProfileKeys, settings.outputProfileValues);
        defaults->SetFactoryColorKeysAndValues(settings.factoryColorKeys, settings.factoryColorValues);
        // The comparison ignores case, so "True" counts as well. The permission is switched on
        // here and otherwise left as it was.
        if (!settings.keys.empty() || defaults->GetPreflightStatus().IsSameAs("true", false))
            defaults->SetAllowOverrideProperties(true);
        if (!factory && manager->IsBelowTarvo45())
            defaults->PutDummyKeysIfPageSizeKeys();
        steps.Then(DefaultSettingsChange(), [&] {
            return calls.Took(manager->UpdateServerDefaultSettings(*defaults, read), "UpdateServerDefaultSettings");
        });
        // False here means that the server went while the message was open, so there is nothing
        // left to show again.
        if (!ReportRefusal(steps, *manager))
            return false;
        // The operator sees the server's settings, which they may change again or leave.
        if (calls.changedElsewhere)
            return DefineJobDefaults(sizeWindow, parent, manager, presets, session, colorTab, useCopy);
    }
    // The result tells how the window ended, not whether the settings were saved: after an
    // ordinary refusal, which the operator has seen, it is still true.
    return result == wxID_OK || result == wxID_CANCEL;
}

bool LaunchJPServerDefaults(Session* session, const wxString& jobDataXml, long colorTab)
{
    // Without a session there is no data source either, so one check covers both.
    ZAZE_DataSource* source = session ? session->GetApfDataSource() : nullptr;
    if (!source)
        return false;
    const JobPropertiesRequest request{.parent = wxTheApp->GetTopWindow(),
                                       .title = _("Default settings"),
                                       .uiType = JobPropertiesUI::ServerDefaults,
                                       .selectColorTab = colorTab != 0,
                                       .runningDialog = nullptr};
    // The window works on a copy, so the caller's document stays as it was.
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
    // Taken before the window opens, so that the write below is measured against what the operator
    // was first shown.
    const VirtualPrinterData read = *defaults;
    VirtualPrinterData::Texts keys, values, locked, imposeKeys, imposeValues;
    defaults->GetProperties(keys, values, false, false);
    defaults->GetLockedAttrs(locked);
    defaults->GetImposeData(imposeKeys, imposeValues);
    JPXmlHelper helper;
    helper.SetKeyAndValues(keys, values, locked, {});
    helper.SetImposeKeyAndValues(imposeKeys, imposeValues);
    wxString xml;
    helper.GetXMLStream(xml);
    // Cancel ends the flow here as well, before anything has been reset.
    if (!LaunchJPServerDefaults(session, xml, 0))
        return false;

    ChangeSteps steps;
    // `reopens` stays false, as this flow does not show the window again and its message must not
    // promise it.
    Calls calls;
    ResetDefaultQueue(*manager, steps, calls);
    ResetVPDataToDefaults(*defaults);
    steps
        .Then(DefaultSettingsChange(),
              [&] {
                  // A refusal is logged here as critical, and once more by Took(), which also
                  // makes the answer from it.
                  const long code = manager->UpdateServerDefaultSettings(*defaults, read);
                  if (code != 0)
                      ORVANE_LOG(Critical)
                          << "VirtualPrinterManager->UpdateServerDefaultSettings failed, errorcode: " << code;
                  return code == 0 ? StepAnswer(true) : calls.Took(code, "UpdateServerDefaultSettings");
              })
        .Then(_("the reset of the default queues' settings"), [&] {
            return calls.Took(manager->ResetSetDefaultsQueueSettings(), "ResetSetDefaultsQueueSettings");
        });
    (void)ReportRefusal(steps, *manager);
    // Unlike in DefineJobDefaults, a refused step makes the result false, whether or not the
    // server is still there.
    return steps.AllMade();
}
