/*
 * Serves a server's job log from its JSON document, keeps the session's column layout and exports
 * the log as text or PDF. A change of the server's jobs makes LogNewJobs append entries to the
 * document; a change of the document makes OnLogChanged read the rows again and tell the
 * listeners. The rows are a shared vector that is not changed once built: Load swaps in a new one,
 * and whoever holds the old one can go on reading it. One mutex guards the rows and their count,
 * another the layout.
 */
#include "server/managers/joblog/SimulatedJobLog.h"

#include "server/managers/joblog/JobLogDocument.h"
#include "server/managers/joblog/SampleJobLog.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/PlainTexts.h>
#include <orvane/ui/Text.h>


#include <algorithm>
#include <atomic>

namespace
{

constexpr auto JobsKey = "jobs";
constexpr auto JobsLogged = "JobsLogged";
constexpr auto PrintedPage = "JobLog";

// Numbers the print files for all objects of the class, so that two of them do not write to the
// same name.
std::atomic<int> s_printFiles = 0;

/// The text of an entry's value as the list shows it.
wxString CellText(const JobLogInfo& entry, const wxString& name)
{
    // Each range has its own type and slot, so the job's row cannot name a single one.
    if (entry.IsMixedMedia() && (name == "media type" || name == "input slot"))
        return EnglishText("Mixed");
    const wxString text = entry.GetDisplayValueString(name);
    if (name == "size")
    {
        double bytes = 0;
        // Parsed with a decimal point whatever the user's locale; text that is no number shows as
        // 0 bytes.
        return FormatMBSize(text.ToCDouble(&bytes) ? bytes : 0);
    }
    return text;
}

// JobLogText casts the separator to one wchar_t, which keeps any ASCII character intact.
bool IsOneCharacter(const wxString& separator)
{
    return separator.length() == 1 && separator[0].IsAscii();
}

// A PDF that could not be made arrives here as no bytes and is answered like an empty path; Failed
// is left for a write that went wrong.
long Written(const wxString& path, const std::optional<std::string>& bytes)
{
    if (path.empty() || !bytes)
        return AccountDataManager::BadArgument;
    return WriteWholeFile(std::filesystem::path(path.utf8_string()), *bytes) ? AccountDataManager::Done
                                                                             : AccountDataManager::Failed;
}

} // namespace

SimulatedJobLog::SimulatedJobLog(HalvoServer& server) : SimulatedManager(server)
{
    server.Watch(JobLogDocument::Key, [this] { OnLogChanged(); });
    server.Watch(JobsKey, [this] { LogNewJobs(); });
    // Counted from the document without building the rows, which wait for the first Rows(). The
    // first change is then compared with this count.
    m_size = static_cast<long>(m_server.Data().Get(JobLogDocument::Key)[JobLogDocument::Entries].size());
    m_heardSize = m_size;
}

void SimulatedJobLog::Load()
{
    const Json::Value document = m_server.Data().Get(JobLogDocument::Key);
    auto rows = std::make_shared<const std::vector<JobLogInfo>>(
        ReadJobLog(document, m_server.DataSource().getTimeAdjustment()));
    // The document is read and turned into rows before the lock is taken, so readers wait for the
    // swap alone.
    const std::lock_guard lock(m_mutex);
    m_size = static_cast<long>(rows->size());
    m_rows = std::move(rows);
}

void SimulatedJobLog::OnLogChanged()
{
    // Compared with what the listeners last heard, as a change of our own may have been read already.
    const long before = m_heardSize.exchange(static_cast<long>(
        m_server.Data().Get(JobLogDocument::Key)[JobLogDocument::Entries].size()));
    Load();
    const long after = m_heardSize;
    // From 5 entries to 6 is an addition and from 5 to 0 a clearing. The same number, fewer
    // entries, or 0 after 0 count as a reload.
    JobLogChange change = after > before ? JobLogAdded : JobLogReloaded;
    if (after == 0 && before > 0)
        change = JobLogCleared;
    Notify(&change);
}

