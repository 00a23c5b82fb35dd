/*
 * Drives the job log page, and the dialog that the "JobLog" command opens, with simulated clicks,
 * typing and tool buttons, then compares what is shown with the simulated log behind it. The
 * fixture's helpers all read through m_view, so a test sets that pointer first, by Open or from a
 * dialog's view. An expected dialog, file choice or message is queued before the action that
 * raises it, and its callback runs while that dialog is open. The parameterised suite at the end
 * repeats printing and clearing while server calls are refused.
 */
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

#include <orvane/appdata/Settings.h>
#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlHeader.h>

#include <wx/dateevt.h>
#include <wx/dcclient.h>
#include <wx/datectrl.h>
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
    // Connects at the given level and returns only after the wait for a first row, so a test can
    // read row 0 straight away. The check is an EXPECT because an ASSERT needs a function that
    // returns void; a failed wait is recorded and the view is still returned.
    JobLogView& Open(const wxString& server = SampleServer::Color, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        m_view = &OpenPage<JobLogView>("Job Log");
        // Table() is tested first, so rows are counted only once there is a table.
        EXPECT_TRUE(test::WaitUntil([this] { return m_view->Table() && m_view->List()->GetItemCount() > 0; }));
        return *m_view;
    }

    SimulatedJobLog& Log() { return Server().Get<SimulatedJobLog>(); }
    // Counts the entries in the log itself, whatever the filters hide. Under a filter,
    // List().GetItemCount() is the smaller number and this one is the total.
    long LogSize() { return Log().GetJobLogSize(); }
    CZqListCtrl& List() { return *m_view->List(); }
    wxString Status() { return m_view->StatusBar()->GetStatusText(); }

    /// The source's index of the column that shows an attribute.
    int ColumnOf(const wxString& name)
    {
        // The search compares the column's key, not its visible title, and the match is exact. An
        // unknown name records a failure and gives -1, and the test carries on.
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

    // Reads by attribute name from the table, so the result does not depend on where the column
    // stands in the list.
    wxString Cell(long row, const wxString& name)
    {
        wxString text;
        m_view->Table()->RowGetText(row, name, text);
        return text;
    }

    // Types into the filter field in the column's header. A failed ASSERT leaves only this helper;
    // the calling test goes on with the failure recorded.
    void TypeFilter(const wxString& name, const wxString& text)
    {
        // The reference cast throws std::bad_cast for another kind of header, while the pointer
        // cast below gives null for a field that is not a text box, which the ASSERT reports.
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
        // The rectangle is in the list's coordinates but the click goes to the row window, so that
        // window's position is subtracted. With the row window at y 24 and a row at y 44 that is
        // 20 high, the click lands at 44 - 24 + 10 = 30.
        test::ClickAt(rows, rect.GetPosition() - rows.GetPosition() + wxPoint(rect.width / 2, rect.height / 2), modifiers);
        WaitForIdle();
    }

    // An ordinary click goes first, as in a real double click, and the double-click event follows
    // at the same point. Nothing is awaited here, so the caller waits for the dialog that this
    // opens.
    void DoubleClickRow(long row)
    {
        wxRect rect;
        ASSERT_TRUE(List().GetSubItemRect(row, 0, rect));
        wxWindow& rows = *List().GetRowWindow();
        const wxPoint point = rect.GetPosition() - rows.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        test::ClickAt(rows, point);
        test::SendMouse(rows, wxEVT_LEFT_DCLICK, point);
    }

    // The id must belong to a DCToolButton on the bar, since the result is used as a reference.
    DCToolButton& Button(int id) { return dynamic_cast<DCToolButton&>(*m_view->ToolBar()->FindWindow(id)); }

    // The states come in the order of the ids below: export, export and clear, clear, print,
    // details. So {true, false, false, true, false} means that exporting and printing are
    // possible, but no clearing and no details.
    static std::vector<bool> ButtonsOf(const JobLogView& view)
    {
        std::vector<bool> states;
        for (const int id : {ReportToolBar::ExportId, ReportToolBar::ExportAndClearId, ReportToolBar::ClearId,
                             ReportToolBar::PrintId, ReportToolBar::DetailsId})
            states.push_back(dynamic_cast<DCToolButton&>(*view.ToolBar()->FindWindow(id)).IsEnabled());
        return states;
    }
    std::vector<bool> Buttons() { return ButtonsOf(*m_view); }

    /// Clicks a column's title.
    void ClickTitle(const wxString& name)
    {
        // The shown columns are source indexes in their order on screen. If the wanted column has
        // source index 7 and stands third, place - shown.begin() is 2, and that is the position
        // the rectangle is asked for.
        const std::vector<int>& shown = List().GetShownColumns();
        const auto place = std::ranges::find(shown, ColumnOf(name));
        ASSERT_NE(place, shown.end()) << name;
        wxRect rect;
        // Row 0 lends its horizontal position to the click on the header, so the list must have at
        // least one row.
        ASSERT_TRUE(List().GetSubItemRect(0, static_cast<long>(place - shown.begin()), rect));
        test::ClickAt(*List().GetHeaderWindow(), {rect.x + rect.width / 2, 8});
        WaitForIdle();
    }

    // Gives the values in the list's present order, which lets the caller check the sorting.
    // wxAtol turns a text that does not start with a number into 0.
    std::vector<long> Numbers(const wxString& name)
    {
        std::vector<long> numbers;
        for (long row = 0; row < List().GetItemCount(); ++row)
            numbers.push_back(wxAtol(Cell(row, name)));
        return numbers;
    }

    // A file that cannot be opened gives an empty text, so a check for a part of its content then
    // fails.
    static std::string FileText(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    /// A tool button's command, as a click gives it.
    void Press(int id)
    {
        test::Click(Button(id));
        WaitForIdle();
        // Holds the test until the queued dialogs and messages have been dealt with, so the checks
        // that follow see the finished command.
        ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    }

    /// The PDF that the local print program writes while `print` runs, as text.
    std::string PrintedLocally(const std::function<void()>& print)
    {
        const std::filesystem::path pdf = test::Home() / "local.pdf";
        // An older PDF is removed first; otherwise a print that wrote nothing would be judged by
        // the previous output.
        std::filesystem::remove(pdf);
        // The variable is set only around print(), so prints outside this helper are not sent to
        // the file. The callback must therefore not return before the printing is done.
        setenv("ORVANE_PRINT_TO", pdf.c_str(), 1);
        print();
        unsetenv("ORVANE_PRINT_TO");
        // The final "-" makes pdftotext write to its standard output, from which the text is
        // taken.
        return test::RunProcess({"pdftotext", "-enc", "UTF-8", "-layout", pdf, "-"}).output;
    }

    // Not owned here. It is null until Open or a test sets it, and after Restart it must be set
    // again before a helper is used.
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

    // The size is taken before the new job, and the test then waits for exactly one more row. It
    // asks for no refresh itself, so the page has to follow the log.
    const long before = LogSize();
    ASSERT_TRUE(PrintJobFromWorkstation(Server(), {.title = "Fresh from the press.pdf"}));
    ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == before + 1; }));
    EXPECT_EQ(Cell(0, "title"), "Fresh from the press.pdf");
    EXPECT_EQ(Status(), wxString::Format("%ld Items", before + 1));
}

