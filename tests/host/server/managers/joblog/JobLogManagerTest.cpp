/*
 * Runs the job log of the sample servers through its whole life: reading, printing, clearing,
 * exporting as text or PDF, and keeping the column layout. Most tests go through a fixture that
 * connects to a server and hands out its AccountDataManager, whose answers are then held against
 * the 200 entries of the sample log. Changes are reported to listeners and may arrive late, so
 * tests wait for them before they compare. Refused actions are checked twice, by the answer and by
 * the log or the job list staying as it was.
 */
#include "server/managers/joblog/JobLogFiles.h"
#include "server/managers/joblog/SampleJobLog.h"
#include "server/managers/joblog/SimulatedJobLog.h"
#include "support/Fixtures.h"
#include "support/Environment.h"
#include "support/Process.h"
#include "support/Windows.h"

#include <orvane/framework/Files.h>
#include <orvane/managers/AccountDataManager.h>
#include <orvane/managers/AccountDataPreferences.h>

#include <atomic>
#include <mutex>

using testing::HasSubstr;

namespace
{

wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString made;
    for (const char* text : texts)
        made.push_back(wxString::FromUTF8(text));
    return made;
}

JobLogTable Table(wxArrayString titles, std::initializer_list<wxArrayString> rows)
{
    return {std::move(titles), rows};
}

// Manager has to be called before Server, because it makes the connection that Server returns.
class JobLogStore : public test::ServerTest
{
protected:
    // Each call connects anew and points m_server at the server of that call, so Server follows
    // the latest one.
    AccountDataManager& Manager(int level = UserLevel::Administrator, const wxString& name = SampleServer::Color)
    {
        HalvoServer& server = Connect(name, level);
        m_server = &server;
        auto& manager = server.Get<AccountDataManager>();
        manager.Initialize(nullptr, nullptr);
        return manager;
    }
    HalvoServer& Server() { return *m_server; }

    // The hold on the entries ends when this returns. A test that keeps using entries through a
    // clear must take its own hold, as EntriesHandedOutStayValidWhileHeldThroughAClear does.
    static std::vector<const JobLogInfo*> Rows(const AccountDataManager& manager)
    {
        std::vector<const JobLogInfo*> rows;
        const JobLogRows held = manager.GetJobLogInfo(rows);
        return rows;
    }

    /// Hears the kinds of change that the manager reports, as one of its listeners.
    struct Listener
    {
        explicit Listener(AccountDataManager& manager) : manager(manager)
        {
            // The listener's own address is the context, which Heard casts back and the destructor
            // uses to withdraw. A Listener must therefore stay where it was built.
            manager.SetEventsCallBack(&Listener::Heard, this, false);
        }
        // Withdrawn in the destructor's body, while the mutex and the list that Heard uses still
        // exist.
        ~Listener() { manager.WithdrawCallBacks(this); }
        static void Heard(void* context, void* data)
        {
            auto& listener = *static_cast<Listener*>(context);
            // Reports may come on another thread while a test polls Kinds, so both sides take the
            // lock.
            const std::lock_guard lock(listener.mutex);
            listener.kinds.push_back(*static_cast<int*>(data));
        }
        // Returns a copy, so the caller can look at it after the lock is gone.
        std::vector<int> Kinds()
        {
            const std::lock_guard lock(mutex);
            return kinds;
        }
        AccountDataManager& manager;
        std::mutex mutex;
        std::vector<int> kinds;
    };

    // A file that cannot be read gives an empty text, which then fails the comparison in the test.
    static std::string FileText(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(""); }

private:
    HalvoServer* m_server = nullptr;
};

