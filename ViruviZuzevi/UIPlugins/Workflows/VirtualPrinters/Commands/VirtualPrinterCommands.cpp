#include "UIPlugins/Workflows/VirtualPrinters/Commands/VirtualPrinterCommands.h"

#include "UIPlugins/Workflows/VirtualPrinters/Commands/IpdsPage.h"
#include "UIPlugins/Workflows/VirtualPrinters/Commands/PrinterDialogFill.h"
#include "UIPlugins/Workflows/VirtualPrinters/Commands/VirtualPrinterRows.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/NameRules.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/IPDSTraceDlg.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "main/FeatureHost.h"
#include "util/DCData.h"
#include "util/Modal.h"
#include "util/Refusal.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/Logger.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/APF_JOB_Wrap.h>
#include <orvane/managers/JobPresetsManager.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/weakref.h>

namespace
{

wxString RefusedPublishing(bool publish, const wxString& name)
{
    return wxString::Format(publish ? _("The server did not publish the virtual printer %s.")
                                    : _("The server did not unpublish the virtual printer %s."),
                            name);
}

/// Destroys a dialog of a command at the end of its scope, whatever the result.
struct DialogEnd
{
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};
using CommandDialog = std::unique_ptr<VirtualPrinterDialog, DialogEnd>;

/// Keeps a button disabled for its scope, and enables it again as the scope ends, however it ends.
class DisabledWhileRunning
{
public:
    explicit DisabledWhileRunning(wxWindow* button) : m_button(button)
    {
        if (button)
            button->Disable();
    }
    ~DisabledWhileRunning()
    {
        if (m_button)
            m_button->Enable();
    }
    DisabledWhileRunning(const DisabledWhileRunning&) = delete;
    DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

private:
    wxWeakRef<wxWindow> m_button;
};

} // namespace

VirtualPrinterCommands::VirtualPrinterCommands(VirtualPrinterRows& rows) : m_rows(rows) {}

void VirtualPrinterCommands::BindCommands()
{
    const auto on = [this](int id, void (VirtualPrinterCommands::*handler)(wxCommandEvent&)) {
        m_rows.Window().Bind(wxEVT_MENU, handler, this, id);
    };
    on(VirtualPrinterId::New, &VirtualPrinterCommands::OnNewVirtualPrinter);
    on(VirtualPrinterId::NewIpds, &VirtualPrinterCommands::OnNewVirtualPrinter);
    on(VirtualPrinterId::Edit, &VirtualPrinterCommands::OnEditVirtualPrinter);
    on(VirtualPrinterId::Duplicate, &VirtualPrinterCommands::OnDuplicateVirtualPrinter);
    on(VirtualPrinterId::Delete, &VirtualPrinterCommands::OnDeleteVirtualPrinter);
    on(VirtualPrinterId::DeleteKey, &VirtualPrinterCommands::OnDeleteVirtualPrinter);
    on(VirtualPrinterId::Publish, &VirtualPrinterCommands::OnPublishVirtualPrinter);
    on(VirtualPrinterId::Unpublish, &VirtualPrinterCommands::OnUnPublishVirtualPrinter);
    on(VirtualPrinterId::SetIpdsDefault, &VirtualPrinterCommands::OnIpdsVpSetAsDefault);
    on(VirtualPrinterId::ManageTrace, &VirtualPrinterCommands::OnManageTrace);
    m_rows.Window().Bind(wxEVT_BUTTON, &VirtualPrinterCommands::OnDefineJobDefaults, this,
                         VirtualPrinterId::SetDefaults);
}

std::optional<VirtualPrinterCommands::Selected> VirtualPrinterCommands::OpenSelected()
{
    VirtualPrinterManager* manager = m_rows.Manager();
    const wxString name = m_rows.SelectedName();
    if (name.empty() || !manager)
        return std::nullopt;
    std::unique_lock lock(m_rows.CommandMutex());
    VirtualPrinterManager::Record record = manager->GetVirtualPrinter(name);
    if (!record)
        return std::nullopt;
    return Selected{*manager, name, std::move(record), std::move(lock)};
}

bool VirtualPrinterCommands::IsDefaultQueue(const VirtualPrinterData& printer) const
{
    return m_rows.Manager()->IsServerKeyEnabled("JOB_PRESET") && printer.IsLocked() &&
           printer.IsQueueEditable();
}

