// Whatever the server refuses, in whichever command: the operator is told which change was not made, and the
// page shows what the server holds.

#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/IPDSTraceDlg.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsSettingBarPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/ServerDefaults.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/DCToolButton.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/dataview.h>
#include <wx/menu.h>

using testing::HasSubstr;

namespace
{

// The order has to match FlowNames, which NameOf indexes by the numeric value: Edit is 2 and gives
// the third name. A new flow needs an entry in both places, a case in Run and a value in the
// suite's list.
enum class Flow
{
    New,
    NewIpds,
    Edit,
    Duplicate,
    Delete,
    Publish,
    Unpublish,
    Defaults,
    DefaultsAndQueues,
    IpdsDefault,
    Logging,
    RestartService,
    Trace,
    SamplePrint,
    TracePrint,
    TraceDelete
};

constexpr const char* FlowNames[] = {
    "New",        "NewIpds",           "Edit",        "Duplicate", "Delete",         "Publish", "Unpublish",
    "Defaults",   "DefaultsAndQueues", "IpdsDefault", "Logging",   "RestartService", "Trace",   "SamplePrint",
    "TracePrint", "TraceDelete"};

using Case = std::tuple<Flow, test::Refusal>;

// The list's pictures of a published, an unpublished, an IPDS and the default IPDS printer.
constexpr int PublishedImage = 0;
constexpr int UnpublishedImage = 2;
constexpr int IpdsImage = 4;
constexpr int IpdsDefaultImage = 5;

constexpr auto Added = "Proof2";
constexpr auto AddedIpds = "IPDS-New";
// The name the dialog itself proposes when Proof is duplicated. No flow types it; the dialog
// handler compares it, and SetTheScene removes the copy that a successful run leaves behind.
constexpr auto Copy = "Proof1";
constexpr auto Edited = "Checked twice";

// One instance plays one flow under one kind of refusal. The fault table is given four steps:
// SetTheScene restores the start, Run makes the change as the operator would, Answer deals with
// dialogs, and Check compares the page with the server. The members carry what one step learns to
// the next.
class VirtualPrinterFaults : public test::AppTest, public testing::WithParamInterface<Case>
{
protected:
    bool Is(std::initializer_list<Flow> flows) const { return std::ranges::count(flows, m_flow) > 0; }
    // Decides which sample server is connected, which printer is kept as the victim, and whether
    // the IPDS parts of the scene and of the check apply.
    bool OnIpdsServer() const
    {
        return Is({Flow::NewIpds, Flow::IpdsDefault, Flow::Logging, Flow::RestartService, Flow::Trace,
                   Flow::SamplePrint, Flow::TracePrint, Flow::TraceDelete});
    }

    // Refreshes on each call, so that comparisons use what the server holds now and not what was
    // read before the flow ran.
    VirtualPrinterManager& Printers()
    {
        auto& manager = Server().Get<VirtualPrinterManager>();
        manager.RefreshData();
        return manager;
    }

    /// Each row as the page shows it: the picture and the name.
    std::vector<std::pair<int, wxString>> Shown() const
    {
        std::vector<std::pair<int, wxString>> rows;
        const wxVListBoxExtended& list = *m_page->List();
        for (size_t row = 0; row < list.GetItemCount(); ++row)
        {
            const wxVListBoxExtendedItem* item = list.GetItem(row);
            rows.emplace_back(item->GetCells().front().image, item->GetColumnValue(1));
        }
        return rows;
    }

