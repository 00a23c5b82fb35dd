#include "Benchmark.h"
#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogExport.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"
#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"
#include "server/managers/joblog/JobLogDocument.h"
#include "server/managers/joblog/SampleJobLog.h"
#include "support/Display.h"
#include "support/Environment.h"
#include "support/Fixtures.h"
#include "util/DCData.h"
#include "util/LocalPrint.h"

#include <orvane/framework/Files.h>

#include <json/writer.h>

#include <wx/frame.h>
#include <wx/timer.h>

#include <chrono>

#include <cstdio>
#include <unistd.h>

namespace
{

constexpr int Runs = 3;
/// For a filter or a sort, which takes a few milliseconds or less, and which one interruption would spoil.
constexpr int ShortRuns = 15;
/// For the print data, whose two sides each write a file to the disk and wait for it.
constexpr int PrintDataRuns = 7;
constexpr long Small = 10'000;
constexpr long Large = 100'000;
constexpr long ShownRows = 40; ///< what one screen of the list asks for
constexpr auto FilterText = "report";

struct NoList : LogsList
{
    void Invalidate(long) override {}
    void ClearFilters() override {}
    wxWindow* Window() override { return nullptr; }
};

struct NoOwner : LogsTableOwner
{
    void UpdateButtons() override {}
    void SetStatusBar() override {}
};

const char* const Titles[] = {"Quarterly report, final.pdf", "Menu \"Spring\" 2026.pdf", "Café flyer.pdf",
                              "Łódź brochure.pdf",           "Invoice 10432.ps",         "Training, part 2.docx",
                              "Annual report 2025.pdf",      "Poster A2.pdf"};

/// A log of `count` jobs over six weeks.
Json::Value LogDocument(long count)
{
    Json::Value document(Json::objectValue);
    for (long i = 0; i < count; ++i)
    {
        PrintedJob job;
        job.title = wxString::Format("%s %ld", wxString::FromUTF8(Titles[i % std::size(Titles)]), i);
        job.pages = 1 + static_cast<int>(i * 7919 % 97);
        job.printedAt = 1793606400 + i * (6 * 7 * 24 * 3600LL) / count;
        AppendEntry(document, EntryOfPrintedJob(job));
    }
    return document;
}

class JobLog : public test::ServerTest
{
protected:
    AccountDataManager& Log(long count)
    {
        HalvoServer& server = Connect();
        m_server = &server;
        server.Edit(JobLogDocument::Key, [&](Json::Value& document) { document = LogDocument(count); });
        auto& manager = server.Get<AccountDataManager>();
        manager.ClearJobLogInfo();
        manager.Initialize(nullptr, nullptr);
        DCData::Instance().SetDataSource(&server.DataSource());
        return manager;
    }

    std::unique_ptr<LogsDataTable> Table(AccountDataManager& manager)
    {
        auto table = std::make_unique<LogsDataTable>(&m_owner, &manager, &m_list, nullptr,
                                                     DefaultJobLogColumns(), UserLevel::Administrator);
        long count = 0;
        table->HeaderGetInfo(count);
        return table;
    }

    static void Filter(LogsDataTable& table, const wxString& name, const wxString& text)
    {
        long count = 0;
        table.HeaderGetInfo(count);
        for (long column = 0; column < count; ++column)
        {
            wxString key, title;
            table.HeaderGetColumnText(column, key, title);
            if (key != name)
                continue;
            long width = 0, flags = 0, position = 0, extra = 0;
            enumZqListCtrlFilterTypes type = ZqListFilter_None;
            wxString old;
            bool exact = false;
            table.HeaderGetColumnInfo(column, width, flags, position, type, old, extra, exact);
            table.HeaderSetColumnInfo(column, width, flags, position, type, text, 0, false);
        }
    }

    double TimeFill(long count)
    {
        AccountDataManager& manager = Log(count);
        return bench::BestOf(Runs, [&] {
            auto table = Table(manager);
            table->ListSort("timestamp done printing", false);
            const auto columns = table->GetVisibleColumns();
            wxString text;
            for (long row = 0; row < ShownRows; ++row)
                for (const LogsColumnInfo& column : columns)
                    table->RowGetText(row, column.name, text);
        });
    }

