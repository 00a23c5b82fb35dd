#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogExport.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"
#include "UIPlugins/Logs/JobLog/Export/ViewText.h"
#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"
#include "UIPlugins/Logs/JobLog/Table/LogsFilterRules.h"
#include "server/managers/joblog/JobLogDocument.h"
#include "server/managers/joblog/JobLogFiles.h"
#include "server/managers/joblog/SampleJobLog.h"
#include "support/Environment.h"
#include "support/Fixtures.h"
#include "util/DCData.h"
#include "util/ProgressWork.h"

#include <orvane/framework/Files.h>
#include <orvane/ui/Text.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace
{

/// Stands in for the list control: counts what it is told.
struct FakeList : LogsList
{
    void Invalidate(long) override { ++invalidated; }
    void ClearFilters() override { ++cleared; }
    wxWindow* Window() override { return nullptr; }
    int invalidated = 0;
    int cleared = 0;
};

struct FakeOwner : LogsTableOwner
{
    void UpdateButtons() override { ++updates; }
    void SetStatusBar() override { ++updates; }
    int updates = 0;
};

long long LocalTime(int day, int hour, int minute, int second)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Nov, 2026,
                      static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute),
                      static_cast<wxDateTime::wxDateTime_t>(second))
        .GetTicks();
}

/// A log of a few jobs, oldest first.
Json::Value SmallLog()
{
    const struct
    {
        const char* title;
        int pages;
        long long printed;
        int ranges;
    } jobs[] = {
        {"Alpha report", 12, LocalTime(2, 23, 59, 59), 0},
        {"alphabet soup", 3, LocalTime(3, 0, 0, 1), 0},
        {"Beta, final", 40, LocalTime(4, 10, 0, 0), 0},
        {"Gamma \"draft\"", 7, LocalTime(5, 10, 0, 0), 3},
        {"Łódź café", 1, LocalTime(6, 10, 0, 0), 0},
        {"Alpha report 2", 5, LocalTime(7, 10, 0, 0), 0},
    };
    Json::Value document(Json::objectValue);
    for (const auto& job : jobs)
    {
        PrintedJob printed;
        printed.title = wxString::FromUTF8(job.title);
        printed.pages = job.pages;
        printed.printedAt = job.printed;
        Json::Value entry = EntryOfPrintedJob(printed);
        for (int i = 0; i < job.ranges; ++i)
        {
            Json::Value range;
            range["page range"] = wxString::Format("%d-%d", i + 1, i + 1).utf8_string();
            range["media type"] = i == 1 ? "Coated" : "Plain";
            if (i != 2)
                range["input slot"] = "Tray 1";
            entry[JobLogDocument::Ranges].append(range);
        }
        AppendEntry(document, entry);
    }
    return document;
}

class JobLogTable : public test::ServerTest
{
protected:
    AccountDataManager& Manager(int level = UserLevel::Administrator, bool small = true)
    {
        HalvoServer& server = Connect(SampleServer::Color, level);
        m_server = &server;
        if (small)
            server.Edit(JobLogDocument::Key, [](Json::Value& document) { document = SmallLog(); });
        auto& manager = server.Get<AccountDataManager>();
        manager.Initialize(nullptr, nullptr);
        DCData::Instance().SetDataSource(&server.DataSource());
        return manager;
    }

    LogsDataTable& Table(std::vector<LogsColumnInfo> given = {}, int level = UserLevel::Administrator)
    {
        AccountDataManager& manager = Manager(level);
        m_table = std::make_unique<LogsDataTable>(&m_owner, &manager, &m_list, nullptr, given, level);
        long count = 0;
        m_table->HeaderGetInfo(count);
        return *m_table;
    }

    /// The column's number in the table.
    static long ColumnOf(LogsDataTable& table, const wxString& name)
    {
        long count = 0;
        table.HeaderGetInfo(count);
        for (long column = 0; column < count; ++column)
        {
            wxString key, title;
            table.HeaderGetColumnText(column, key, title);
            if (key == name)
                return column;
        }
        return -1;
    }