    /// The rows the server's printers ought to give.
    std::vector<std::pair<int, wxString>> Held()
    {
        // Rebuilds the expected rows from the server's list in its own order, since Shown is
        // compared element by element. IPDS printers appear even when locked, while other locked
        // printers are left out. The default IPDS printer has a picture of its own.
        VirtualPrinterManager& printers = Printers();
        const wxString ipdsDefault = printers.GetIPDSHelper().GetDefaultIPDSVirtualPrinter();
        std::vector<std::pair<int, wxString>> rows;
        for (const VirtualPrinterManager::Record& printer : printers.GetVirtualPrinterList())
        {
            if (printer->IsIPDSType())
                rows.emplace_back(printer->GetName() == ipdsDefault ? IpdsDefaultImage : IpdsImage,
                                  printer->GetName());
            else if (!printer->IsLocked())
                rows.emplace_back(printer->GetPublished() ? PublishedImage : UnpublishedImage,
                                  printer->GetName());
        }
        return rows;
    }

    void Select(const wxString& name)
    {
        WaitForIdle();
        wxVListBoxExtended& list = *m_page->List();
        for (size_t row = 0; row < list.GetItemCount(); ++row)
        {
            if (list.GetItem(row)->GetColumnValue(1) != name)
                continue;
            // Setting the selection from code sends no event, so the one a click would cause is
            // sent by hand; without it the page would not follow.
            list.SetSelection(static_cast<int>(row));
            wxCommandEvent event(wxEVT_LISTBOX, list.GetId());
            event.SetEventObject(&list);
            event.SetInt(static_cast<int>(row));
            list.ProcessWindowEvent(event);
            ASSERT_EQ(m_page->SelectedName(), name);
            return;
        }
        FAIL() << "No row " << name;
    }