Saved VirtualPrinterCommands::DoUpdate(const VirtualPrinterData& printer, const VirtualPrinterData& read,
                                       const wxString& refusal)
{
    if (const long code = m_rows.Manager()->UpdateVirtualPrinter(printer, read); code != 0)
    {
        ORVANE_LOG(Error) << "VirtualPrinterManager->UpdateVirtualPrinter failed with error code - " << code;
        if (code == ChangedByAnotherOperator)
        {
            TellRefusal(wxString::Format(_("The virtual printer %s was changed by another operator after you "
                                           "opened it, in a setting that you changed too. Your changes were not "
                                           "saved: the page now shows the printer as the server holds it."),
                                         printer.GetName()));
            return Saved::Never;
        }
        TellRefusal(refusal);
        return Saved::Refused;
    }
    return Saved::Yes;
}

Saved VirtualPrinterCommands::DoAdd(const VirtualPrinterData& printer)
{
    if (const long code = m_rows.Manager()->AddVirtualPrinter(printer); code != 0)
    {
        ORVANE_LOG(Error) << "VirtualPrinterManager->AddVirtualPrinter failed with error code - " << code;
        TellRefusal(code == WorkflowError::BadName
                        ? wxString::Format(_("The server did not save the new virtual printer %s, as a name holds "
                                             "only letters, digits, \"_\" and \"-\", and at most %zu of them."),
                                           printer.GetName(), MaximumPrinterNameLength)
                        : wxString::Format(_("The server did not save the new virtual printer %s."),
                                           printer.GetName()));
        return Saved::Refused;
    }
    return Saved::Yes;
}

void VirtualPrinterCommands::TellRefusal(const wxString& text)
{
    ShowError(&m_rows.Window(), text, wxTheApp->GetAppDisplayName());
    // The page shows again what the server holds.
    if (!ServerHasGone())
        m_rows.RefreshAll();
}

void VirtualPrinterCommands::OnNewVirtualPrinter(wxCommandEvent& event)
{
    VirtualPrinterManager* manager = m_rows.Manager();
    if (!manager)
        return;
    const bool ipds = event.GetId() == VirtualPrinterId::NewIpds;
    bool preflight = false;
    Session* session = m_rows.PrinterSession();
    CommandDialog dialog;
    // The dialog is built from what the server holds, which it may refuse while another operator holds its file.
    if (!DoneUnlessRefused(&m_rows.Window(), _("The dialog for a new virtual printer could not be opened."),
                           wxTheApp->GetAppDisplayName(), [&] {
                               preflight = manager->IsServerHFVPPreflightEnable();
                               std::optional<VirtualPrinterData> defaults = manager->GetDefaultSettingsCopy();
                               if (!defaults)
                                   return;
                               defaults->RemoveDefaultQueueSettings();
                               dialog.reset(new VirtualPrinterDialog(
                                   &m_rows.Window(), VirtualPrinterId::Dialog,
                                   ipds ? _("New IPDS Virtual Printer") : _("New Virtual Printer"), manager,
                                   m_rows.JobPresets(), true, session, preflight, ipds));
                               JobSettingsExchange::Texts keys, values, locked, imposeKeys, imposeValues;
                               defaults->GetProperties(keys, values, false, false);
                               defaults->GetLockedAttrs(locked);
                               defaults->GetImposeData(imposeKeys, imposeValues);
                               dialog->SetJobProperties(keys, values, locked);
                               dialog->SetImposeProperties(imposeKeys, imposeValues);
                               dialog->SetFactory(defaults->IsFactoryDefault(keys));
                           }) ||
        !dialog)
        return;
    wxString added;
    const int result = RunModalSaving(*dialog, [&] {
        VirtualPrinterData printer = NewPrinterFrom(*dialog, session, ipds, preflight);
        printer.SetPublished(!ipds);
        AllowOverrideIfSet(printer, *dialog);
        added = printer.GetName();
        return DoAdd(printer);
    });
    if (result == wxID_OK && ipds)
        LaunchIPDSView(*manager, session, added, "new");
}

bool VirtualPrinterCommands::OpenSelectedUnlessRefused(
    const wxString& notDone, std::optional<Selected>& selected,
    const std::function<void(VirtualPrinterManager&, const VirtualPrinterData&)>& build)
{
    // The dialog is built from what the server holds, which it may refuse while another operator holds its file.
    return DoneUnlessRefused(&m_rows.Window(), notDone, wxTheApp->GetAppDisplayName(),
                             [&] {
                                 std::optional<Selected> opened = OpenSelected();
                                 if (!opened)
                                     return;
                                 selected.emplace(std::move(*opened));
                                 build(selected->manager, *selected->record);
                             }) &&
           selected;
}