TEST_F(JobLogPage, TitleClicksSortNumbersByValueAndTurnRound)
{
    Open();
    ClickTitle("num pages");
    EXPECT_TRUE(std::ranges::is_sorted(Numbers("num pages")));
    // A value above 9 is needed to tell the two orders apart: as text "10" comes before "9", while
    // numbers below 10 sort the same either way.
    EXPECT_GT(Numbers("num pages").back(), 9) << "By value, not by text.";
    ClickTitle("num pages");
    EXPECT_TRUE(std::ranges::is_sorted(Numbers("num pages"), std::greater<>()));

    wxString column;
    // Starts as true, so the false expected below can only come from the log's saved order.
    bool ascending = true;
    Log().GetSavedSortInfo(column, ascending);
    EXPECT_EQ(column, "num pages");
    EXPECT_FALSE(ascending) << "The session keeps the order.";
}

TEST_F(JobLogPage, FiltersNarrowWidenAndClear)
{
    Open();
    const long size = LogSize();
    TypeFilter("title", "caf");
    const long cafe = List().GetItemCount();
    // The count must lie strictly between nothing and everything, or the filter would have shown
    // nothing about narrowing.
    ASSERT_GT(cafe, 0);
    ASSERT_LT(cafe, size);
    // The title is put in lower case before the comparison, because the filter also finds "Café"
    // when "caf" is typed.
    for (long row = 0; row < cafe; ++row)
        EXPECT_THAT(Cell(row, "title").Lower().utf8_string(), HasSubstr("caf"));
    EXPECT_EQ(Status(), wxString::Format("%ld of %ld Items", cafe, size));

    TypeFilter("title", "café flyer");
    EXPECT_EQ(List().GetItemCount(), cafe);
    // A shorter text must bring rows back, so the page cannot just filter the rows already shown.
    // A title such as "Catalogue.pdf" matches "ca" but not "caf".
    TypeFilter("title", "ca");
    EXPECT_GT(List().GetItemCount(), cafe) << "Deleting letters widens the result.";

    test::Click(test::Find<wxButton>(m_view->HeaderBar(), "Clear Filter"));
    WaitForIdle();
    EXPECT_EQ(List().GetItemCount(), size);
    EXPECT_EQ(Status(), wxString::Format("%ld Items", size));

    // A choice in the status column, and a range of days.
    auto& header = dynamic_cast<CZqListHeader&>(*List().GetHeaderWindow());
    test::Choose(*header.GetFilterField(ColumnOf("print status")), "Canceled");
    WaitForIdle();
    const long canceled = List().GetItemCount();
    ASSERT_GT(canceled, 0);
    for (long row = 0; row < canceled; ++row)
        EXPECT_EQ(Cell(row, "print status"), "Canceled");
    EXPECT_EQ(Status(), wxString::Format("%ld of %ld Items", canceled, size));

    const std::vector<wxDatePickerCtrl*> bounds =
        test::FindAll<wxDatePickerCtrl>(header.GetFilterField(ColumnOf("timestamp done printing")));
    ASSERT_EQ(bounds.size(), 2u);
    // SetValue sends no event of its own, so the change event that a user's choice would cause is
    // sent by hand.
    const auto pick = [&](wxDatePickerCtrl* picker, const wxDateTime& day) {
        picker->SetValue(day);
        wxDateEvent changed(picker, day, wxEVT_DATE_CHANGED);
        picker->ProcessWindowEvent(changed);
        WaitForIdle();
    };
    // The status filter is still set, so the days narrow the canceled entries further. That is why
    // the result is compared with canceled, while the status line still counts against the whole
    // log.
    pick(bounds[0], wxDateTime(20, wxDateTime::Nov, 2026));
    pick(bounds[1], wxDateTime(30, wxDateTime::Nov, 2026));
    const long inRange = List().GetItemCount();
    EXPECT_LT(inRange, canceled);
    ASSERT_GT(inRange, 0);
    for (long row = 0; row < inRange; ++row)
    {
        const wxString day = Cell(row, "timestamp done printing");
        EXPECT_TRUE(day.StartsWith("11/2") || day.StartsWith("11/30")) << day;
    }
    EXPECT_EQ(Status(), wxString::Format("%ld of %ld Items", inRange, size));
}