TEST_F(JobLogStore, EachSampleServerHasALogThatFitsIt)
{
    const auto colourPages = [](const std::vector<const JobLogInfo*>& rows) {
        long pages = 0;
        for (const JobLogInfo* row : rows)
        {
            long count = 0;
            // An entry whose value is no number adds nothing to the sum.
            if (row->GetJobAttribute("total color pages printed")->rawValue.ToLong(&count))
                pages += count;
        }
        return pages;
    };
    const auto aurora = Rows(Manager());
    const auto basalt = Rows(Manager(UserLevel::Administrator, SampleServer::Monochrome));
    EXPECT_EQ(colourPages(basalt), 0) << "a black-and-white server lists colour pages";
    // Differing sizes show that the servers do not share one log.
    EXPECT_NE(basalt.size(), aurora.size());
    EXPECT_FALSE(std::ranges::any_of(basalt, [](const JobLogInfo* row) { return row->IsMixedMedia(); }));
    const auto cobalt = Rows(Manager(UserLevel::Administrator, SampleServer::Older));
    EXPECT_GT(colourPages(cobalt), 0);
    EXPECT_NE(cobalt.size(), aurora.size());
}

TEST_F(JobLogStore, SampleLogHoldsWeeksOfJobsNewestFirstWithMixedMedia)
{
    const AccountDataManager& manager = Manager();
    const auto rows = Rows(manager);
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(manager.GetJobLogSize(), 200);

    const auto printed = [](const JobLogInfo* row) {
        return row->GetJobAttribute("timestamp done printing")->rawValue;
    };
    long first = 0;
    long last = 0;
    ASSERT_TRUE(printed(rows.front()).ToLong(&first) && printed(rows.back()).ToLong(&last));
    // The times are in seconds and the newest entry is at the front, so the difference must be
    // above 2,419,200, which is four weeks.
    EXPECT_GT(first - last, 4 * 7 * 24 * 3600);
    EXPECT_TRUE(std::ranges::any_of(rows, [](const JobLogInfo* row) { return row->IsMixedMedia(); }));
    // A title with a comma is what makes the comma-separated export below quote a field.
    EXPECT_TRUE(std::ranges::any_of(
        rows, [](const JobLogInfo* row) { return row->GetDisplayValueString("title").Contains(","); }));
    // An unknown attribute gives a null pointer, so callers may only dereference names that the
    // log has.
    EXPECT_EQ(rows.front()->GetJobAttribute("no such attribute"), nullptr);

    const HeaderAttributes attributes = manager.GetHeaderAttributes();
    // Media range attributes stand in the same map and are left out, so that 16 counts the others
    // alone.
    EXPECT_EQ(std::ranges::count_if(attributes, [](const auto& entry) {
                  return entry.second.kind != JobAttributeKind::MediaRange;
              }),
              16);
    EXPECT_TRUE(manager.IsHeaderAttributeLong("num pages"));
    EXPECT_FALSE(manager.IsHeaderAttributeLong("title"));
    EXPECT_EQ(Server().DataSource().getDeviceGroupNames().size(), 2u);
}

TEST_F(JobLogStore, PrintedJobReachesEveryListenerAndOutlivesARestart)
{
    PrintedJob job;
    job.title = "Ünïcode, \"quoted\".pdf";
    {
        AccountDataManager& manager = Manager();
        // Two listeners on one manager show that a second registration does not replace the first.
        // Both end with this block, so they withdraw before Restart.
        Listener tab(manager);
        Listener dialog(manager);
        ASSERT_TRUE(PrintJobFromWorkstation(Server(), job));

        // Exactly one report each: a job that was reported twice before the check would make the
        // size 2 and the wait fail.
        ASSERT_TRUE(test::WaitUntil([&] { return tab.Kinds().size() == 1 && dialog.Kinds().size() == 1; }));
        EXPECT_EQ(tab.Kinds().front(), JobLogAdded);
        EXPECT_EQ(manager.GetJobLogSize(), 201);
        EXPECT_EQ(Rows(manager).front()->GetDisplayValueString("title"), job.title);

        // A page that the server prints for our client is logged too.
        ASSERT_TRUE(Server().Print("ConfigurationPage"));
        // 200 sample entries, the printed job and the configuration page make 202.
        ASSERT_TRUE(test::WaitUntil([&] { return manager.GetJobLogSize() == 202; }));
    }
    Restart();
    // The newest entry is first, so the configuration page is at 0 and the job printed before it
    // at 1.
    EXPECT_EQ(Rows(Manager())[1]->GetDisplayValueString("title"), job.title);
}

