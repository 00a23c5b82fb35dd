// The commands that the host's menus and the pages start by name.

#include "main/ViruviZuzeviView.h"

#include "controls/TimerMessageBox.h"
#include "main/HalvoGroupDialog.h"
#include "main/HostRequests.h"
#include "main/TabPolicy.h"
#include "util/Modal.h"

#include <orvane/appdata/Logger.h>
#include <orvane/managers/GeneralInfoManager.h>
#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>

// One row of the table that FindPrintCommand searches and Print carries out. A new page to print
// needs a new row and no new branch in FeatureCommand.
struct ViruviZuzeviView::PrintCommand
{
    const char* name;
    // Kept as the untranslated text, since the table is a compile-time constant and the language
    // is known at run time. Print looks up the translation when it shows the text.
    const char* confirmation;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes in as arguments. False means that the server did not take the job.
    bool (*print)(ToolsnUtilitiesManager& tools, int device);
    // True has Print ask for the device through GetDeviceIndex first; otherwise `print` receives
    // NoDeviceChoice.
    bool asksForDevice = false;
};

// Tries the print table first, then the commands that have a result of their own, and last those
// that have none.
bool ViruviZuzeviView::FeatureCommand(const wxString& command)
{
    if (const PrintCommand* print = FindPrintCommand(command))
        return Print(*print);
    if (command == "Calibrate")
    {
        // The result is held back so that the host hears of the closed feature whether or not the
        // calibrator started.
        const bool started = RunCalibrator(CalibratorTask::Calibrate);
        SendFeatureClosedEvent();
        return started;
    }
    if (command == "CalibratorManagement")
        return RunCalibrator(CalibratorTask::Management);
    if (command == "CalibratorPreferences")
        return RunCalibrator(CalibratorTask::Preferences);
    if (command == "AlignTray")
        return AlignTray();
    if (command == "JobLog")
        return ShowJobLog();
    if (command == "CheckOnLeave")
        return OnLeaving();

    // The commands of this chain report no result. They share the final return with names that
    // match nothing, so both end in true.
    if (command == "Configure")
        LaunchConfigure();
    else if (command == "RunDiagnostic")
        RunDiagnostic();
    else if (command == "PaperCatalog")
        ShowPaperCatalog();
    else if (command == "UpdateToolbar")
        NotifyFeatureFlagsToMainFrame();
    else if (command == "HalvoSystemRestore")
        LaunchDvt();
    return true;
}

// Unlike FeatureCommand, this gives false for a name it does not know: the comparison fails and
// the calibrator is not started.
bool ViruviZuzeviView::CustomFeatureCommand(const wxString& command, const wxString& jobId)
{
    return command == "CalibrateJob" && RunCalibrator(CalibratorTask::Calibrate, jobId);
}