    static void Filter(LogsDataTable& table, const wxString& name, const wxString& text, bool exact = false)
    {
        const long column = ColumnOf(table, name);
        long width = 0, flags = 0, position = 0, extra = 0;
        enumZqListCtrlFilterTypes type = ZqListFilter_None;
        wxString old;
        bool oldExact = false;
        table.HeaderGetColumnInfo(column, width, flags, position, type, old, extra, oldExact);
        table.HeaderSetColumnInfo(column, width, flags, position, type, text, 0, exact);
    }

    static std::vector<wxString> Shown(LogsDataTable& table, const wxString& name = "title")
    {
        std::vector<wxString> texts;
        for (long row = 0; row < table.GetCount(); ++row)
        {
            wxString text;
            table.RowGetText(row, name, text);
            texts.push_back(text);
        }
        return texts;
    }

    HalvoServer& Server() { return *m_server; }

    HalvoServer* m_server = nullptr;
    FakeList m_list;
    FakeOwner m_owner;
    std::unique_ptr<LogsDataTable> m_table;
};

TEST_F(JobLogTable, WithoutALayoutTheFourDefaultColumnsComeFirstAndAGivenHiddenOneStaysHidden)
{
    LogsDataTable& table = Table();
    std::map<wxString, int> positions;
    for (const LogsColumnInfo& column : table.GetVisibleColumns())
        positions[column.name] = column.position;
    EXPECT_EQ(positions, (std::map<wxString, int>{{"media type", 0}, {"print status", 1}, {"time", 2}, {"title", 3}}));

    LogsColumnInfo hidden;
    hidden.name = "title";
    hidden.position = -1;
    LogsColumnInfo shown;
    shown.name = "username";
    shown.position = 0;
    shown.width = 77;
    LogsDataTable& given = Table({hidden, shown});
    const auto visible = given.GetVisibleColumns();
    EXPECT_EQ(std::ranges::count(visible, wxString("title"), &LogsColumnInfo::name), 0);
    const auto user = std::ranges::find(visible, wxString("username"), &LogsColumnInfo::name);
    ASSERT_NE(user, visible.end());
    EXPECT_EQ(user->width, 77);
}

TEST_F(JobLogTable, RowsAppearWithTheFirstSortNumbersByValueTextsWithoutCase)
{
    LogsDataTable& table = Table();
    EXPECT_EQ(table.GetCount(), 0);

    table.ListSort("num pages", true);
    EXPECT_THAT(Shown(table, "num pages"), ElementsAre("1", "3", "5", "7", "12", "40"));
    table.ListSort("num pages", false);
    EXPECT_THAT(Shown(table, "num pages"), ElementsAre("40", "12", "7", "5", "3", "1"));
    table.ListSort("title", true);
    EXPECT_THAT(Shown(table), ElementsAre("Alpha report", "Alpha report 2", "alphabet soup", "Beta, final",
                                          "Gamma \"draft\"", wxString::FromUTF8("Łódź café")));
    // The default order: newest first.
    table.ListSort("timestamp done printing", false);
    EXPECT_EQ(Shown(table).front(), "Alpha report 2");
    EXPECT_EQ(Shown(table, "media type")[2], _("Mixed"));
}

TEST_F(JobLogTable, ATitleSortFollowsANewReadingOfTheLogAndKeepsEqualTitlesInTheRowsOrderBothWays)
{
    LogsDataTable& table = Table();
    table.ListSort("title", true);
    ASSERT_EQ(Shown(table).front(), "Alpha report");

    Server().Edit(JobLogDocument::Key, [](Json::Value& document) {
        document = Json::Value(Json::objectValue);
        int day = 2;
        for (const char* title : {"Zulu", "alpha", "Mike", "ALPHA"})
        {
            PrintedJob job;
            job.title = title;
            job.pages = 1;
            job.printedAt = LocalTime(day++, 10, 0, 0);
            AppendEntry(document, EntryOfPrintedJob(job));
        }
    });
    AccountDataManager& manager = Server().Get<AccountDataManager>();
    manager.ClearJobLogInfo();
    manager.Initialize(nullptr, nullptr);
    std::vector<const JobLogInfo*> entries;
    const JobLogRows held = manager.GetJobLogInfo(entries);
    table.UpdateJob(held, entries);
    // The rows come newest first.
    EXPECT_THAT(Shown(table), ElementsAre("ALPHA", "alpha", "Mike", "Zulu"));
    table.ListSort("title", false);
    EXPECT_THAT(Shown(table), ElementsAre("Zulu", "Mike", "ALPHA", "alpha"));
}