// Runs the same command three times: the file cannot be written, the operator answers No, the
// operator answers Yes. Only the last may change the log.
TEST_F(JobLogPage, ExportAndClearEmptiesTheLogOnlyAfterTheFileIsWritten)
{
    Open();
    const long size = LogSize();
    EXPECT_THAT(Buttons(), ElementsAre(true, true, true, true, false));

    // The folder does not exist, so writing fails. Only the error message is queued, as the
    // question about clearing must not be reached.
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
    // The list empties some time after the command, so this waits for it before the status line
    // and the buttons are read.
    ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == 0; }));
    EXPECT_EQ(LogSize(), 0);
    EXPECT_EQ(Status(), "0 Items");
    // An empty log switches off all five buttons, exporting included, even for an administrator.
    EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, false));

    // The entries are gone from the log by now, so the file is checked last, to show that it holds
    // what was cleared.
    EXPECT_THAT(FileText(test::Home() / "log.txt"), HasSubstr("Café flyer"));
}

TEST_F(JobLogPage, TheCurrentViewIsExportedAsShown)
{
    Open();
    TypeFilter("title", "łódź");
    const long shown = List().GetItemCount();
    ASSERT_GT(shown, 0);
    const std::filesystem::path file = test::Home() / "view.txt";
    test::ExpectFileDialog({file.string()}, 2);
    // Calls the menu's handler directly with the scope, instead of opening the menu.
    EXPECT_TRUE(m_view->ToolBar()->OnExportMenu(ExportScope::CurrentView));

    // Trim takes off the last line break, which would otherwise give an extra empty line. The 0
    // turns off wxSplit's escape character, so a backslash in the text is kept. Two shown rows
    // must give three lines.
    const wxArrayString lines = wxSplit(wxString::FromUTF8(FileText(file)).Trim(), '\n', 0);
    ASSERT_EQ(static_cast<long>(lines.size()), shown + 1) << "The titles, then the rows shown.";
    EXPECT_TRUE(lines[0].StartsWith("Printed,"));
    for (size_t line = 1; line < lines.size(); ++line)
        EXPECT_THAT(lines[line].utf8_string(), HasSubstr(",Łódź brochure.pdf,"));
}