const ViruviZuzeviView::PrintCommand* ViruviZuzeviView::FindPrintCommand(const wxString& name)
{
    using Tools = ToolsnUtilitiesManager;
    constexpr int OneCopy = 1;
    // Static, because FindPrintCommand returns a pointer into this table and callers use it after
    // the function has ended.
    static constexpr PrintCommand Commands[] = {
        {"PrintPS", wxTRANSLATE("PS Test page was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPSTestPage(); }},
        {"PrintPCL", wxTRANSLATE("PCL Test page was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPCLTestPage(); }},
        {"PrintPSFonts", wxTRANSLATE("PS Fonts List was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPSFontList(); }},
        {"PrintPCLFonts", wxTRANSLATE("PCL Fonts List was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPCLFontList(); }},
        {"PrintColorCharts", wxTRANSLATE("Color Charts was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintColorCharts(); }},
        {"PrintControlPanelMaps", wxTRANSLATE("Control Panel Maps was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPanelMaps(); }},
        {"PrintServerConfig", wxTRANSLATE("Server Configuration was sent to the printer"),
         [](Tools& tools, int device) { return tools.PrintConfigPage(device); }, true},
        {"PrintJobLog", wxTRANSLATE("Job Log was sent to the printer."),
         [](Tools& tools, int device) { return tools.PrintPages(ServerPage::JobLog, OneCopy, device); },
         true},
        {"PrintEmailLog", wxTRANSLATE("E-mail Log was sent to the printer"),
         [](Tools& tools, int device) { return tools.PrintPages(ServerPage::EmailLog, OneCopy, device); }},
        {"PrintFTPLog", wxTRANSLATE("FTP Log was sent to the printer"),
         [](Tools& tools, int device) { return tools.PrintPages(ServerPage::FtpLog, OneCopy, device); }},
    };
    // The names are compared exactly, including case, so "printps" does not find "PrintPS".
    const auto* found =
        std::ranges::find_if(Commands, [&](const auto& command) { return name == command.name; });
    return found == std::end(Commands) ? nullptr : found;
}

// False is kept for a page the server refused. A session without the tools manager and a cancelled
// choice of device both count as done and give true.
bool ViruviZuzeviView::Print(const PrintCommand& command)
{
    auto* tools = m_session->Get<ToolsnUtilitiesManager>();
    if (!tools)
        return true;
    const int device = command.asksForDevice ? GetDeviceIndex(GetDataSource()) : NoDeviceChoice;
    // Cancelling is the operator's decision and not an error, so nothing is sent, logged or
    // confirmed.
    if (device == DeviceChoiceCancelled)
        return true;

    if (!command.print(*tools, device))
    {
        ORVANE_LOG(Error) << "The server did not accept " << command.name;
        return false;
    }
    // Reached after the server took the job, and returns without waiting for the box, which is
    // shown from a queued event.
    ShowPrintPageMsgBox(wxGetTranslation(command.confirmation));
    return true;
}

// Asks the operator just when the source has print route 0 and a device group with entries. With
// route 1 and three devices, for example, it gives NoDeviceChoice and no dialog appears.
int ViruviZuzeviView::GetDeviceIndex(ZAZE_DataSource* source)
{
    if (!source || source->getPrintRoute() != 0 || source->getDeviceGroup().empty())
        return NoDeviceChoice;

    HalvoGroupDialog dialog(this, DialogId::Level1, _("Printer Setup"));
    dialog.SetDevices(source->getDeviceGroup());
    // Any way of closing the dialog other than OK becomes DeviceChoiceCancelled, which callers
    // must tell apart from NoDeviceChoice: the first stops the print, the second lets it go on.
    return RunModal(dialog) == wxID_OK ? dialog.GetDeviceIndex() : DeviceChoiceCancelled;
}

// Queues the message instead of showing it, so the caller goes on at once and
// OnShowPrintPageMsgBox builds the box later from the event's text and number.
void ViruviZuzeviView::ShowPrintPageMsgBox(const wxString& text, int milliseconds, wxWindow* parent)
{
    // Held as a weak reference, which turns null if that window is destroyed before the event is
    // handled.
    m_printingMessageParent = parent;
    auto* event = new wxCommandEvent(wxEVT_SHOW_PRINTING_MESSAGEBOX, FrameEventId);
    event->SetString(text);
    event->SetInt(milliseconds);
    // The queue takes over the event, so it must not be touched or deleted after this.
    wxQueueEvent(GetEventHandler(), event);
}

void ViruviZuzeviView::OnShowPrintPageMsgBox(wxCommandEvent& event)
{
    // A new message replaces the one still on screen, so boxes do not pile up. The weak reference
    // is null if the earlier box has already gone.
    if (m_printingMessageBox)
        m_printingMessageBox->Destroy();

    // Covers both a caller that named no parent and a parent that was destroyed in the meantime.
    wxWindow* parent = m_printingMessageParent ? m_printingMessageParent.get() : this;
    auto* box = new TimerMessageBox(parent, wxID_ANY, _("Print"), wxDefaultPosition, wxDefaultSize,
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    m_printingMessageBox = box;
    box->Start(event.GetString(), event.GetInt());
}

void ViruviZuzeviView::RunDiagnostic()
{
    auto* general = m_session->Get<GeneralInfoManager>();
    if (!general)
        return;

    // The lambda limits the life of the busy cursor to the test itself, so the normal cursor is
    // back before the message box opens.
    const bool passed = [general] {
        const wxBusyCursor busy;
        return general->RunDiagnostic();
    }();
    if (passed)
        ShowInfo(this, _("Video Diagnosis Passed."), _("Run Diagnostic"));
    else
        ShowWarning(this, _("Video Diagnosis Failed."), _("Run Diagnostic"));
}

// The dialog is not built here: a request creates it and hands it back, and RunFeatureDialog then
// runs it.
void ViruviZuzeviView::ShowPaperCatalog()
{
    if (m_paperCatalogDialog.IsRunning())
        return;
    const enumViewState state =
        TabPolicy(*m_session, m_featureList).CheckUserLevelPolicy(SubTab::PaperCatalog);
    // A hidden catalogue ends here, before a request is made; other states travel with the
    // request.
    if (state == ViewState::Hide)
        return;

    ZAZE_ReqObj request = NewRequest(*GetDataSource());
    request.SetInputParam("State", state);
    request.SetInputParam("Session", m_session);
    // The explicit type stores the pointer as wxWindow* and not as a pointer to this class, which
    // is what deduction would give.
    request.SetInputParam<wxWindow*>("Parent", this);
    if (request.SendRequest("PAPERCATALOGDLG_Create", SiblingRequestVersion) != 0)
        return;
    if (auto* dialog = request.Output<wxDialog*>("Dlg"))
        RunFeatureDialog(m_paperCatalogDialog, dialog);
}

// The order matters: the slot must hold the dialog while it runs, since the IsRunning guard asks
// the slot, and the host is told once the dialog has been discarded.
void ViruviZuzeviView::RunFeatureDialog(DialogSlot& slot, wxDialog* dialog)
{
    slot.Keep(dialog);
    slot.Run();
    slot.Discard();
    SendFeatureClosedEvent();
}
