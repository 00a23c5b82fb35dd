#include "UIPlugins/Logs/JobLog/Details/JobLogDetails.h"
#include "UIPlugins/Logs/JobLog/Dialog/JobLogDialog.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"
#include "UIPlugins/Logs/JobLog/Print/PrintLogDialog.h"
#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"
#include "UIPlugins/Logs/JobLog/View/JobLogView.h"
#include "controls/ReportToolBar/ListHeaderBar.h"
#include "controls/ReportToolBar/ReportToolBar.h"
#include "server/managers/joblog/SampleJobLog.h"
#include "server/managers/joblog/SimulatedJobLog.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/Process.h"

#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlHeader.h>

#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{

class JobLogPage : public test::AppTest
{
protected:
    JobLogView& Open(const wxString& server = SampleServer::Color, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        m_view = &OpenPage<JobLogView>("Job Log");
        EXPECT_TRUE(test::WaitUntil([this] { return m_view->Table() && m_view->List()->GetItemCount() > 0; }));
        return *m_view;
    }

    SimulatedJobLog& Log() { return Server().Get<SimulatedJobLog>(); }
    long LogSize() { return Log().GetJobLogSize(); }
    CZqListCtrl& List() { return *m_view->List(); }
    wxString Status() { return m_view->StatusBar()->GetStatusText(); }

    /// The source's index of the column that shows an attribute.
    int ColumnOf(const wxString& name)
    {
        long count = 0;
        m_view->Table()->HeaderGetInfo(count);
        for (int column = 0; column < count; ++column)
        {
            wxString key, title;
            m_view->Table()->HeaderGetColumnText(column, key, title);
            if (key == name)
                return column;
        }
        ADD_FAILURE() << "No column " << name;
        return -1;
    }

    wxString Cell(long row, const wxString& name)
    {
        wxString text;
        m_view->Table()->RowGetText(row, name, text);
        return text;
    }

    void TypeFilter(const wxString& name, const wxString& text)
    {
        auto& header = dynamic_cast<CZqListHeader&>(*List().GetHeaderWindow());
        auto* field = dynamic_cast<wxTextCtrl*>(header.GetFilterField(ColumnOf(name)));
        ASSERT_NE(field, nullptr) << name;
        test::Type(*field, text);
        WaitForIdle();
    }

    /// Clicks a row as the operator does, with `modifiers`.
    void ClickRow(long row, int modifiers = 0)
    {
        wxRect rect;
        ASSERT_TRUE(List().GetSubItemRect(row, 0, rect));
        wxWindow& rows = *List().GetRowWindow();
        test::ClickAt(rows, rect.GetPosition() - rows.GetPosition() + wxPoint(rect.width / 2, rect.height / 2), modifiers);
        WaitForIdle();
    }

    void DoubleClickRow(long row)
    {
        wxRect rect;
        ASSERT_TRUE(List().GetSubItemRect(row, 0, rect));
        wxWindow& rows = *List().GetRowWindow();
        const wxPoint point = rect.GetPosition() - rows.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        test::ClickAt(rows, point);
        test::SendMouse(rows, wxEVT_LEFT_DCLICK, point);
    }

    DCToolButton& Button(int id) { return dynamic_cast<DCToolButton&>(*m_view->ToolBar()->FindWindow(id)); }

    std::vector<bool> Buttons()
    {
        std::vector<bool> states;
        for (const int id : {ReportToolBar::ExportId, ReportToolBar::ExportAndClearId, ReportToolBar::ClearId,
                             ReportToolBar::PrintId, ReportToolBar::DetailsId})
            states.push_back(Button(id).IsEnabled());
        return states;
    }

    /// A tool button's command, as a click gives it.
    void Press(int id)
    {
        test::Click(Button(id));
        WaitForIdle();
        ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    }

    /// The PDF that the local print program writes while `print` runs, as text.
    std::string PrintedLocally(const std::function<void()>& print)
    {
        const std::filesystem::path pdf = test::Home() / "local.pdf";
        std::filesystem::remove(pdf);
        setenv("ORVANE_PRINT_TO", pdf.c_str(), 1);
        print();
        unsetenv("ORVANE_PRINT_TO");
        return test::RunProcess({"pdftotext", "-enc", "UTF-8", "-layout", pdf, "-"}).output;
    }

    JobLogView* m_view = nullptr;
};

