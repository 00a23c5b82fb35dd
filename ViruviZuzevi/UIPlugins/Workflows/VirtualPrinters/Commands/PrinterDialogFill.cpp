#include "UIPlugins/Workflows/VirtualPrinters/Commands/PrinterDialogFill.h"

#include "UIPlugins/Workflows/VirtualPrinters/Dialog/NameRules.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/OptionRows.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"

#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

namespace
{

using Texts = VirtualPrinterData::Texts;

bool HasRouta(const Session* session)
{
    return session && session->GetServerFeatureList() &&
           session->GetServerFeatureList()->IsRoutaSupportedAndInstalled();
}

bool HasPdfPreflight(const Session* session)
{
    return session && session->GetApfDataSource() &&
           session->GetApfDataSource()->HasCapability(Capability::PdfPreflight);
}

void GiveSettings(const VirtualPrinterData& record, VirtualPrinterDialog& dialog)
{
    Texts keys, values, locked, imposeKeys, imposeValues;
    record.GetProperties(keys, values, false, false);
    record.GetLockedAttrs(locked);
    record.GetImposeData(imposeKeys, imposeValues);
    dialog.SetJobProperties(keys, values, locked);
    dialog.SetImposeProperties(imposeKeys, imposeValues);
}

void TakeSettings(VirtualPrinterData& record, const VirtualPrinterDialog& dialog, bool isNew)
{
    record.SetSettings(dialog.GetJobPropertiesKeyList(), dialog.GetJobPropertiesValueList(),
                       dialog.GetJobPropertiesLockedKeyList(), isNew);
    record.SetImposeData(dialog.GetImposePropertiesKeyList(), dialog.GetImposePropertiesValueList());
    record.SetQueueType(dialog.GetQueueType());
    record.SetComments(dialog.GetDescription());
}

} // namespace

void ResetVPDataToDefaults(VirtualPrinterData& record)
{
    Texts keys, values, locked, imposeKeys, imposeValues;
    record.GetProperties(keys, values, false, false);
    record.GetLockedAttrs(locked);
    record.GetImposeData(imposeKeys, imposeValues);
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
    {
        if (!VirtualPrinterData::IsFixedKeys(keys[i]))
            values[i] = VirtualPrinterData::ResetMarker;
    }
    for (size_t i = 0; i < imposeKeys.size() && i < imposeValues.size(); ++i)
    {
        if (!VirtualPrinterData::IsFixedKeys(imposeKeys[i]))
            imposeValues[i] = VirtualPrinterData::ResetMarker;
    }
    record.SetSettings(keys, values, locked, false);
    record.SetImposeData(imposeKeys, imposeValues);
    record.SetAllowOverrideProperties(true);
}

void SetPreflightData(VirtualPrinterData& record, VirtualPrinterDialog& dialog, bool toDialog,
                      const VirtualPrinterManager& manager, const Session* session)
{
    if (toDialog)
    {
        dialog.SetPreflightStatus(record.GetPreflightStatus());
        dialog.SetPreflightActionOnError(record.GetPreflightActionOnError());
        dialog.SetPdfPreflightProfile(manager.GetPdfPreflightProfileDisplayName(record.GetValue("ZqPDFPreflightProfile")));
        return;
    }
    const wxString status = dialog.GetPreflightStatus();
    record.SetPreflightStatus(status);
    record.SetPreflightRuleFile(dialog.GetPreflightRuleFile());
    record.SetPreflightActionOnError(dialog.GetPreflightActionOnError());
    if (!HasPdfPreflight(session))
        return;
    const wxString profile = manager.GetPdfPreflightProfileName(dialog.GetPdfPreflightProfile());
    record.SetValue("ZqPDFPreflightProfile", status.IsSameAs("true", false) ? profile : wxString());
    record.SetValue("PDFVelsor", status);
}

void SetRoutaData(VirtualPrinterData& record, const VirtualPrinterDialog& dialog, bool clearWhenUnset,
                  const Session* session)
{
    if (!HasRouta(session))
        return;
    bool enabled = false;
    wxString id, name;
    dialog.GetRoutaInfo(enabled, id, name);
    if (enabled && !id.empty() && !name.empty())
        record.SetRoutaInfo(true, id, name);
    else if (clearWhenUnset)
        record.SetRoutaInfo(false, {}, {});
}