    /// The two logs' sorts take their runs in turn, so that a change in the machine's load falls on both alike;
    /// each timed sort follows an untimed one of the same log, so that both start from caches that hold what
    /// their sorts read.
    std::pair<double, double> TimeSorts(long smaller, long larger)
    {
        // A table holds the rows of the reading it took, so the smaller log's stays as the larger one is read.
        const auto small = Table(Log(smaller));
        const auto large = Table(Log(larger));
        bool smallAscending = false;
        bool largeAscending = false;
        const auto sortSmall = [&] { small->ListSort("title", smallAscending = !smallAscending); };
        const auto sortLarge = [&] { large->ListSort("title", largeAscending = !largeAscending); };
        const auto times = bench::BestOfInTurn(ShortRuns, sortSmall, sortLarge, sortSmall, sortLarge);
        EXPECT_EQ(small->GetCount(), smaller);
        EXPECT_EQ(large->GetCount(), larger);
        return times;
    }

    /// The same filter on two logs, which take their runs in turn.
    std::pair<double, double> TimeFilters(long smaller, long larger, const wxString& column, const wxString& text)
    {
        const auto small = Table(Log(smaller));
        const auto large = Table(Log(larger));
        for (LogsDataTable* table : {small.get(), large.get()})
            table->ListSort("timestamp done printing", false);
        return bench::BestOfInTurn(
            ShortRuns, [&] { Filter(*small, column, text); }, [&] { Filter(*large, column, text); },
            [&] { small->ClearFilters(); }, [&] { large->ClearFilters(); });
    }

    HalvoServer* m_server = nullptr;
    NoList m_list;
    NoOwner m_owner;
};

/// Writes the bytes as our own files are written: all at once, and on disk before it returns.
void WriteOnce(const std::filesystem::path& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    fsync(fileno(file));
    std::fclose(file);
}

TEST_F(JobLog, FillGrowsWithTheLog)
{
    const double small = TimeFill(Small);
    const double large = TimeFill(Large);
    bench::Report("Filling the job log's table, 100,000 entries against 10,000", large, small, 12);
}

TEST_F(JobLog, SortGrowsWithTheLog)
{
    const auto [small, large] = TimeSorts(Small, Large);
    bench::Report("Sorting the job log by title, 100,000 entries against 10,000", large, small, 14);
}

TEST_F(JobLog, TextFilterGrowsWithTheLog)
{
    const auto [small, large] = TimeFilters(Small, Large, "title", FilterText);
    bench::Report("A text filter on the job log, 100,000 entries against 10,000", large, small, 12);
}

TEST_F(JobLog, DateFilterGrowsWithTheLog)
{
    const auto [small, large] = TimeFilters(Small, Large, "timestamp done printing", "2026-11-10#2026-11-20");
    bench::Report("A date filter on the job log, 100,000 entries against 10,000", large, small, 12);
}

TEST_F(JobLog, TextFilterCostsLittleMoreThanFindingTheText)
{
    auto table = Table(Log(Large));
    table->ListSort("timestamp done printing", false);
    std::vector<std::string> titles;
    std::vector<const JobLogInfo*> rows;
    const JobLogRows held = m_server->Get<AccountDataManager>().GetJobLogInfo(rows);
    for (const JobLogInfo* row : rows)
        titles.push_back(row->GetDisplayValueString("title").utf8_string());
    size_t found = 0;
    // The two take their runs in turn, so that a change in the machine's load falls on both alike.
    const auto [ours, reference] = bench::BestOfInTurn(
        ShortRuns, [&] { Filter(*table, "title", FilterText); },
        [&] {
            found = 0;
            for (const std::string& title : titles)
                found += title.find(FilterText) != std::string::npos;
        },
        [&] { table->ClearFilters(); });
    EXPECT_GT(found, 0u);
    EXPECT_EQ(table->GetCount(), static_cast<long>(found));
    bench::Report("A text filter over 100,000 titles, against std::string::find over them", ours, reference, 3);
}

/// Notes the longest time between two of its ticks while it runs: how long the window stops answering.
class PauseWatch : public wxTimer
{
public:
    void Begin()
    {
        m_last = Clock::now();
        Start(TickMilliseconds);
    }

    void Notify() override
    {
        const auto now = Clock::now();
        m_longest = std::max(m_longest, std::chrono::duration<double, std::milli>(now - m_last).count());
        m_last = now;
    }