TEST_F(JobLogStore, OnlyAnAdministratorClearsTheLog)
{
    const struct
    {
        int level;
        long answer;
        long sizeAfter;
    } cases[] = {{UserLevel::Operator, AccountDataManager::NotAllowed, 200},
                 {UserLevel::Guest, AccountDataManager::NotAllowed, 200},
                 {UserLevel::Administrator, AccountDataManager::Done, 0}};
    // The administrator comes last because the log outlives a restart: once emptied, it would
    // leave the refused levels no 200 entries to find.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        Restart();
        AccountDataManager& manager = Manager(c.level);
        EXPECT_EQ(manager.ClearServerJobLog(), c.answer);
        // Called after a refusal as well, where the 200 entries must still be there when they are
        // read again.
        manager.ClearJobLogInfo();
        EXPECT_EQ(Rows(manager).size(), static_cast<size_t>(c.sizeAfter));
    }
}

TEST_F(JobLogStore, EntriesHandedOutStayValidWhileHeldThroughAClear)
{
    AccountDataManager& manager = Manager();
    Listener listener(manager);
    std::vector<const JobLogInfo*> rows;
    // The vector holds bare pointers, and this object is what keeps them valid. It must live until
    // the last line of the test, which reads a title after the clear.
    const JobLogRows held = manager.GetJobLogInfo(rows);
    const wxString title = rows.back()->GetDisplayValueString("title");

    ASSERT_EQ(manager.ClearServerJobLog(), AccountDataManager::Done);
    manager.ClearJobLogInfo();
    // The log is cleared by now, but the report of it may still be on its way.
    ASSERT_TRUE(test::WaitUntil([&] { return !listener.Kinds().empty(); }));
    EXPECT_EQ(listener.Kinds().back(), JobLogCleared);
    EXPECT_TRUE(Rows(manager).empty());
    EXPECT_EQ(rows.back()->GetDisplayValueString("title"), title);
}

TEST_F(JobLogStore, RefusedClearAndPrintChangeNothing)
{
    AccountDataManager& manager = Manager();
    // Made before any fault is set, so that the refusal below meets the printing and not the
    // making of the file.
    const wxString pdf = manager.GetPDFToPrint(Texts({"Title"}), {Texts({"a.pdf"})});
    ASSERT_FALSE(pdf.empty());
    for (const bool forGood : {false, true})
    {
        SCOPED_TRACE(forGood);
        // The first round refuses a single change and the second refuses them until Clear is
        // called.
        forGood ? Server().GetFaults().RefuseAllChanges() : Server().GetFaults().RefuseNextChange();
        EXPECT_EQ(manager.ClearServerJobLog(), AccountDataManager::Failed);
        // The clear above has used up the single refusal, so the print needs one of its own.
        if (!forGood)
            Server().GetFaults().RefuseNextChange();
        EXPECT_EQ(manager.PrintFileonServer(pdf, "Proof Room"), AccountDataManager::Failed);
        Server().GetFaults().Clear();
        EXPECT_EQ(manager.GetJobLogSize(), 200);
        EXPECT_TRUE(Server().Jobs().empty());
    }
}

TEST_F(JobLogStore, PdfIsPrintedOnTheChosenDeviceGroupOnly)
{
    AccountDataManager& manager = Manager();
    const wxString pdf = manager.GetPDFToPrint(Texts({"Title", "Status"}), {Texts({"a.pdf", "Printed"})});
    // The group is looked at as well as the file: here the file is good and the group unknown, and
    // on the next line the file is missing. Neither may leave a job, so the list below holds
    // exactly one.
    EXPECT_EQ(manager.PrintFileonServer(pdf, "Nowhere"), AccountDataManager::BadArgument);
    EXPECT_EQ(manager.PrintFileonServer("/nonexistent.pdf", ""), AccountDataManager::BadArgument);
    ASSERT_EQ(manager.PrintFileonServer(pdf, "Proof Room"), AccountDataManager::Done);

    const auto jobs = Server().Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].details["deviceGroup"].asString(), "Proof Room");
    EXPECT_GT(jobs[0].details["bytes"].asUInt64(), 0u);
}