// The document keeps in "JobsLogged" how many of the server's jobs have their entry. With 5 logged
// and 7 jobs, the jobs at index 5 and 6 are added and the count becomes 7. The number of entries
// could not serve for this, as workstation jobs add entries too and clearing removes them.
void SimulatedJobLog::LogNewJobs()
{
    const std::vector<PrintJob> jobs = m_server.Jobs();
    const wxString user = m_server.DataSource().getLoginUserName();
    m_server.ChangeElsewhere([&](Store& store) {
        Json::Value document = store.Get(JobLogDocument::Key);
        const auto logged = static_cast<size_t>(document.get(JobsLogged, 0).asUInt64());
        // Also covers a job list that is shorter than the count; nothing is stored then.
        if (logged >= jobs.size())
            return false;
        for (size_t i = logged; i < jobs.size(); ++i)
        {
            const Json::Value& details = jobs[i].details;
            PrintedJob job;
            job.title = details.isMember("title") ? TextOf(details["title"]) : wxString::FromUTF8(jobs[i].page);
            job.user = user;
            // Missing, zero or negative numbers are logged as 1.
            job.pages = std::max(1, details.get("pages", 1).asInt());
            job.copies = std::max(1, details.get("copies", 1).asInt());
            AppendEntry(document, EntryOfPrintedJob(job));
        }
        // Stored together with the new entries, so that a job is not logged again at the next
        // look.
        document[JobsLogged] = static_cast<Json::UInt64>(jobs.size());
        store.Put(JobLogDocument::Key, document);
        return true;
    });
}

JobLogRows SimulatedJobLog::Rows() const
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_rows)
            return m_rows;
    }
    // The lock above ends with its block because Load takes the same mutex, which is not
    // recursive; holding it here would deadlock.
    const_cast<SimulatedJobLog*>(this)->Load();
    const std::lock_guard lock(m_mutex);
    return m_rows;
}

// The pointers lead into the returned rows. The caller must keep that result as long as it uses
// them, since a reload or ClearJobLogInfo() may drop the object's own reference.
JobLogRows SimulatedJobLog::GetJobLogInfo(std::vector<const JobLogInfo*>& rows) const
{
    JobLogRows held = Rows();
    rows.clear();
    rows.reserve(held->size());
    for (const JobLogInfo& entry : *held)
        rows.push_back(&entry);
    return held;
}

long SimulatedJobLog::GetJobLogSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_size;
}

// Forgets the rows that were read but leaves the server's log and m_size alone; the next Rows()
// reads the document again.
void SimulatedJobLog::ClearJobLogInfo()
{
    const std::lock_guard lock(m_mutex);
    m_rows.reset();
}

long SimulatedJobLog::ClearServerJobLog()
{
    if (m_server.UserLevel() != UserLevel::Administrator)
        return NotAllowed;
    const bool cleared = m_server.Change("ClearJobLog", [](Store& store) {
        Json::Value document = store.Get(JobLogDocument::Key);
        if (!document.isObject())
            document = Json::objectValue;
        // Only the entries go. "JobsLogged" stays in the document, or LogNewJobs would log all
        // earlier jobs once more.
        document[JobLogDocument::Entries] = Json::arrayValue;
        store.Put(JobLogDocument::Key, document);
        return true;
    });
    if (!cleared)
        return Failed;
    // Lets the caller see the empty log at once. m_heardSize is left as it is, so that
    // OnLogChanged can still tell the listeners of a clearing.
    Load();
    return Done;
}

HeaderAttributes SimulatedJobLog::GetHeaderAttributes() const
{
    return JobLogAttributes();
}

bool SimulatedJobLog::IsHeaderAttributeLong(const wxString& name) const
{
    // An unknown name counts as not long.
    const auto found = JobLogAttributes().find(name);
    return found != JobLogAttributes().end() && found->second.isLong;
}

bool SimulatedJobLog::IsColumnLoaded() const
{
    const std::lock_guard lock(m_layoutMutex);
    return m_columnLoaded;
}

std::vector<LogsColumnInfo> SimulatedJobLog::GetDisplayColumnInfo() const
{
    const std::lock_guard lock(m_layoutMutex);
    return m_columns;
}