TEST_F(JobLogPage, ShowsTheNewestFirstWithTheServersNameAndFollowsThePrinter)
{
    JobLogView& view = Open();
    EXPECT_EQ(view.HeaderBar()->GetText(), Log().GetServerName());
    EXPECT_EQ(Status(), wxString::Format("%ld Items", LogSize()));
    const std::vector<LogsColumnInfo> shown = view.Table()->GetVisibleColumns();
    EXPECT_EQ(shown.size(), DefaultJobLogColumns().size()) << "The default columns.";
    EXPECT_GE(Cell(0, "timestamp done printing"), Cell(1, "timestamp done printing"));
    test::Screenshot(&Window(), "job-log");

    const long before = LogSize();
    ASSERT_TRUE(PrintJobFromWorkstation(Server(), {.title = "Fresh from the press.pdf"}));
    ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == before + 1; }));
    EXPECT_EQ(Cell(0, "title"), "Fresh from the press.pdf");
    EXPECT_EQ(Status(), wxString::Format("%ld Items", before + 1));
}

TEST_F(JobLogPage, FiltersNarrowWidenAndClear)
{
    Open();
    const long size = LogSize();
    TypeFilter("title", "caf");
    const long cafe = List().GetItemCount();
    ASSERT_GT(cafe, 0);
    ASSERT_LT(cafe, size);
    for (long row = 0; row < cafe; ++row)
        EXPECT_THAT(Cell(row, "title").Lower().utf8_string(), HasSubstr("caf"));
    EXPECT_EQ(Status(), wxString::Format("%ld of %ld Items", cafe, size));

    TypeFilter("title", "café flyer");
    EXPECT_EQ(List().GetItemCount(), cafe);
    TypeFilter("title", "ca");
    EXPECT_GT(List().GetItemCount(), cafe) << "Deleting letters widens the result.";

    test::Click(test::Find<wxButton>(m_view->HeaderBar(), "Clear Filter"));
    WaitForIdle();
    EXPECT_EQ(List().GetItemCount(), size);
    EXPECT_EQ(Status(), wxString::Format("%ld Items", size));
}

TEST_F(JobLogPage, ExportAndClearEmptiesTheLogOnlyAfterTheFileIsWritten)
{
    Open();
    const long size = LogSize();
    EXPECT_THAT(Buttons(), ElementsAre(true, true, true, true, false));

    test::ExpectFileDialog({"/no/such/folder/log.txt"});
    test::ExpectMessage("could not be exported");
    Press(ReportToolBar::ExportAndClearId);
    EXPECT_EQ(LogSize(), size) << "Nothing was cleared.";

    test::ExpectFileDialog({(test::Home() / "log.txt").string()});
    test::ExpectMessage("This operation will clear the server job log.", wxID_NO);
    Press(ReportToolBar::ExportAndClearId);
    EXPECT_EQ(LogSize(), size);

    test::ExpectFileDialog({(test::Home() / "log.txt").string()});
    test::ExpectMessage("This operation will clear the server job log.", wxID_YES);
    Press(ReportToolBar::ExportAndClearId);
    ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == 0; }));
    EXPECT_EQ(LogSize(), 0);
    EXPECT_EQ(Status(), "0 Items");
    EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, false));

    std::ifstream file(test::Home() / "log.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, HasSubstr("Café flyer"));
}

TEST_F(JobLogPage, AnOperatorExportsAndPrintsButCannotClear)
{
    Open(SampleServer::Color, UserLevel::Operator);
    EXPECT_THAT(Buttons(), ElementsAre(true, false, false, true, false));
    ClickRow(1);
    EXPECT_THAT(Buttons(), ElementsAre(true, false, false, true, true));
}

TEST_F(JobLogPage, PrintsTheViewOnTheChosenDeviceGroup)
{
    Open();
    const wxArrayString groups = Server().DataSource().getDeviceGroupNames();
    ASSERT_GE(groups.size(), 2u);
    test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog& dialog) {
        test::Screenshot(&dialog, "job-log-printer-choice");
        test::Choose(*dialog.FindWindow(PrintLogDialog::DeviceGroupId), groups[1]);
        test::Click(&dialog, "Print");
    });
    test::ExpectMessage("Job Log was sent to the printer");
    Press(ReportToolBar::PrintId);
    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_FALSE(jobs.empty());
    EXPECT_EQ(jobs.back().page, "JobLog");
    EXPECT_EQ(jobs.back().details["deviceGroup"].asString(), groups[1].utf8_string());
}