void VirtualPrinterCommands::OnEditVirtualPrinter(wxCommandEvent&)
{
    std::optional<Selected> selected;
    Session* session = m_rows.PrinterSession();
    bool preflight = false;
    CommandDialog dialog;
    if (!OpenSelectedUnlessRefused(
            wxString::Format(_("The virtual printer %s could not be opened for editing."), m_rows.SelectedName()),
            selected, [&](VirtualPrinterManager& manager, const VirtualPrinterData& record) {
                const bool ipds = record.IsIPDSType();
                if (ipds && !manager.CanManageWorkflow() && manager.CanEditIPDSSettings())
                    return;
                preflight = manager.IsServerHFVPPreflightEnable() && !IsDefaultQueue(record);
                dialog.reset(new VirtualPrinterDialog(
                    &m_rows.Window(), VirtualPrinterId::Dialog,
                    ipds ? _("Edit IPDS Virtual Printer") : _("Edit Virtual Printer"), &manager, m_rows.JobPresets(),
                    true, session, preflight, ipds));
                dialog->SetOperationMode(OperationMode::Edit);
                FillDialogFrom(record, *dialog, manager, preflight);
            }))
        return;
    VirtualPrinterManager& manager = selected->manager;
    const wxString& name = selected->name;
    const VirtualPrinterData& record = *selected->record;
    const bool ipds = record.IsIPDSType();
    if (!dialog)
    {
        // An operator who may set only IPDS settings edits them in the server's own page.
        LaunchIPDSView(manager, session, name, "edit");
        return;
    }
    const int result = RunModalSaving(*dialog, [&] {
        // The list may have changed while the dialog was open, so the printer is looked up again.
        const VirtualPrinterManager::Record current = manager.GetVirtualPrinter(name);
        if (!current)
        {
            ORVANE_LOG(Warning) << "The virtual printer " << name << " went while it was edited";
            TellRefusal(wxString::Format(_("The virtual printer %s was deleted on the server while it was "
                                           "edited. The changes were not saved."),
                                         name));
            return Saved::Never;
        }
        VirtualPrinterData printer = *current;
        ApplyEditTo(printer, *dialog, session, ipds, preflight);
        AllowOverrideIfSet(printer, *dialog);
        return DoUpdate(printer, record,
                        wxString::Format(_("The server did not save the changes to the virtual printer %s."), name));
    });
    if (result == wxID_ABORT)
        return;
    if (result != wxID_OK)
    {
        if (preflight && dialog->GetPreflightStatus() == "true")
            m_rows.ShowPrinterSettings(record);
        return;
    }
    if (ipds)
        LaunchIPDSView(manager, session, name, "edit");
}

void VirtualPrinterCommands::OnDuplicateVirtualPrinter(wxCommandEvent&)
{
    std::optional<Selected> selected;
    Session* session = m_rows.PrinterSession();
    bool preflight = false;
    CommandDialog dialog;
    if (!OpenSelectedUnlessRefused(
            wxString::Format(_("The virtual printer %s could not be duplicated."), m_rows.SelectedName()), selected,
            [&](VirtualPrinterManager& manager, const VirtualPrinterData& source) {
                preflight = manager.IsServerHFVPPreflightEnable();
                const bool ipds = source.IsIPDSType();
                dialog.reset(new VirtualPrinterDialog(
                    &m_rows.Window(), VirtualPrinterId::Dialog,
                    ipds ? _("New IPDS Virtual Printer") : _("New Virtual Printer"), &manager, m_rows.JobPresets(),
                    true, session, preflight, ipds));
                dialog->SetOperationMode(OperationMode::Duplicate);
                FillDuplicateDialogFrom(source, *dialog, manager, preflight);
            }) ||
        !dialog)
        return;
    VirtualPrinterManager& manager = selected->manager;
    const bool ipds = selected->record->IsIPDSType();
    wxString added;
    const int result = RunModalSaving(*dialog, [&] {
        VirtualPrinterData printer = NewPrinterFrom(*dialog, session, ipds, preflight);
        // An unticked quick set or Routa is no setting of the copy, as Edit has it.
        ClearUntickedOptions(printer, *dialog, session);
        added = printer.GetName();
        return DoAdd(printer);
    });
    if (result == wxID_OK && ipds)
        LaunchIPDSView(manager, session, added, "dup");
}