void SimulatedJobLog::SetDisplayColumnInfo(std::vector<LogsColumnInfo> columns, wxString sortColumn,
                                           bool ascending)
{
    const std::lock_guard lock(m_layoutMutex);
    m_columns = std::move(columns);
    // Set even for an empty list; CompleteLog then falls back to its default columns.
    m_columnLoaded = true;
    m_sortColumn = std::move(sortColumn);
    m_ascending = ascending;
    m_sortKept = true;
}

void SimulatedJobLog::GetSavedSortInfo(wxString& column, bool& ascending) const
{
    const std::lock_guard lock(m_layoutMutex);
    // Until a sort order has been set, the caller's own values stay untouched and act as the
    // defaults.
    if (!m_sortKept)
        return;
    column = m_sortColumn;
    ascending = m_ascending;
}

// Keeps the sort order without marking the columns as loaded.
void SimulatedJobLog::SetSortInfo(const wxString& column, bool ascending)
{
    const std::lock_guard lock(m_layoutMutex);
    m_sortColumn = column;
    m_ascending = ascending;
    m_sortKept = true;
}

wxString SimulatedJobLog::GetServerName() const
{
    return m_server.Name();
}

wxString SimulatedJobLog::GetServerAddress() const
{
    return m_server.DataSource().getIPstr();
}

wxString SimulatedJobLog::GetDeviceName() const
{
    return m_server.DataSource().getDeviceName();
}

bool SimulatedJobLog::IsJobLogCommandsEnabled() const
{
    return !m_server.Has("JobLogReadOnly");
}

// Builds the table in the session's column order, or with all of the log's own attributes if there
// is no layout. With mixedMedia, each mixed job's row is followed by one row per media range.
JobLogTable SimulatedJobLog::CompleteLog(bool mixedMedia) const
{
    std::vector<LogsColumnInfo> columns;
    if (IsColumnLoaded())
    {
        for (const LogsColumnInfo& column : GetDisplayColumnInfo())
        {
            // A column with a negative position is left out of the export.
            if (column.position >= 0)
                columns.push_back(column);
        }
        // Stable, so columns that share a position keep the order in which they were set.
        std::ranges::stable_sort(columns, {}, &LogsColumnInfo::position);
    }
    // Reached without a layout and also when the layout leaves out every column.
    if (columns.empty())
    {
        for (const auto& [name, attribute] : JobLogAttributes())
        {
            // These attributes have values in the ranges alone, so a job's row would have nothing
            // to show.
            if (attribute.kind == JobAttributeKind::MediaRange)
                continue;
            LogsColumnInfo column;
            column.name = name;
            column.title = attribute.title;
            columns.push_back(column);
        }
    }

    JobLogTable table;
    for (const LogsColumnInfo& column : columns)
        table.titles.push_back(column.title.empty() ? column.name : column.title);

    // A range's attribute goes under the log's column of the same title, or into a column of its own at the
    // end, which each range fills from the first such column on.
    std::vector<std::pair<wxString, int>> rangeColumns;
    wxArrayString extraTitles;
    if (mixedMedia)
    {
        for (const auto& [name, attribute] : JobLogAttributes())
        {
            if (attribute.kind == JobAttributeKind::Job)
                continue;
            int place = table.titles.Index(attribute.title);
            if (place == wxNOT_FOUND)
            {
                // Extra columns are numbered on from the log's own: after 12 titles the first gets
                // index 12 and the next 13.
                place = static_cast<int>(table.titles.size() + extraTitles.size());
                extraTitles.push_back(attribute.title);
            }
            rangeColumns.emplace_back(name, place);
        }
    }

    const JobLogRows rows = Rows();
    table.rows.reserve(rows->size());
    for (const JobLogInfo& entry : *rows)
    {
        wxArrayString cells;
        cells.reserve(columns.size());
        for (const LogsColumnInfo& column : columns)
            cells.push_back(CellText(entry, column.name));
        table.rows.push_back(std::move(cells));
        if (!mixedMedia || !entry.IsMixedMedia())
            continue;
        for (const MediaRangeAttributes& range : entry.GetMixedMediaAttributes())
        {
            // As wide as the log's columns and the extra ones together; a cell stays empty where
            // the range lacks the attribute.
            wxArrayString cells(table.titles.size() + extraTitles.size(), wxString());
            for (const auto& [name, place] : rangeColumns)
            {
                const auto found = range.find(name);
                if (found != range.end())
                    cells[place] = found->second;
            }
            table.rows.push_back(std::move(cells));
        }
    }
    // Must come after the rows: their width adds up both lists, so titles appended earlier would
    // count twice.
    for (const wxString& title : extraTitles)
        table.titles.push_back(title);
    return table;
}