TEST_F(JobLogPage, PrintsTheVisibleRowsOnTheLocalPrinter)
{
    Open();
    TypeFilter("title", "łódź");
    const long shown = List().GetItemCount();
    ASSERT_GT(shown, 0);
    const std::string text = PrintedLocally([&] {
        test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog& dialog) {
            test::Click(*dialog.FindWindow(PrintLogDialog::LocalRadioId));
            test::Click(&dialog, "Print");
        });
        Press(ReportToolBar::PrintId);
    });
    EXPECT_THAT(text, HasSubstr("Job Log"));
    EXPECT_THAT(text, HasSubstr("Łódź brochure.pdf"));
    EXPECT_THAT(text, Not(HasSubstr("Catalogue.pdf")));
}

TEST_F(JobLogPage, DetailsShowEachVisibleColumnAndPrintThatEntry)
{
    Open();
    const wxString title = Cell(2, "title");
    test::ExpectDialog<JobLogDetails>([&](JobLogDetails& details) {
        EXPECT_THAT(details.GetShownText().utf8_string(), HasSubstr(("Title:\n" + title).utf8_string()));
        test::Screenshot(&details, "job-log-details");
        const std::string text = PrintedLocally([&] {
            test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog& dialog) {
                EXPECT_EQ(dialog.FindWindow(PrintLogDialog::DeviceGroupId), nullptr);
                test::Click(*dialog.FindWindow(PrintLogDialog::LocalRadioId));
                test::Click(&dialog, "Print");
            });
            test::Click(&details, "Print");
        });
        EXPECT_THAT(text, HasSubstr("Job Log Entry Details"));
        EXPECT_THAT(text, HasSubstr(title.utf8_string()));
        test::Click(&details, "Close");
    });
    DoubleClickRow(2);
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
}

TEST_F(JobLogPage, TheDialogFollowsTheLogAndKeepsItsPlace)
{
    Connect();
    const long before = Server().Get<SimulatedJobLog>().GetJobLogSize();
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        JobLogView& view = dialog.View();
        ASSERT_TRUE(test::WaitUntil([&] { return view.Table() && view.List()->GetItemCount() == before; }));
        EXPECT_EQ(dialog.GetSize(), dialog.FromDIP(wxSize(800, 500)));
        test::Screenshot(&dialog, "job-log-dialog");
        ASSERT_TRUE(PrintJobFromWorkstation(Server(), {.title = "Seen in the dialog.pdf"}));
        ASSERT_TRUE(test::WaitUntil([&] { return view.List()->GetItemCount() == before + 1; }));
        dialog.SetSize(dialog.FromDIP(wxSize(900, 600)));
        wxCloseEvent close(wxEVT_CLOSE_WINDOW);
        dialog.ProcessWindowEvent(close);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        EXPECT_EQ(dialog.GetSize(), dialog.FromDIP(wxSize(900, 600)));
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);
}

TEST_F(JobLogPage, ADisconnectionClosesTheDialogTheDetailsAndThePrinterChoice)
{
    Connect();
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        JobLogView& view = dialog.View();
        ASSERT_TRUE(test::WaitUntil([&] { return view.Table() && view.List()->GetItemCount() > 0; }));
        test::ExpectDialog<JobLogDetails>([&](JobLogDetails& details) {
            test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog&) { DropConnection(); });
            test::Click(&details, "Print");
        });
        view.List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent details(wxEVT_SHOW_LOGDETAILS);
        view.ProcessWindowEvent(details);
    });
    RunCommand("JobLog");
    EXPECT_TRUE(test::FindAll<wxDialog>(&Window()).empty());

    Connect();
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        JobLogView& view = dialog.View();
        EXPECT_TRUE(test::WaitUntil([&] { return view.Table() && view.List()->GetItemCount() > 0; }))
            << "The log works again.";
        dialog.Close(wxID_CANCEL);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);
}

class JobLogFaults : public JobLogPage, public testing::WithParamInterface<test::Refusal>
{
};

TEST_P(JobLogFaults, ARefusedClearOrPrintIsToldAndThePageShowsTheServer)
{
    Open();
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.run = [&] { Press(ReportToolBar::PrintId); },
                         .check = [&](const test::FaultCase&) {
                             ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == LogSize(); }));
                         }});
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.run = [&] { Press(ReportToolBar::ClearId); },
                         .check = [&](const test::FaultCase&) {
                             ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == LogSize(); }));
                         }});
}

INSTANTIATE_TEST_SUITE_P(, JobLogFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