    /// Brings the server back to the samples' state, as far as the flow touches it.
    void SetTheScene()
    {
        VirtualPrinterManager& printers = Printers();
        // These are the printers that an earlier run may have made. They have to go, or the next
        // run would meet a name already taken.
        for (const wxString name : {Added, AddedIpds, Copy})
        {
            if (printers.GetVirtualPrinter(name))
            {
                ASSERT_EQ(printers.DeleteVirtualPrinter(name), 0);
            }
        }
        // Puts back the victim from the copy taken at the start of the test, in case the previous
        // run deleted it. This comes before the loop below, which on the IPDS server looks up that
        // same printer.
        if (!printers.GetVirtualPrinter(m_victim.GetName()))
        {
            ASSERT_EQ(printers.AddVirtualPrinter(m_victim), 0);
        }
        // Proof ends up published and Brochures unpublished, so both Publish and Unpublish have
        // something to change. The comments are emptied so that Check can tell whether an edit was
        // saved.
        for (const wxString name : {"Proof", "Brochures"})
        {
            VirtualPrinterData printer = *printers.GetVirtualPrinter(name);
            printer.SetPublished(name == wxString("Proof"));
            printer.SetComments({});
            ASSERT_EQ(printers.UpdateVirtualPrinter(printer, *printers.GetVirtualPrinter(name)), 0);
        }
        if (OnIpdsServer())
        {
            IPDSHelper& ipds = printers.GetIPDSHelper();
            ASSERT_TRUE(ipds.SetDefaultIPDSVirtualPrinter("IPDS-Main"));
            ASSERT_TRUE(ipds.EnableTraceLog(false));
            ASSERT_TRUE(ipds.StartTrace(false));
            std::vector<IPDSHelper::TraceInfo> traces;
            ipds.GetTraceList(traces);
            // A run of TraceDelete may have removed the last capture. Starting and stopping a
            // trace makes a new one, so the trace flows find something to pick.
            if (traces.empty())
            {
                ASSERT_TRUE(ipds.StartTrace(true));
                ASSERT_TRUE(ipds.StartTrace(false));
            }
        }
        // Select searches the page's rows, so the page has to catch up with the restored server
        // first.
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return Shown() == Held();
        }));
        // The start has to allow the flow's change: Publish needs the unpublished Brochures,
        // Delete takes the victim, and IpdsDefault starts from a printer other than the default,
        // IPDS-Main.
        wxString selected = OnIpdsServer() ? "IPDS-Locked" : "Proof";
        if (m_flow == Flow::Publish)
            selected = "Brochures";
        else if (m_flow == Flow::Delete)
            selected = m_victim.GetName();
        Select(selected);
    }

    void Menu(int id)
    {
        wxMenu menu;
        // The other commands belong to the IPDS settings menu, which is filled first as if the
        // operator had opened it. These two are sent without it.
        if (id != VirtualPrinterId::ManageTrace && id != VirtualPrinterId::NewIpds)
        {
            ASSERT_TRUE(m_page->GetMenu(VirtualPrinterId::IpdsSettings, menu));
        }
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(m_page);
        m_page->ProcessWindowEvent(event);
    }

    /// The operator fills in the printer's dialog: the new printer's name, or the edited description.
    void ExpectPrinterDialog()
    {
        // This only registers the handler; it runs once the dialog is open. A single handler
        // serves the four flows that use this dialog, and Duplicate enters nothing because the
        // proposed name is already there.
        test::ExpectDialog<VirtualPrinterDialog>([this](VirtualPrinterDialog& dialog) {
            auto& name = dynamic_cast<wxTextCtrl&>(*wxWindow::FindWindowByName("Printer name", &dialog));
            if (m_flow == Flow::NewIpds)
                test::Type(name, AddedIpds);
            if (m_flow == Flow::New)
            {
                test::Type(name, Added);
                test::Choose(*wxWindow::FindWindowByName("Job action", &dialog), "Print and Hold");
            }
            if (m_flow == Flow::Duplicate)
            {
                EXPECT_EQ(name.GetValue(), Copy);
            }
            if (m_flow == Flow::Edit)
                test::Type(dynamic_cast<wxTextCtrl&>(*wxWindow::FindWindowByName("Description", &dialog)),
                           Edited);
            test::Click(*dialog.FindWindow(wxID_OK)); // "Next" for an IPDS printer
            // A refused save keeps the dialog open with what was entered; the operator gives up.
            if (dialog.IsModal())
                test::Click(&dialog, "Cancel");
        });
    }

    void Run()
    {
        // The handler must be in place before the command below opens the dialog, since a modal
        // dialog holds up the code that started it.
        if (Is({Flow::New, Flow::NewIpds, Flow::Edit, Flow::Duplicate}))
            ExpectPrinterDialog();
        switch (m_flow)
        {
        case Flow::New:
            test::Click(*m_page->ToolButton(vpNew));
            break;
        case Flow::Edit:
            test::Click(*m_page->ToolButton(vpEdit));
            break;
        case Flow::Duplicate:
            test::Click(*m_page->ToolButton(vpDuplicate));
            break;
        case Flow::Delete:
            test::Click(*m_page->ToolButton(vpDelete));
            break;
        case Flow::Publish:
            test::Click(*m_page->ToolButton(vpPublish));
            break;
        case Flow::Unpublish:
            test::Click(*m_page->ToolButton(vpUnpublish));
            break;
        case Flow::NewIpds:
            Menu(VirtualPrinterId::NewIpds);
            break;
        case Flow::Defaults:
            test::Click(*m_page->FindWindow(VirtualPrinterId::SetDefaults));
            break;
        // This flow calls the function directly and not through a button, because its return value
        // is what Check compares with the refusal.
        case Flow::DefaultsAndQueues:
            m_launched =
                LaunchServerDefaultsAndResetDefaultQueues(m_page, &CurrentSession(), m_page->Manager());
            break;
        case Flow::IpdsDefault:
            test::Click(*m_page->ToolButton(vpSetIPDSDefault));
            break;
        case Flow::Logging:
            Menu(VirtualPrinterId::ToggleLogging);
            break;
        case Flow::RestartService:
            Menu(VirtualPrinterId::RestartIpds);
            break;
        case Flow::Trace:
            Menu(VirtualPrinterId::ToggleTrace);
            break;
        case Flow::SamplePrint:
            Menu(VirtualPrinterId::FirstSampleTrace);
            break;
        // Both flows open the same trace dialog; Answer then presses Print or Delete according to
        // the flow.
        case Flow::TracePrint:
        case Flow::TraceDelete:
            Menu(VirtualPrinterId::ManageTrace);
            break;
        }
        // A button's command comes through the event queue.
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return test::DialogsAreDone();
        }));
    }

    /// Fills in what the operator types: the new printer's name, the edited description; in the trace list,
    /// picks the first capture and prints or deletes it.
    std::optional<int> Answer(wxDialog& dialog)
    {
        if (dynamic_cast<VirtualPrinterDialog*>(&dialog))
            return wxID_NONE; // the operator fills it in, below
        if (auto* traces = dynamic_cast<IPDSTraceDlg*>(&dialog))
        {
            auto& list = test::Find<wxDataViewCtrl>(traces);
            SelectFirst(list);
            const size_t before = Traces().size();
            test::Click(traces, m_flow == Flow::TraceDelete ? "Delete" : "Print");
            // The dialog's list follows the server.
            m_traceRows = CountRows(list);
            m_traceRowsHeld = Traces().size();
            // Print and a refused Delete leave the number as it was, and a successful Delete
            // lowers it. In no case may it grow.
            EXPECT_LE(m_traceRowsHeld, before);
            return wxID_CANCEL;
        }
        // No answer of this test's own for any other dialog.
        return std::nullopt;
    }

    static void SelectFirst(wxDataViewCtrl& list)
    {
        // Children of an invalid item are the top-level rows. As with the printer list, selecting
        // from code raises no event, so the selection change is sent by hand to let the dialog
        // know which capture is meant.
        wxDataViewItemArray children;
        list.GetModel()->GetChildren(wxDataViewItem(), children);
        ASSERT_FALSE(children.empty());
        list.Select(children.front());
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, &list, children.front());
        list.ProcessWindowEvent(event);
    }

    static size_t CountRows(wxDataViewCtrl& list)
    {
        wxDataViewItemArray children;
        list.GetModel()->GetChildren(wxDataViewItem(), children);
        return children.size();
    }

    std::vector<IPDSHelper::TraceInfo> Traces()
    {
        std::vector<IPDSHelper::TraceInfo> traces;
        Printers().GetIPDSHelper().GetTraceList(traces);
        return traces;
    }

    /// The page shows what the server holds.
    void Check(const test::FaultCase& run)
    {
        // The page may take in the server's change with a delay, so both sides are read again on
        // each try until they agree.
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return Shown() == Held();
        })) << "the list shows what the server does not hold";
        // Wording is checked only when something was refused and the operator heard of it. The
        // spaces in " not " keep words such as "nothing" or "note" from matching.
        if (run.Refused() && run.user->WasTold())
        {
            EXPECT_THAT(run.user->Complaints().back().ToStdString(), HasSubstr(" not "))
                << "the operator is told which change was not made";
        }

        VirtualPrinterManager& printers = Printers();
        if (m_flow == Flow::Edit)
        {
            const bool saved = printers.GetVirtualPrinter("Proof")->GetComments() == Edited;
            // The comment is stored exactly when nothing was refused, so both a lost edit and an
            // edit saved despite a refusal fail here.
            EXPECT_EQ(saved, !run.Refused());
        }
        if (OnIpdsServer())
        {
            IPDSHelper& ipds = printers.GetIPDSHelper();
            // Read once before waiting, and used only in the failure message. The condition below
            // reads the footer afresh, and the warning is due when logging, tracing or both are
            // on.
            const bool warned = test::TextOf(m_page).find("Performance may be impacted") != std::string::npos;
            EXPECT_TRUE(test::WaitUntil([&] {
                WaitForIdle();
                const bool warns =
                    test::TextOf(m_page).find("Performance may be impacted") != std::string::npos;
                return warns == (ipds.IsTraceLogEnabled() || ipds.IsTraceStarted());
            })) << "the footer follows the server: "
                << warned;
            // The mark on the setting bar must agree with the server for the selected printer,
            // whether or not the default was moved.
            EXPECT_EQ(m_page->PropertiesPanel()->SettingBar()->IsDefault(),
                      ipds.GetDefaultIPDSVirtualPrinter() == m_page->SelectedName());
        }
        if (m_flow == Flow::NewIpds)
        {
            // The printer's IPDS page opens only for a printer that was made.
            wxWindow* ipdsPage = IpdsPage();
            // A page without a printer, or a printer without a page, would mean that the refusal
            // was only half noticed.
            EXPECT_EQ(ipdsPage != nullptr, !run.Refused());
            EXPECT_EQ(printers.GetVirtualPrinter(AddedIpds) != nullptr, !run.Refused());
            // The page would otherwise stay open and be found again by the next run of the table.
            // Destroying a top-level window may be delayed, so IpdsPage passes over windows
            // already being deleted.
            if (ipdsPage)
                ipdsPage->Destroy();
        }
        if (m_flow == Flow::DefaultsAndQueues)
        {
            EXPECT_EQ(m_launched, !run.Refused()) << "a refusal is no success";
        }
        if (Is({Flow::TracePrint, Flow::TraceDelete}))
        {
            EXPECT_EQ(m_traceRows, m_traceRowsHeld) << "the trace list shows what the server holds";
        }
    }

    static wxWindow* IpdsPage()
    {
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (window->GetName() == "IPDS" && !window->IsBeingDeleted())
                return window;
        }
        return nullptr;
    }

    const Flow m_flow = std::get<Flow>(GetParam());
    bool m_launched = false;
    VirtualPrintersView* m_page = nullptr;
    // A full copy, not a pointer, so that the printer can be added again after the server has
    // dropped it.
    VirtualPrinterData m_victim;
    size_t m_traceRows = 0;
    size_t m_traceRowsHeld = 0;
};