    /// Counts the time since the last tick too.
    double End()
    {
        Notify();
        Stop();
        return m_longest;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int TickMilliseconds = 2;
    Clock::time_point m_last;
    double m_longest = 0;
};

TEST_F(JobLog, TextExportCostsLittleMoreThanWritingItsBytesAndTheWindowKeepsAnswering)
{
    AccountDataManager& manager = Log(Large);
    auto table = Table(manager);
    table->ListSort("timestamp done printing", false);
    ASSERT_EQ(table->GetCount(), Large);
    // As the operator runs it from the page: on a worker, under the progress dialog of a window.
    test::StartToolkit();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Job Log", {60, 60}, {640, 450});
    window->Show();
    test::WaitUntilDrawn(window);

    const auto file = test::Home() / "export.txt";
    const wxString path = wxString::FromUTF8(file.string());
    PauseWatch watch;
    double longestPause = 0;
    const double ours = bench::BestOf(Runs, [&] {
        watch.Begin();
        EXPECT_EQ(ExportJobLog(manager, *table, static_cast<int>(JobLogFileType::Tab), true, path, window), 0);
        longestPause = watch.End();
    });
    const std::string bytes = ReadWholeFile(file).value_or("");
    EXPECT_GT(bytes.size(), static_cast<size_t>(Large * 100));
    const auto copy = test::Home() / "copy.txt";
    const double reference = bench::BestOf(Runs, [&] { WriteOnce(copy, bytes); });
    bench::Report("Exporting a view of 100,000 entries as tab text, against one fwrite of its bytes", ours,
                  reference, 8);
    window->Destroy();
    bench::Report("The window's longest pause during that export, against 100 ms", longestPause, 100, 1);
}

TEST_F(JobLog, PrintDataCostsLittleMoreThanJsonCppWritingIt)
{
    constexpr long rows = Small;
    wxArrayString titles;
    for (const char* title : {"Printed", "Time", "Title", "Status", "User", "Pages", "Media Type"})
        titles.push_back(title);
    std::vector<wxArrayString> texts(rows, titles);
    for (long row = 0; row < rows; ++row)
        texts[row][2] = wxString::FromUTF8(Titles[row % std::size(Titles)]);
    const auto file = test::Home() / "Joblog" / "Joblog192_0_2_10.json";
    std::filesystem::create_directories(file.parent_path());

    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Each side makes its document, writes it and lets it go within its run, and the two take their runs in
    // turn: each starts from the memory that the other has just given back, as large as its own.
    std::string ours;
    std::string reference;
    const auto [oursMs, referenceMs] = bench::BestOfInTurn(
        PrintDataRuns,
        [&] {
            Json::Value document(Json::objectValue);
            WriteData(document, "JoblogTotalRows", rows);
            WriteData(document, "ServerName", wxString("Aurora"));
            WriteData(document, "HeaderName", wxString("Job Log"));
            WriteData(document, "DeviceName", wxString("Halvo C900 Color Press"));
            WriteData(document, "TitleName", wxString("Job Log"));
            WriteData(document, "ColumnTitles", titles);
            for (long row = 0; row < rows; ++row)
                WriteData(document, wxString::Format("JoblogText%ld", row), texts[row]);
            ours = Json::writeString(builder, document);
            EXPECT_TRUE(WriteWholeFile(file, ours, 0600));
        },
        // JsonCpp alone: the same document made from the same texts, and written once.
        [&] {
            Json::Value plain(Json::objectValue);
            plain["JoblogTotalRows"] = static_cast<int>(rows);
            plain["ServerName"] = "Aurora";
            plain["HeaderName"] = "Job Log";
            plain["DeviceName"] = "Halvo C900 Color Press";
            plain["TitleName"] = "Job Log";
            const auto array = [](const wxArrayString& texts) {
                Json::Value made(Json::arrayValue);
                for (const wxString& text : texts)
                    made.append(text.utf8_string());
                return made;
            };
            plain["ColumnTitles"] = array(titles);
            for (long row = 0; row < rows; ++row)
                plain[wxString::Format("JoblogText%ld", row).utf8_string()] = array(texts[row]);
            reference = Json::writeString(builder, plain);
            EXPECT_TRUE(WriteWholeFile(file, reference, 0600));
        });
    EXPECT_EQ(ours, reference);
    bench::Report("The print-data file of 10,000 rows, against JsonCpp writing the same document once", oursMs,
                  referenceMs, 1.5);
}

} // namespace