long SimulatedJobLog::JobLogExport(const wxString& path, const wxString& separator, bool mixedMedia)
{
    // Checked first, so a bad separator costs no reading of the log and leaves the target file
    // untouched.
    if (!IsOneCharacter(separator))
        return BadArgument;
    return Written(path, JobLogText(CompleteLog(mixedMedia), separator[0]));
}

long SimulatedJobLog::JobLogExportCurrentView(const wxString& path, const wxString& separator,
                                              const wxArrayString& titles, const std::vector<wxArrayString>& rows)
{
    if (!IsOneCharacter(separator))
        return BadArgument;
    return Written(path, JobLogText(titles, rows, separator[0]));
}

long SimulatedJobLog::ExportASPDF(const wxString& path, bool mixedMedia)
{
    return Written(path, JobLogPdf(GetServerName() + " – " + EnglishText("Job Log"), CompleteLog(mixedMedia)));
}

long SimulatedJobLog::ExportASPDFCurrentView(const wxString& path, bool, const wxArrayString& titles,
                                             const std::vector<wxArrayString>& rows)
{
    return Written(path, JobLogPdf(GetServerName() + " – " + EnglishText("Job Log"), titles, rows));
}

// Returns the path of the new file, or an empty string if there is no PDF or it cannot be written.
// The file stays on disk for the caller.
wxString SimulatedJobLog::WritePrintFile(const std::optional<std::string>& pdf) const
{
    if (!pdf)
        return {};
    const std::filesystem::path file =
        PrivateTemporaryDir() / ("joblog-print-" + std::to_string(++s_printFiles) + ".pdf");
    // Mode 0600 lets only the file's owner read and write it, as a log names users and their
    // documents.
    return WriteWholeFile(file, *pdf, 0600) ? wxString::FromUTF8(file.string()) : wxString();
}

wxString SimulatedJobLog::GetPDFToPrint(const wxArrayString& titles, const std::vector<wxArrayString>& rows)
{
    return WritePrintFile(JobLogPdf(GetServerName() + " – " + EnglishText("Job Log"), titles, rows));
}

wxString SimulatedJobLog::GetPDFForJobDetails(const wxArrayString& titles, const wxArrayString& values)
{
    return WritePrintFile(JobDetailsPdf(EnglishText("Job Log Entry Details"), titles, values));
}

long SimulatedJobLog::PrintFileonServer(const wxString& pdfPath, const wxString& deviceGroup)
{
    if (m_server.UserLevel() == UserLevel::Guest)
        return NotAllowed;
    // An empty group is accepted as no choice; a name that the server does not list is refused
    // before the file is read.
    if (!deviceGroup.empty() && m_server.DataSource().getDeviceGroupNames().Index(deviceGroup) == wxNOT_FOUND)
        return BadArgument;
    const FileRead read = ReadRegularFile(std::filesystem::path(pdfPath.utf8_string()), LargestPrintFile);
    // Refuses a file that could not be read within the limit of 64 MiB or that does not begin with
    // the PDF signature.
    if (!read.bytes || !read.bytes->starts_with("%PDF"))
        return BadArgument;
    // The job carries the PDF's size but not its content. It gives no pages or copies, so
    // LogNewJobs would log it as one page and one copy under this title.
    Json::Value details;
    details["title"] = EnglishText("Job Log").utf8_string();
    details["deviceGroup"] = deviceGroup.utf8_string();
    details["bytes"] = static_cast<Json::UInt64>(read.bytes->size());
    return m_server.Print(PrintedPage, details) ? Done : Failed;
}