// The server is connected before the page opens, and the victim is copied before the table first
// runs, because SetTheScene already depends on both.
TEST_P(VirtualPrinterFaults, EachChangeIsRefusedInTurn)
{
    Connect(OnIpdsServer() ? SampleServer::Color : SampleServer::Monochrome);
    m_page = &OpenPage<VirtualPrintersView>("Virtual Printers");
    m_victim = *Printers().GetVirtualPrinter(OnIpdsServer() ? "Brochures" : "Office-A3");
    test::RunFaultTable(Server().GetFaults(), std::get<test::Refusal>(GetParam()),
                        {.setUp = [&] { SetTheScene(); },
                         .run = [&] { Run(); },
                         .answers = [&](wxDialog& dialog) { return Answer(dialog); },
                         .check = [&](const test::FaultCase& run) { Check(run); }});
}

// Joins the flow's name and the kind of refusal, so the two runs of one flow get different names,
// as googletest requires within a suite.
std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    return FlowNames[int(std::get<Flow>(info.param))] + test::NameOf(std::get<test::Refusal>(info.param));
}

// Combine pairs each of the 16 flows with both kinds of refusal, which gives 32 tests. A flow
// missing from this list would compile but never run.
INSTANTIATE_TEST_SUITE_P(
    , VirtualPrinterFaults,
    testing::Combine(testing::Values(Flow::New, Flow::NewIpds, Flow::Edit, Flow::Duplicate, Flow::Delete,
                                     Flow::Publish, Flow::Unpublish, Flow::Defaults, Flow::DefaultsAndQueues,
                                     Flow::IpdsDefault, Flow::Logging, Flow::RestartService, Flow::Trace,
                                     Flow::SamplePrint, Flow::TracePrint, Flow::TraceDelete),
                     testing::Values(test::Refusal::Once, test::Refusal::ForGood)),
    NameOf);

} // namespace