TEST_F(JobLogPage, AnOperatorExportsAndPrintsButCannotClear)
{
    Open(SampleServer::Color, UserLevel::Operator);
    EXPECT_THAT(Buttons(), ElementsAre(true, false, false, true, false));
    // Selecting a row adds the details button and nothing else; both clearing buttons stay off for
    // this level.
    ClickRow(1);
    EXPECT_THAT(Buttons(), ElementsAre(true, false, false, true, true));
}

TEST_F(JobLogPage, AGuestOnlyReadsAnEntrysDetails)
{
    Connect(SampleServer::Color, UserLevel::Guest);
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        // Points the fixture's helpers at the dialog's view. The pointer is good only while the
        // dialog lives, so no helper is used after the callback.
        m_view = &dialog.View();
        ASSERT_TRUE(test::WaitUntil([&] { return m_view->Table() && List().GetItemCount() > 0; }));
        EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, false));
        ClickRow(0);
        EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, true));
        EXPECT_FALSE(List().Expand(3, true) || List().Expand(4, true)) << "No media ranges at this level.";
        dialog.Close(wxID_CANCEL);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);
}

TEST_F(JobLogPage, TheLayoutComesBackForItsServerAfterARestart)
{
    Open();
    // As the list reports a column that the operator has hidden. (The title, the status, the time and the
    // media type always come back.)
    const int user = ColumnOf("username");
    long width = 0, flags = 0, position = 0, extra = 0;
    m_view->Table()->HeaderGetColumnInfo(user, width, flags, position, extra);
    // Writes back the width, flags and extra value just read and changes only the position, so
    // hiding is the sole difference in the layout.
    m_view->Table()->HeaderSetColumnInfo(user, width, flags, ZqListColumn::Hidden, extra);
    List().Invalidate(ZqListInvalidate::Columns);
    // Leaves the job log page before the restart, so the layout must survive both.
    OpenPage("General Info");

    Restart();
    Open();
    const auto shows = [&](const JobLogView& view, const wxString& name) {
        const std::vector<LogsColumnInfo> columns = view.Table()->GetVisibleColumns();
        return std::ranges::any_of(columns, [&](const LogsColumnInfo& column) { return column.name == name; });
    };
    EXPECT_FALSE(shows(*m_view, "username"));
    // A column that was not touched must still be there, which tells a restored layout from one
    // that lost its columns.
    EXPECT_TRUE(shows(*m_view, "total pages printed"));

    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        ASSERT_TRUE(test::WaitUntil([&] { return dialog.View().Table() != nullptr; }));
        EXPECT_FALSE(shows(dialog.View(), "username")) << "The dialog shows the same layout.";
        dialog.Close(wxID_CANCEL);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);

    // The layout belongs to one server: the column hidden on the colour server is still visible on
    // this one.
    Open(SampleServer::Monochrome);
    EXPECT_TRUE(shows(*m_view, "username")) << "Another server keeps its own.";
}