TEST_F(JobLogTable, ANumberSortTakesTheReadersOrderWhereItKnowsOneAndKeepsEqualRowsInTheLogsOrder)
{
    // "num pages" of jobs j0, j1, ... as stored, oldest first; the log reads newest first.
    const struct
    {
        std::vector<Json::Value> pages;
        std::vector<wxString> ascending, descending;
    } cases[] = {
        {{1, 2, 3}, {"j0", "j1", "j2"}, {"j2", "j1", "j0"}},
        {{1, 2, 2, 3}, {"j0", "j2", "j1", "j3"}, {"j3", "j2", "j1", "j0"}},
        {{2, 2}, {"j1", "j0"}, {"j1", "j0"}},
        {{3, Json::Value(), "7"}, {"j1", "j0", "j2"}, {"j2", "j0", "j1"}},
        {{5, "4", 3}, {"j2", "j1", "j0"}, {"j0", "j1", "j2"}},
    };
    AccountDataManager& manager = Manager();
    for (const auto& test : cases)
    {
        Json::Value document(Json::objectValue);
        for (size_t i = 0; i < test.pages.size(); ++i)
        {
            PrintedJob job;
            job.title = wxString::Format("j%zu", i);
            job.printedAt = LocalTime(2, 10, 0, 0) + static_cast<long long>(i);
            Json::Value entry = EntryOfPrintedJob(job);
            if (test.pages[i].isNull())
                entry[JobLogDocument::Values].removeMember("num pages");
            else
                entry[JobLogDocument::Values]["num pages"] = test.pages[i];
            AppendEntry(document, entry);
        }
        Server().Edit(JobLogDocument::Key, [&](Json::Value& stored) { stored = document; });
        manager.ClearJobLogInfo();
        LogsDataTable table(&m_owner, &manager, &m_list, nullptr, {}, UserLevel::Administrator);
        table.ListSort("num pages", true);
        EXPECT_EQ(Shown(table), test.ascending) << test.pages.size() << " jobs";
        table.ListSort("num pages", false);
        EXPECT_EQ(Shown(table), test.descending) << test.pages.size() << " jobs";
    }
}

TEST_F(JobLogTable, FiltersNarrowOnlyWhereNoRowCanComeBack)
{
    const struct
    {
        const char* text;
        bool exact;
        std::vector<const char*> titles;
    } steps[] = {
        {"alp", false, {"Alpha report", "alphabet soup", "Alpha report 2"}},
        {"alph", false, {"Alpha report", "alphabet soup", "Alpha report 2"}},
        {"alpha r", false, {"Alpha report", "Alpha report 2"}},
        {"alpha", false, {"Alpha report", "alphabet soup", "Alpha report 2"}}, // a deleted letter widens
        {"alpha report", true, {"Alpha report"}},                             // case aside, the whole text
        {"alpha report", false, {"Alpha report", "Alpha report 2"}},           // from exact: all rows again
        {"ÓDŹ", false, {"Łódź café"}},
        {"", false, {"Alpha report", "alphabet soup", "Beta, final", "Gamma \"draft\"", "Łódź café", "Alpha report 2"}},
    };
    LogsDataTable& table = Table();
    table.ListSort("time", true);
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.text);
        Filter(table, "title", wxString::FromUTF8(step.text), step.exact);
        std::vector<wxString> expected;
        for (const char* title : step.titles)
            expected.push_back(wxString::FromUTF8(title));
        EXPECT_THAT(Shown(table), ElementsAreArray(expected));
    }
    EXPECT_GT(m_owner.updates, 0);
}

TEST_F(JobLogTable, NarrowingRuleTable)
{
    const struct
    {
        FilterStringAndMatch before;
        FilterStringAndMatch after;
        enumZqListCtrlFilterTypes type;
        bool narrows;
    } cases[] = {
        {{"ab", false}, {"abc", false}, ZqListFilter_Text, true},
        {{"AB", false}, {"xabc", false}, ZqListFilter_Choice, true},
        {{"abc", false}, {"ab", false}, ZqListFilter_Text, false},
        {{"ab", true}, {"abc", false}, ZqListFilter_Text, false},
        {{"ab", false}, {"abc", true}, ZqListFilter_Text, false},
        {{"2026-11-03#To", false}, {"2026-11-03#To", false}, ZqListFilter_Date, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.after.text);
        EXPECT_EQ(FilterNarrows(c.before, c.after, c.type), c.narrows);
    }
}