void VirtualPrinterCommands::OnDeleteVirtualPrinter(wxCommandEvent&)
{
    const wxString name = m_rows.SelectedRowName();
    if (!m_rows.IsToolEnabled(vpDelete) || name.empty())
        return;
    const int answer =
        ShowMessage(&m_rows.Window(), wxString::Format(_("Do you want to delete the Virtual Printer %s ?"), name),
                    wxTheApp->GetAppDisplayName(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    if (answer == wxID_ABORT || !DCData::Instance().IsValidDataSource())
        return;
    if (answer != wxID_YES)
    {
        m_rows.FocusList();
        return;
    }
    if (VirtualPrinterManager* manager = m_rows.Manager())
    {
        if (const long code = manager->DeleteVirtualPrinter(name); code != 0)
        {
            ORVANE_LOG(Error) << "VirtualPrinterManager->DeleteVirtualPrinter failed with error code - "
                              << code;
            TellRefusal(wxString::Format(_("The server did not delete the virtual printer %s."), name));
        }
    }
    m_rows.UpdateButtons();
}

void VirtualPrinterCommands::OnPublishVirtualPrinter(wxCommandEvent&)
{
    Publish(true);
}

void VirtualPrinterCommands::OnUnPublishVirtualPrinter(wxCommandEvent&)
{
    Publish(false);
}

void VirtualPrinterCommands::Publish(bool publish)
{
    const std::optional<Selected> selected = OpenSelected();
    if (!selected)
        return;
    const VirtualPrinterData& record = *selected->record;
    if (IsDefaultQueue(record))
    {
        SetDefaultQueuePublished(publish, record);
        return;
    }
    if (record.GetPublished() == publish)
        return;
    VirtualPrinterData printer = record;
    printer.SetPublished(publish);
    (void)DoUpdate(printer, record, RefusedPublishing(publish, selected->name));
}

void VirtualPrinterCommands::SetDefaultQueuePublished(bool publish, const VirtualPrinterData& queue)
{
    VirtualPrinterManager* manager = m_rows.Manager();
    if (const long code = manager->SetDefaultQueuePublished(publish, queue); code != 0)
    {
        ORVANE_LOG(Error) << "VirtualPrinterManager->SetDefaultQueuePublished failed with error code - "
                          << code;
        TellRefusal(RefusedPublishing(publish, queue.GetName()));
        return;
    }
    m_rows.UpdateButtons();
    if (!Confirm(nullptr, _("The Halvo will need to restart to apply the changes. Restart now?"),
                 wxTheApp->GetAppDisplayName()))
        return;
    ZAZE_DataSource* source = manager->GetAPFDataSource();
    if (source && APF_JOB_Wrap(source->getSession()).restartServer(source) != 0)
    {
        ORVANE_LOG(Error) << "The server refused to restart";
        ShowError(&m_rows.Window(), _("The server did not restart. The change applies after its next restart."),
                  wxTheApp->GetAppDisplayName());
    }
}

void VirtualPrinterCommands::OnDefineJobDefaults(wxCommandEvent&)
{
    wxWindow* button = m_rows.DefaultsButton();
    if (button)
        Analytics::ButtonAction(button->GetName(), button->GetParent()->GetName(), {});
    const std::lock_guard lock(m_rows.CommandMutex());
    // Enabled again however the editor ends, also when the server refuses what it reads.
    const DisabledWhileRunning disabled(button);
    if (FeatureHost* host = FeatureHost::Of(&m_rows.Window()))
        (void)host->DefineJobDefaults(nullptr, 0, false);
}

void VirtualPrinterCommands::OnIpdsVpSetAsDefault(wxCommandEvent&)
{
    const std::optional<Selected> selected = OpenSelected();
    if (!selected)
        return;
    VirtualPrinterManager* manager = &selected->manager;
    const wxString& name = selected->name;
    if (!manager->GetIPDSHelper().SetDefaultIPDSVirtualPrinter(name))
    {
        ORVANE_LOG(Error) << "IPDSHelper->SetDefaultIPDSVirtualPrinter failed for " << name;
        ShowError(&m_rows.Window(),
                  wxString::Format(_("The server did not make %s the default IPDS virtual printer."), name),
                  wxTheApp->GetAppDisplayName());
        if (ServerHasGone())
            return;
        manager->RefreshData();
    }
    // What the server holds, whether it took the change or not.
    m_rows.SetDefaultIpdsName(manager->GetIPDSHelper().GetDefaultIPDSVirtualPrinter());
    m_rows.RefreshSettingsUI();
    m_rows.UpdateButtons();
}

void VirtualPrinterCommands::OnManageTrace(wxCommandEvent&)
{
    VirtualPrinterManager* manager = m_rows.Manager();
    if (!manager)
        return;
    std::vector<IPDSHelper::TraceInfo> traces;
    if (!DoneUnlessRefused(&m_rows.Window(), _("The IPDS trace logs could not be opened."),
                           wxTheApp->GetAppDisplayName(), [&] { manager->GetIPDSHelper().GetTraceList(traces); }))
        return;
    IPDSTraceDlg dialog(&m_rows.Window(), wxID_ANY, _("IPDS Trace Logs"), manager, traces);
    dialog.CentreOnScreen();
    RunModal(dialog);
}