TEST_F(JobLogPage, AFirstLayoutFitsEachColumnToItsTextsAndAStoredOneWins)
{
    Open();
    const std::vector<int> shown = List().GetShownColumns();
    ASSERT_FALSE(shown.empty());
    // Measures with the list's own font, so the extents are those of the text in the rows.
    wxClientDC dc(List().GetRowWindow());
    dc.SetFont(List().GetFont());
    wxRect first;
    ASSERT_TRUE(List().GetItemRect(0, first));
    // Counts the rows at least partly in view, with one added for a row cut off at the bottom, and
    // never more than there are. At 405 pixels and 20 for each row, that is 405 / 20 + 1 = 21.
    const long inView = std::min<long>(List().GetItemCount(), List().GetRowWindow()->GetClientSize().y / first.height + 1);
    const auto widest = [&](const wxString& name) {
        int most = 0;
        for (long row = 0; row < inView; ++row)
            most = std::max(most, dc.GetTextExtent(Cell(row, name)).x);
        return most;
    };
    for (const int column : shown)
    {
        const ZqListColumnInfo& info = List().GetColumns()[column];
        // The lower limit is the widest visible text plus 12 units scaled to the screen. The upper
        // limit on the next line keeps one long text from making a column wider than the list or
        // the view.
        EXPECT_GE(info.width, widest(info.key) + List().FromDIP(12)) << info.key;
        EXPECT_LE(info.width, std::max(List().GetClientSize().x, m_view->GetClientSize().x)) << info.key;
    }

    // As the operator narrows the title: the stored width comes back, not a fitted one.
    const int title = ColumnOf("title");
    long width = 0, flags = 0, position = 0, extra = 0;
    m_view->Table()->HeaderGetColumnInfo(title, width, flags, position, extra);
    // Only the width changes, to 60; the other values go back as they were read.
    m_view->Table()->HeaderSetColumnInfo(title, 60, flags, position, extra);
    List().Invalidate(ZqListInvalidate::Columns);
    OpenPage("General Info");

    Restart();
    Open();
    // The column is looked up again, as the view and its table are new after the restart.
    EXPECT_EQ(List().GetColumns()[ColumnOf("title")].width, 60);
}