TEST(JobLogTextFilter, TheLowerCasedBytesOfATextMatchAsTheTextItself)
{
    // Letters of each length of their bytes, and values that are no characters, which must neither be lost
    // nor match a part of another letter's bytes.
    const auto text = [](std::initializer_list<wchar_t> letters) { return wxString(letters.begin(), letters.size()); };
    const wxString texts[] = {
        "Monthly Report.pdf",
        text({L'R', L'\u00c9', L'S', L'U', L'M', L'\u00c9'}),
        text({L'\u65e5', L'\u672c', L'\u8a9e', L'-', L'\U0001F600'}),
        text({L'a', static_cast<wchar_t>(0xD800), L'b', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0x7FFFFFFF),
              static_cast<wchar_t>(-1)}),
        text({L'\u0101', L'\u0181'}),
        "",
    };
    const wxString filters[] = {
        "report", "REPORT.PDF", "monthly report.pdf", "x", text({L'\u00e9', L's'}), text({L'\u00e9'}),
        text({L'\u672c', L'\u8a9e'}), text({L'\U0001F600'}), text({static_cast<wchar_t>(0xD800)}),
        text({static_cast<wchar_t>(0x7FFFFFFF), static_cast<wchar_t>(-1)}), text({static_cast<wchar_t>(0x110000)}),
        text({L'\u0181'}), text({L'\u0101', L'\u0181'}), text({L'\u0180'}), "",
    };
    for (const bool exact : {false, true})
        for (size_t f = 0; f < std::size(filters); ++f)
        {
            const TextFilter filter({filters[f], exact});
            for (size_t t = 0; t < std::size(texts); ++t)
                EXPECT_EQ(filter.MatchesLower(LowerText(texts[t])), filter.Matches(texts[t]))
                    << "exact " << exact << ", filter " << f << ", text " << t;
        }
    EXPECT_NE(LowerText(text({static_cast<wchar_t>(0xD800)})), LowerText(text({static_cast<wchar_t>(0xDFFF)})));
    EXPECT_EQ(LowerText(L"R\u00c9sum\u00e9"), "r\xC3\xA9sum\xC3\xA9") << "UTF-8 where it is UTF-8";
}