TEST_F(JobLogStore, TextFieldsAreQuotedOnlyWhereTheyMustBe)
{
    // A field is quoted if it holds the separator in use, a quotation mark or a line break, and
    // quotation marks inside it are doubled. So "a, b" is quoted between commas but not between
    // tabs.
    const struct
    {
        const char* field;
        char separator;
        const char* written;
    } cases[] = {
        {"plain", ',', "plain"},
        {"a, b", ',', "\"a, b\""},
        {"a, b", '\t', "a, b"},
        {"tab\there", '\t', "\"tab\there\""},
        {"say \"hi\"", '\t', "\"say \"\"hi\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
        {"Łódź café", ',', "Łódź café"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        const std::string text = JobLogText(Table(Texts({"x"}), {Texts({c.field})}), c.separator);
        // Each row ends with a line break, the last one too.
        EXPECT_EQ(text, std::string("x\n") + c.written + "\n");
    }
    // Rows of another length than the titles are written as they are.
    EXPECT_EQ(JobLogText(Table(Texts({"a", "b"}), {Texts({"1"}), Texts({"1", "2", "3"})}), ','), "a,b\n1\n1,2,3\n");
}

TEST_F(JobLogStore, CompleteLogExportsEveryEntryWithItsMediaRanges)
{
    AccountDataManager& manager = Manager();
    const auto folder = test::Home();
    const auto rows = Rows(manager);
    const auto mixed = std::ranges::count_if(rows, [](const JobLogInfo* row) { return row->IsMixedMedia(); });
    size_t ranges = 0;
    // Counts one for each media range of the mixed jobs, since the export gives every range a line
    // of its own.
    for (const JobLogInfo* row : rows)
        ranges += row->IsMixedMedia() ? row->GetMixedMediaAttributes().size() : 0;
    // Without a mixed job the third case below would expect the same 201 lines as the second and
    // prove nothing.
    ASSERT_GT(mixed, 0);

    const struct
    {
        const char* separator;
        bool mixedMedia;
        // One line of titles and 200 entries make 201, and the ranges come on top.
        size_t lines;
    } cases[] = {{"\t", false, 201}, {",", false, 201}, {",", true, 201 + ranges}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.separator << c.mixedMedia);
        const auto file = folder / "log.txt";
        ASSERT_EQ(manager.JobLogExport(wxString::FromUTF8(file.string()), c.separator, c.mixedMedia),
                  AccountDataManager::Done);
        const std::string text = FileText(file);
        // Counting line breaks counts rows only as long as no field of the sample holds a line
        // break. The same file is written in each round, so the count also shows that an export
        // replaces what was there.
        EXPECT_EQ(static_cast<size_t>(std::ranges::count(text, '\n')), c.lines);
        EXPECT_THAT(text, HasSubstr(c.mixedMedia ? "Page Range" : "Title"));
    }
    // The file is still that of the last case, with commas and media ranges, which is why the
    // title with a comma is quoted here.
    const std::string text = FileText(folder / "log.txt");
    EXPECT_THAT(text, HasSubstr("\"Quarterly report, final.pdf\""));
    EXPECT_THAT(text, HasSubstr("\"Menu \"\"Spring\"\" 2026.pdf\""));
    EXPECT_THAT(text, HasSubstr("Łódź brochure.pdf"));
    EXPECT_THAT(text, HasSubstr("Mixed"));

    // A folder that does not exist is a failure of writing, while a separator of two characters is
    // refused as an argument.
    EXPECT_EQ(manager.JobLogExport(wxString::FromUTF8((folder / "none" / "log.txt").string()), ",", false),
              AccountDataManager::Failed);
    EXPECT_EQ(manager.JobLogExport(wxString::FromUTF8((folder / "x.txt").string()), ",;", false),
              AccountDataManager::BadArgument);
}

TEST_F(JobLogStore, PdfExportHasPagesOfReadableText)
{
    AccountDataManager& manager = Manager();
    const auto file = test::Home() / "log.pdf";
    ASSERT_EQ(manager.ExportASPDF(wxString::FromUTF8(file.string()), true), AccountDataManager::Done);

    // The tools pdfinfo and pdftotext must be installed where this test runs.
    const std::string info = test::RunProcess({"pdfinfo", file}).output;
    int pages = 0;
    // Reads from the "Pages:" label on. If the tool printed no such label, substr throws and the
    // test fails here.
    ASSERT_EQ(sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1);
    EXPECT_GT(pages, 2);
    // The encoding is set so that the Polish title can be compared byte for byte, and "-" sends
    // the text to the standard output, which RunProcess collects.
    const std::string text = test::RunProcess({"pdftotext", "-enc", "UTF-8", file, "-"}).output;
    EXPECT_THAT(text, HasSubstr("Łódź brochure.pdf"));
    EXPECT_THAT(text, HasSubstr("Aurora"));
}

TEST_F(JobLogStore, SessionLayoutAndSortAreKeptInMemory)
{
    AccountDataManager& manager = Manager();
    EXPECT_FALSE(manager.IsColumnLoaded());
    wxString column = "unchanged";
    bool ascending = true;
    manager.GetSavedSortInfo(column, ascending);
    // With nothing saved, the caller's value is left as it was.
    EXPECT_EQ(column, "unchanged");

    std::vector<LogsColumnInfo> layout(2);
    layout[0].name = layout[0].title = "Title";
    layout[0].name = "title";
    layout[0].position = 0;
    // This column keeps the position it is built with, and that must hide it: the export at the
    // end has "Title" as its whole first line.
    layout[1].name = "username";
    layout[1].title = "User";
    manager.SetDisplayColumnInfo(layout, "title", false);
    // Overrides the sort given with the layout one line above, so "num pages" upwards is what must
    // come back, not "title" downwards.
    manager.SetSortInfo("num pages", true);
    EXPECT_TRUE(manager.IsColumnLoaded());
    EXPECT_EQ(manager.GetDisplayColumnInfo(), layout);
    manager.GetSavedSortInfo(column, ascending);
    EXPECT_EQ(column, "num pages");
    EXPECT_TRUE(ascending);

    // The complete log is exported in the layout of the session: its visible columns only.
    const auto file = test::Home() / "log.txt";
    ASSERT_EQ(manager.JobLogExport(wxString::FromUTF8(file.string()), "\t", false), AccountDataManager::Done);
    EXPECT_EQ(FileText(file).substr(0, 6), "Title\n");
}

TEST(JobLogLayoutStore, LayoutIsKeptForItsServerAndReplacedWhole)
{
    std::vector<LogsColumnInfo> layout(3);
    for (int i = 0; i < 3; ++i)
    {
        layout[i].name = wxString::Format("column %d", i);
        layout[i].title = wxString::FromUTF8("Größe ") + layout[i].name;
        layout[i].width = 50 + i;
        // The positions are 0, -1 and 2, so a negative one has to survive being saved and loaded.
        layout[i].position = i == 1 ? -1 : i;
    }
    AccountDataPreferences aurora("Aurora", "AccountDataPreferences/192.0.2.10");
    ASSERT_TRUE(aurora.SavePreferences(layout));

    std::vector<LogsColumnInfo> loaded;
    AccountDataPreferences("Aurora", "AccountDataPreferences/192.0.2.10").LoadPreferences(loaded);
    EXPECT_EQ(loaded, layout);
    // The vector still holds the layout loaded before, so an empty result shows that loading
    // clears what it is given. A layout is found only if both the name and the key match, and each
    // of these two loads changes one of them.
    AccountDataPreferences("Aurora", "AccountDataPreferences/192.0.2.20").LoadPreferences(loaded);
    EXPECT_TRUE(loaded.empty());
    AccountDataPreferences("Basalt", "AccountDataPreferences/192.0.2.10").LoadPreferences(loaded);
    EXPECT_TRUE(loaded.empty());

    ASSERT_TRUE(aurora.DeletePreferences({layout[0]}));
    ASSERT_TRUE(aurora.SavePreferences({layout[2]}));
    aurora.LoadPreferences(loaded);
    // The second column was never deleted by name, yet it is gone too, because saving replaces the
    // whole layout.
    EXPECT_EQ(loaded, std::vector<LogsColumnInfo>{layout[2]});
}

} // namespace