TEST_F(JobLogPage, PrintsTheViewOnTheChosenDeviceGroup)
{
    Open();
    const wxArrayString groups = Server().DataSource().getDeviceGroupNames();
    // The second group is chosen below, so there must be two. Taking the second shows that the
    // choice is passed on, not simply the first entry.
    ASSERT_GE(groups.size(), 2u);
    test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog& dialog) {
        test::Screenshot(&dialog, "job-log-printer-choice");
        test::Choose(*dialog.FindWindow(PrintLogDialog::DeviceGroupId), groups[1]);
        test::Click(&dialog, "Print");
    });
    // Queued after the dialog, since the message follows the operator's choice there.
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
    // The filter leaves one kind of title, so the printed text can be checked both for what is
    // shown and for what is hidden.
    TypeFilter("title", "łódź");
    const long shown = List().GetItemCount();
    ASSERT_GT(shown, 0);
    const std::string text = PrintedLocally([&] {
        // The dialog is answered inside the callback, so the print program starts while the output
        // file is still set.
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

TEST_F(JobLogPage, WithTheWorkflowProductTheViewPrintsLocallyAtOnce)
{
    // Must be set before the page is opened and used. No PrintLogDialog is queued below, because
    // with this setting the print button goes straight to the local printer.
    Settings::Update([](HostSettings& settings) { settings.zentracInstalled = true; });
    Open();
    const std::string text = PrintedLocally([&] { Press(ReportToolBar::PrintId); });
    EXPECT_THAT(text, HasSubstr("Job Log"));
    EXPECT_THAT(text, HasSubstr(Cell(0, "title").utf8_string()));
}

TEST_F(JobLogPage, DetailsShowEachVisibleColumnAndPrintThatEntry)
{
    Open();
    const wxString title = Cell(2, "title");
    test::ExpectDialog<JobLogDetails>([&](JobLogDetails& details) {
        // The details put the label on one line and the value on the next, so the title is looked
        // for together with its label.
        EXPECT_THAT(details.GetShownText().utf8_string(), HasSubstr(("Title:\n" + title).utf8_string()));
        test::Screenshot(&details, "job-log-details");
        // The printer choice opens on top of the details, which stay open until their own Close
        // below.
        const std::string text = PrintedLocally([&] {
            test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog& dialog) {
                // A single entry is not offered the choice of a device group, unlike the whole
                // view.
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
    // The size is read from the server, since no page is open and m_view is null in this test.
    const long before = Server().Get<SimulatedJobLog>().GetJobLogSize();
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        JobLogView& view = dialog.View();
        ASSERT_TRUE(test::WaitUntil([&] { return view.Table() && view.List()->GetItemCount() == before; }));
        EXPECT_EQ(dialog.GetSize(), dialog.FromDIP(wxSize(800, 500)));
        test::Screenshot(&dialog, "job-log-dialog");
        ASSERT_TRUE(PrintJobFromWorkstation(Server(), {.title = "Seen in the dialog.pdf"}));
        ASSERT_TRUE(test::WaitUntil([&] { return view.List()->GetItemCount() == before + 1; }));
        dialog.SetSize(dialog.FromDIP(wxSize(900, 600)));
        // Goes through the dialog's close event, the way its title bar would. The second opening
        // then has to come up with 900 by 600 instead of the first 800 by 500.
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
            // The connection drops while three dialogs are open, one above the other. None of the
            // callbacks closes its dialog, so RunCommand returns only if the disconnection closes
            // them all.
            test::ExpectDialog<PrintLogDialog>([&](PrintLogDialog&) { DropConnection(); });
            test::Click(&details, "Print");
        });
        // The details event acts on the selected entry, so a row is selected first.
        view.List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent details(wxEVT_SHOW_LOGDETAILS);
        view.ProcessWindowEvent(details);
    });
    RunCommand("JobLog");
    EXPECT_TRUE(test::FindAll<wxDialog>(&Window()).empty());

    // Connects again and opens a new dialog, to show that the earlier drop left nothing behind
    // that stops the log from working.
    Connect();
    test::ExpectDialog<JobLogDialog>([&](JobLogDialog& dialog) {
        JobLogView& view = dialog.View();
        EXPECT_TRUE(test::WaitUntil([&] { return view.Table() && view.List()->GetItemCount() > 0; }))
            << "The log works again.";
        dialog.Close(wxID_CANCEL);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);
}

// Runs the fixture once for each kind of refusal, a single one and a lasting one.
class JobLogFaults : public JobLogPage, public testing::WithParamInterface<test::Refusal>
{
};

TEST_P(JobLogFaults, ARefusedClearOrPrintIsToldAndThePageShowsTheServer)
{
    Open();
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.run = [&] { Press(ReportToolBar::PrintId); },
                         .check = [&](const test::FaultCase&) {
                             // Whether or not the refused call took effect, the page must end with
                             // as many rows as the log has entries.
                             ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == LogSize(); }));
                         }});
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.run = [&] { Press(ReportToolBar::ClearId); },
                         .check = [&](const test::FaultCase&) {
                             ASSERT_TRUE(test::WaitUntil([&] { return List().GetItemCount() == LogSize(); }));
                         }});
}

// The empty first argument leaves the tests' names without a prefix, and the function makes the
// ending from the kind of refusal.
INSTANTIATE_TEST_SUITE_P(, JobLogFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