void UpdateJobPresetName(VirtualPrinterData& record, VirtualPrinterDialog& dialog, bool toDialog,
                         const VirtualPrinterManager& manager)
{
    if (!manager.IsServerKeyEnabled("JOB_PRESET"))
        return;
    if (toDialog)
        dialog.SetJobPresetName(record.GetPresetNameForVP());
    else
        record.SetPresetNameForVP(dialog.GetJobPresetName());
}

void FillDialogFrom(const VirtualPrinterData& record, VirtualPrinterDialog& dialog,
                    const VirtualPrinterManager& manager, bool preflight)
{
    VirtualPrinterData copy = record;
    dialog.SetPrinterName(record.GetName());
    dialog.SetQueueType(record.GetVPQueueType());
    dialog.SetDescription(record.GetComments());
    dialog.SetQuickSet(record.GetNorvoTemplate());
    if (preflight)
        SetPreflightData(copy, dialog, true, manager, nullptr);
    dialog.InitializeSettings(record);
    UpdateJobPresetName(copy, dialog, true, manager);
    GiveSettings(record, dialog);
}

void FillDuplicateDialogFrom(const VirtualPrinterData& source, VirtualPrinterDialog& dialog,
                             const VirtualPrinterManager& manager, bool preflight)
{
    VirtualPrinterData copy = source;
    dialog.SetPrinterName(GetUniqueVirtualPrinterName(
        source.GetName(), [&](const wxString& name) { return manager.IsVPNameDuplicate(name); }));
    dialog.SetDescription(source.GetComments());
    dialog.SetQuickSet(source.GetNorvoTemplate());
    dialog.SetPrnDupFrom(source.GetName());
    if (preflight)
        SetPreflightData(copy, dialog, true, manager, nullptr);
    dialog.InitializeSettings(source);
    UpdateJobPresetName(copy, dialog, true, manager);
    dialog.SetQueueType(source.GetVPQueueType());
    GiveSettings(source, dialog);
}

VirtualPrinterData NewPrinterFrom(VirtualPrinterDialog& dialog, const Session* session, bool ipds, bool preflight)
{
    VirtualPrinterData printer(dialog.GetPrinterName(), nullptr, enumJobQueue::VirtualPrinter, false);
    TakeSettings(printer, dialog, true);
    auto* manager = session ? session->Get<VirtualPrinterManager>() : nullptr;
    if (ipds)
        printer.SetIPDSType();
    else
    {
        if (!dialog.GetQuickSet().empty())
            printer.SetNorvoTemplate(dialog.GetQuickSet());
        if (preflight && manager)
            SetPreflightData(printer, dialog, false, *manager, session);
        SetRoutaData(printer, dialog, false, session);
        dialog.FillSettings(printer);
    }
    if (manager)
        UpdateJobPresetName(printer, dialog, false, *manager);
    return printer;
}

void ApplyEditTo(VirtualPrinterData& printer, VirtualPrinterDialog& dialog, const Session* session, bool ipds,
                 bool preflight)
{
    ResetVPDataToDefaults(printer);
    TakeSettings(printer, dialog, false);
    auto* manager = session ? session->Get<VirtualPrinterManager>() : nullptr;
    if (!ipds)
    {
        printer.SetNorvoTemplate(dialog.GetQuickSet());
        if (preflight && manager)
            SetPreflightData(printer, dialog, false, *manager, session);
        dialog.FillSettings(printer);
        SetRoutaData(printer, dialog, true, session);
    }
    if (manager)
        UpdateJobPresetName(printer, dialog, false, *manager);
}

void AllowOverrideIfSet(VirtualPrinterData& printer, const VirtualPrinterDialog& dialog)
{
    if (!dialog.GetJobPropertiesKeyList().empty() || printer.GetPreflightStatus().IsSameAs("true", false))
        printer.SetAllowOverrideProperties(true);
}

void ClearUntickedOptions(VirtualPrinterData& printer, const VirtualPrinterDialog& dialog, const Session* session)
{
    if (printer.IsIPDSType())
        return;
    if (OptionRows::QuickSetsOffered(session, false) && dialog.GetQuickSet().empty())
        printer.SetNorvoTemplate({});
    SetRoutaData(printer, dialog, true, session);
}