TEST_F(JobLogTable, DateFilterCountsLocalDaysWithBothBoundsInclusive)
{
    LogsDataTable& table = Table();
    table.ListSort("time", true);
    const wxString from = _("Filter_From");
    const wxString to = _("Filter_To");
    const struct
    {
        wxString text;
        std::vector<const char*> titles;
    } cases[] = {
        {"2026-11-03#" + to, {"alphabet soup", "Beta, final", "Gamma \"draft\"", "Łódź café", "Alpha report 2"}},
        {from + "#2026-11-02", {"Alpha report"}},
        {"2026-11-04#2026-11-05", {"Beta, final", "Gamma \"draft\""}},
        {from + "#" + to, {}},
        {"no date#" + to, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        Filter(table, "timestamp done printing", c.text);
        std::vector<wxString> expected;
        for (const char* title : c.titles)
            expected.push_back(wxString::FromUTF8(title));
        EXPECT_THAT(Shown(table), ElementsAreArray(expected));
    }
}

TEST_F(JobLogTable, DateFilterFollowsANewServerTimeOffsetOverTheSameRows)
{
    LogsDataTable& table = Table();
    table.ListSort("time", true);
    Filter(table, "timestamp done printing", "2026-11-02#2026-11-02");
    EXPECT_THAT(Shown(table), ElementsAre("Alpha report"));

    // The server's clock now runs an hour behind: the job printed a second after midnight on the 3rd
    // falls on the 2nd.
    Server().SetCapability("TimeAdjustment", -3600);
    Filter(table, "timestamp done printing", "2026-11-01#2026-11-02");
    EXPECT_THAT(Shown(table), ElementsAre("Alpha report", "alphabet soup"));
}

TEST_F(JobLogTable, MixedMediaRowOpensIntoItsRangesUntilTheNextSort)
{
    LogsDataTable& table = Table();
    table.ListSort("title", true);
    const long gamma = 4;
    ASSERT_TRUE(table.IsJobMixedMedia(gamma));
    IDataZqListCtrl* sub = nullptr;
    table.RowGetSubTable(gamma - 1, sub);
    EXPECT_EQ(sub, nullptr);
    table.RowGetSubTable(gamma, sub);
    ASSERT_NE(sub, nullptr);
    IDataZqListCtrl* again = nullptr;
    table.RowGetSubTable(gamma, again);
    EXPECT_EQ(again, sub);

    long rows = 0, count = 0;
    wxString key;
    bool ascending = false;
    wxImageList* images = nullptr;
    sub->ListGetInfo(rows, key, ascending, images);
    sub->HeaderGetInfo(count);
    EXPECT_EQ(rows, 3);
    std::vector<wxString> keys(count);
    for (long c = 0; c < count; ++c)
    {
        wxString title;
        sub->HeaderGetColumnText(c, keys[c], title);
    }
    EXPECT_THAT(keys, ElementsAre("input slot", "media size", "media type", "page range"));
    const auto text = [&](long row, const wxString& name) {
        wxString cell = "untouched";
        sub->RowGetText(row, name, cell);
        return cell;
    };
    EXPECT_EQ(text(0, "page range"), "1-1");
    EXPECT_EQ(text(2, "page range"), "3-3");
    EXPECT_EQ(text(1, "media type"), "Coated");
    EXPECT_EQ(text(2, "input slot"), "");
    sub->ListSort("page range", false);
    EXPECT_EQ(text(0, "page range"), "1-1");

    // Any new reading of the log, sorted or not, drops the sub-tables made from the old one.
    std::vector<const JobLogInfo*> entries;
    JobLogRows held = Server().Get<AccountDataManager>().GetJobLogInfo(entries);
    table.UpdateJobNoSort(held, entries);
    table.ListSort("title", true);
    IDataZqListCtrl* fresh = nullptr;
    table.RowGetSubTable(gamma, fresh);
    ASSERT_NE(fresh, nullptr);
    wxString cell;
    fresh->RowGetText(0, "page range", cell);
    EXPECT_EQ(cell, "1-1");
}

TEST_F(JobLogTable, AGuestGetsNoSubTable)
{
    LogsDataTable& table = Table({}, UserLevel::Guest);
    table.ListSort("title", true);
    IDataZqListCtrl* sub = nullptr;
    table.RowGetSubTable(4, sub);
    EXPECT_EQ(sub, nullptr);
}

TEST_F(JobLogTable, SizeShowsMegabytesAndChoicesComeFromAllRows)
{
    LogsDataTable& table = Table();
    table.ListSort("time", true);
    wxString size;
    table.RowGetText(0, "size", size);
    EXPECT_EQ(size, FormatMBSize(12 * 48 * 1024));

    Filter(table, "title", "Beta");
    wxArrayString choices;
    choices.push_back("Kept");
    table.GetFilterChoices("username", choices);
    EXPECT_THAT(std::vector<wxString>(choices.begin(), choices.end()), ElementsAre("Kept", "operator"));

    std::vector<const JobLogInfo*> none;
    table.UpdateJob(nullptr, none);
    wxArrayString empty;
    table.GetFilterChoices("username", empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(JobLogTable, ClearFiltersShowsEveryRowAgain)
{
    LogsDataTable& table = Table();
    table.ListSort("time", true);
    Filter(table, "title", "beta");
    ASSERT_EQ(table.GetCount(), 1);
    table.ClearFilters();
    EXPECT_EQ(table.GetCount(), 6);
    EXPECT_EQ(m_list.cleared, 1);
}

TEST_F(JobLogTable, StoredLayoutGetsThePrintedTimeInFrontAndKeepsHiddenColumnsHidden)
{
    std::vector<LogsColumnInfo> stored(2);
    stored[0].name = "title";
    stored[0].position = 0;
    stored[1].name = "username";
    stored[1].position = -1;
    const auto given = WithPrintedTimeFirst(stored);
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0].name, "timestamp done printing");
    EXPECT_EQ(given[0].position, 0);
    EXPECT_EQ(given[1].position, 1);
    EXPECT_EQ(given[2].position, -1);
    EXPECT_EQ(WithPrintedTimeFirst(given), given);

    AccountDataManager& manager = Manager();
    JobLogLayout aurora(&manager, "Aurora", "AccountDataPreferences/192.0.2.10");
    EXPECT_EQ(aurora.LoadColumnInfo(), DefaultJobLogColumns());
    ASSERT_TRUE(aurora.SaveVisibleColumns(stored));
    EXPECT_EQ(JobLogLayout(&manager, "Aurora", "AccountDataPreferences/192.0.2.10").LoadColumnInfo(), given);
    EXPECT_EQ(JobLogLayout(&manager, "Aurora", "AccountDataPreferences/192.0.2.20").LoadColumnInfo(),
              DefaultJobLogColumns());
}

TEST_F(JobLogTable, CurrentViewExportHoldsTheShownRowsInOrderWithTheirRanges)
{
    LogsDataTable& table = Table(DefaultJobLogColumns());
    AccountDataManager& manager = Server().Get<AccountDataManager>();
    table.ListSort("title", true);
    Filter(table, "title", "a");

    const auto file = test::Home() / "view.txt";
    const wxString path = wxString::FromUTF8(file.string());
    ASSERT_EQ(ExportJobLog(manager, table, static_cast<int>(JobLogFileType::Comma), true, path), 0);
    std::string text = ReadWholeFile(file).value_or("");
    EXPECT_EQ(std::ranges::count(text, '\n'), 1 + table.GetCount());
    EXPECT_LT(text.find("Alpha report,"), text.find("\"Beta, final\""));
    EXPECT_LT(text.find("\"Beta, final\""), text.find("\"Gamma \"\"draft\"\"\""));
    EXPECT_NE(text.find("Łódź café"), std::string::npos);

    Filter(table, "title", "gamma");
    const ViewTexts view = GetColumnInfoCurrentView(table, true);
    ASSERT_EQ(view.rows.size(), 4u);
    const int mediaType = view.titles.Index("Media Type");
    ASSERT_NE(mediaType, wxNOT_FOUND);
    EXPECT_EQ(view.rows[0][mediaType], _("Mixed"));
    EXPECT_EQ(view.rows[2][mediaType], "Coated");
    EXPECT_EQ(view.titles.back(), "Page Range");
    EXPECT_EQ(view.rows[1][view.titles.size() - 1], "1-1");
    EXPECT_EQ(view.rows[1][0], "");

    EXPECT_NE(ExportJobLog(manager, table, static_cast<int>(JobLogFileType::Tab), true,
                           wxString::FromUTF8((test::Home() / "no" / "such" / "folder.txt").string())),
              0);
    EXPECT_EQ(ExportJobLog(manager, table, 6, true, path), AccountDataManager::BadArgument);
}

TEST_F(JobLogTable, ViewTextIsWhatTheTextsOfTheViewMakeByteForByte)
{
    for (const int level : {UserLevel::Administrator, UserLevel::Guest})
    {
        SCOPED_TRACE(level);
        LogsDataTable& table = Table(DefaultJobLogColumns(), level);
        AccountDataManager& manager = Server().Get<AccountDataManager>();
        table.ListSort("title", true);
        for (const char* filter : {"", "a"})
        {
            Filter(table, "title", filter);
            for (const bool mixed : {false, true})
                for (const wchar_t separator : {L'\t', L',', L'ó'})
                {
                    SCOPED_TRACE(testing::Message() << filter << " " << mixed << " " << int(separator));
                    const ViewTexts view = GetColumnInfoCurrentView(table, mixed);
                    EXPECT_EQ(ViewText(table, manager, mixed).Text(separator),
                              JobLogText(view.titles, view.rows, separator));
                }
        }
    }
}

TEST_F(JobLogTable, ACancelledViewTextGivesNothing)
{
    LogsDataTable& table = Table();
    table.ListSort("title", true);
    WorkProgress cancelled(std::make_shared<std::atomic<bool>>(true));
    EXPECT_EQ(ViewText(table, Server().Get<AccountDataManager>(), true).Text(L'\t', &cancelled), std::nullopt);
}

} // namespace
