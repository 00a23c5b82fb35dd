#include "server/Store.h"

#include <orvane/appdata/JsonUtil.h>
#include <orvane/framework/ServerWait.h>

#include <json/writer.h>
#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <iostream>
#include <utility>

#include <fcntl.h>

namespace
{

constexpr int ApplicationId = 0x48616C76; // "Halv"
/// How much a transaction writes before the system is asked to start putting it on disk.
constexpr std::size_t WritebackStep = 8 << 20;

/// SQLite's primary result code, without the detail that an extended code adds.
int PrimaryCode(int result)
{
    constexpr int PrimaryBits = 0xff;
    return result & PrimaryBits;
}

/// What the operator can do about a result of SQLite's.
ChangeFailure FailureOf(int result)
{
    switch (PrimaryCode(result))
    {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ChangeFailure::Busy;
    case SQLITE_FULL:
        return ChangeFailure::DiskFull;
    case SQLITE_READONLY:
        return ChangeFailure::ReadOnly;
    default:
        return ChangeFailure::None;
    }
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason, int result = SQLITE_ERROR)
{
    throw StoreError("The server file " + file.string() + " cannot be used: " + reason + '.', FailureOf(result));
}

std::string DamagedEntry(const std::string& key)
{
    return "its entry \"" + key + "\" is damaged";
}

/// Tells, without building anything, whether a text is plain JSON that the reader is sure to take, as
/// every document that we write is. What it does not take (comments, odd escapes, deep nesting, long
/// numbers), the reader itself judges, so a file opens exactly when every document reads.
class PlainJsonScan
{
public:
    static bool IsPlain(std::string_view text) { return PlainJsonScan(text).Whole(); }

private:
    /// Well inside the reader's own limit.
    static constexpr int DeepestNesting = 500;
    /// Short enough that no number overflows a double.
    static constexpr std::ptrdiff_t LongestNumber = 32;
    static constexpr int HexDigits = 4;

    explicit PlainJsonScan(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    bool Whole()
    {
        return Value(0) && (SkipSpace(), m_at == m_end);
    }

    bool Value(int depth)
    {
        SkipSpace();
        if (m_at == m_end)
            return false;
        switch (*m_at)
        {
        case '{':
            return depth < DeepestNesting && Members(depth + 1);
        case '[':
            return depth < DeepestNesting && Elements(depth + 1);
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    bool Members(int depth)
    {
        ++m_at;
        SkipSpace();
        if (Take('}'))
            return true;
        do
        {
            SkipSpace();
            if (!String() || (SkipSpace(), !Take(':')) || !Value(depth))
                return false;
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Elements(int depth)
    {
        ++m_at;
        SkipSpace();
        if (Take(']'))
            return true;
        do
        {
            if (!Value(depth))
                return false;
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    bool String()
    {
        if (!Take('"'))
            return false;
        constexpr unsigned char FirstPrintable = 0x20;
        while (m_at != m_end)
        {
            const auto character = static_cast<unsigned char>(*m_at++);
            if (character == '"')
                return true;
            if (character < FirstPrintable || (character == '\\' && !Escape()))
                return false;
        }
        return false;
    }

    bool Escape()
    {
        if (m_at == m_end)
            return false;
        switch (*m_at++)
        {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return true;
        case 'u':
            return CodePoint();
        default:
            return false;
        }
    }

    /// A lone half of a surrogate pair is left to the reader.
    bool CodePoint()
    {
        constexpr unsigned FirstHigh = 0xD800, FirstLow = 0xDC00, PastLow = 0xE000;
        const auto unit = HexUnit();
        if (!unit || (*unit >= FirstLow && *unit < PastLow))
            return false;
        if (*unit < FirstHigh || *unit >= FirstLow)
            return true;
        if (!Take('\\') || !Take('u'))
            return false;
        const auto low = HexUnit();
        return low && *low >= FirstLow && *low < PastLow;
    }

    std::optional<unsigned> HexUnit()
    {
        if (m_end - m_at < HexDigits)
            return {};
        unsigned unit = 0;
        for (int digit = 0; digit < HexDigits; ++digit)
        {
            const char character = *m_at++;
            unsigned value = 0;
            if (character >= '0' && character <= '9')
                value = character - '0';
            else if (character >= 'a' && character <= 'f')
                value = character - 'a' + 10;
            else if (character >= 'A' && character <= 'F')
                value = character - 'A' + 10;
            else
                return {};
            unit = unit * 16 + value;
        }
        return unit;
    }

    bool Number()
    {
        const char* start = m_at;
        Take('-');
        if (!Take('0') && !Digits())
            return false;
        if (Take('.') && !Digits())
            return false;
        if (Take('e') || Take('E'))
        {
            if (!Take('+'))
                Take('-');
            if (!Digits())
                return false;
        }
        return m_at - start <= LongestNumber;
    }

    /// At least one.
    bool Digits()
    {
        const char* start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return m_at != start;
    }

    bool Word(std::string_view word)
    {
        if (std::string_view(m_at, m_end - m_at).substr(0, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    bool Take(char wanted)
    {
        if (m_at == m_end || *m_at != wanted)
            return false;
        ++m_at;
        return true;
    }

    void SkipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    const char* m_at;
    const char* m_end;
};

// A key that the store holds already is changed in its row. A replace would delete the row and add it again at
// the end of the table, and so write the pages of both places and of the key's index on every change.
constexpr auto PutDocument =
    "INSERT INTO entries VALUES (?1, CAST(?2 AS TEXT)) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr auto PutBlobValue = "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

} // namespace

class Store::Statement
{
public:
    Statement(const Store& store, const char* sql) : m_store(store)
    {
        Expect(sqlite3_prepare_v2(store.m_database.get(), sql, -1, &m_statement, nullptr), SQLITE_OK);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    sqlite3_stmt* Handle() const { return m_statement; }
    Statement(const Statement&) = delete;

    void BindKey(const std::string& key)
    {
        Expect(sqlite3_bind_text64(m_statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8),
               SQLITE_OK);
    }

    void BindValue(std::string_view bytes)
    {
        const char* data = bytes.empty() ? "" : bytes.data();
        Expect(sqlite3_bind_blob64(m_statement, 2, data, bytes.size(), SQLITE_STATIC), SQLITE_OK);
    }

    void BindNumber(int index, std::int64_t number)
    {
        Expect(sqlite3_bind_int64(m_statement, index, number), SQLITE_OK);
    }

    /// The first column of the next row.
    std::optional<std::string> Next()
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_DONE)
            return {};
        Expect(result, SQLITE_ROW);
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, 0));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, 0)) : std::string();
    }

    /// Steps to the next row; false when there is none.
    bool Step()
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_DONE)
            return false;
        Expect(result, SQLITE_ROW);
        return true;
    }

    /// A blob column of the current row, good until the next step.
    std::string_view Blob(int column) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string_view(bytes, sqlite3_column_bytes(m_statement, column)) : std::string_view();
    }

    /// A text column of the current row, good until the next step.
    std::string_view Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string_view(text, sqlite3_column_bytes(m_statement, column)) : std::string_view();
    }

    /// A number column of the current row.
    std::int64_t Number(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    void Expect(int result, int wanted) const
    {
        if (result != wanted)
            Fail(m_store.m_file, sqlite3_errmsg(m_store.m_database.get()), result);
    }

    const Store& m_store;
    sqlite3_stmt* m_statement = nullptr;
};

Store::Store(const std::filesystem::path& file, Mode mode, std::optional<std::chrono::milliseconds> openWait)
    : m_file(file), m_database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    m_database.reset(database);
    if (result != SQLITE_OK)
        Fail(file, sqlite3_errstr(result), result);
    // No statement waits inside SQLite for another connection's lock: the store tries again itself, and lets
    // its own lock go meanwhile (Attempt()).
    sqlite3_busy_timeout(database, 0);

    if (mode == Mode::Create)
    {
        Execute(("PRAGMA application_id = " + std::to_string(ApplicationId)).c_str());
        Execute("CREATE TABLE entries (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
    }
    // A file that another copy holds as this one starts is in use, not damaged: it opens once the other lets
    // it go, or, for a caller that has other work meanwhile, is refused as busy after its wait.
    std::unique_lock lock(m_mutex);
    const auto busyWait = m_busyWait.load();
    if (openWait)
        m_busyWait = *openWait;
    Attempt(lock, [this] { return UnlessBusy([this] { Open(); }); },
            openWait ? Patience::BusyWait : Patience::UntilLetGo);
    m_busyWait = busyWait;
}

void Store::Open()
{
    Check();
    m_handle.Reset(open(m_file.c_str(), O_RDONLY | O_CLOEXEC));
    Execute("PRAGMA synchronous = FULL");
    // Large blobs (fonts, profiles, resources) are read through the mapping rather than a call per page.
    Execute("PRAGMA mmap_size = 1073741824");
    // Which commit wrote each key last, so that a connection can tell what the others changed.
    Execute("CREATE TABLE IF NOT EXISTS changes (key TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    Execute("CREATE INDEX IF NOT EXISTS changesByVersion ON changes (version)");
    Statement dataVersion(*this, "PRAGMA data_version");
    dataVersion.Next();
    m_dataVersion = dataVersion.Number(0);
    m_heardVersion = LastVersion();
}

Store::~Store() = default;

void Store::Check()
{
    if (Statement(*this, "PRAGMA application_id").Next() != std::to_string(ApplicationId))
        Fail(m_file, "it is damaged or not a server file");
    if (Statement(*this, "PRAGMA quick_check").Next() != "ok")
        Fail(m_file, "it is damaged");
    if (sqlite3_db_readonly(m_database.get(), "main"))
        Fail(m_file, "it is read-only");

    // SQLite does not look inside the values. Most documents are told whole by a scan; the others must
    // read as Get() would read them.
    Statement documents(*this, "SELECT key, value FROM entries WHERE typeof(value) = 'text'");
    while (const auto key = documents.Next())
    {
        const std::string_view text = documents.Text(1);
        if (!IsPlainJson(text) && !ParseJson(text))
            Fail(m_file, DamagedEntry(*key));
    }
}

void Store::SetBusyWait(std::chrono::milliseconds wait)
{
    m_busyWait = wait;
}

void Store::Compact()
{
    Read([this] {
        Execute("VACUUM");
        return true;
    });
}

bool Store::UnlessBusy(const std::function<void()>& work)
{
    try
    {
        work();
        return true;
    }
    catch (const StoreError& error)
    {
        if (error.Failure() != ChangeFailure::Busy)
            throw;
        return false;
    }
}

void Store::Attempt(std::unique_lock<std::recursive_mutex>& lock, const std::function<bool()>& attempt,
                    Patience patience) const
{
    if (attempt())
        return;
    // Within this thread's own transaction the file is ours: nothing else can hold it.
    if (m_writer.load() == std::this_thread::get_id())
        Fail(m_file, sqlite3_errstr(SQLITE_BUSY), SQLITE_BUSY);
    // While another connection holds the file, this thread waits its own way and leaves the store to this
    // program's other threads meanwhile, so that a thread that waits never holds up another one's reading.
    lock.unlock();
    const auto tryAgain = [&] {
        lock.lock();
        if (attempt())
            return true;
        lock.unlock();
        return false;
    };
    const bool done = patience == Patience::UntilLetGo
                          ? ServerWait::WaitStill(tryAgain, ServerWait::Clock::time_point::max())
                          : ServerWait::Wait(tryAgain, m_busyWait.load());
    if (!lock.owns_lock())
        lock.lock();
    if (!done)
        Fail(m_file, sqlite3_errstr(SQLITE_BUSY), SQLITE_BUSY);
}

void Store::Execute(const char* sql) const
{
    Statement(*this, sql).Next();
}

Json::Value Store::Get(const std::string& key) const
{
    const auto text = GetBlob(key);
    if (!text)
        return {};
    // A document is told from a blob only by its type in the file, which an older restore took from the backup:
    // bytes that are no JSON under a document's key are damaged, as a document that its manager refuses is.
    auto document = ParseJson(*text);
    if (!document)
        return Refuse(key, "It is not a document.");
    if (m_check)
    {
        if (const auto problem = m_check(key, *document))
            return Refuse(key, *problem);
    }
    return std::move(*document);
}

void Store::CheckDocumentsBy(DocumentCheck check)
{
    m_check = std::move(check);
}

namespace
{

thread_local DamagedReads* t_damagedReads = nullptr;

} // namespace

DamagedReads::DamagedReads() : m_outer(std::exchange(t_damagedReads, this)) {}

DamagedReads::~DamagedReads()
{
    t_damagedReads = m_outer;
    // What was read within this one was read within the one that it hid, too.
    if (m_outer)
    {
        for (const Found& found : m_found)
            m_outer->Add(found.key, found.problem);
    }
}

void DamagedReads::Add(const std::string& key, const std::string& problem)
{
    if (std::ranges::find(m_found, key, &Found::key) == m_found.end())
        m_found.push_back({key, problem});
}

Json::Value Store::Refuse(const std::string& key, const std::string& problem) const
{
    const std::string text =
        "The server file " + m_file.string() + " cannot be used: " + DamagedEntry(key) + ". " + problem;
    if (m_writer.load() == std::this_thread::get_id())
        throw StoreError(text);
    if (t_damagedReads)
        t_damagedReads->Add(key, problem);
    const std::lock_guard lock(m_reportedMutex);
    if (m_reported.insert(key).second)
        std::cerr << text << '\n';
    return {};
}

std::optional<std::string> Store::GetBlob(const std::string& key) const
{
    return Read([&] {
        Statement select(*this, "SELECT value FROM entries WHERE key = ?1");
        select.BindKey(key);
        return select.Next();
    });
}

bool Store::HoldsBlob(const std::string& key, std::string_view bytes) const
{
    return Read([&] {
        Statement select(*this, "SELECT value FROM entries WHERE key = ?1");
        select.BindKey(key);
        return select.Step() && select.Blob(0) == bytes;
    });
}

bool Store::IsDocument(const std::string& key) const
{
    return Read([&] {
        Statement select(*this, "SELECT typeof(value) FROM entries WHERE key = ?1");
        select.BindKey(key);
        return select.Next() == "text";
    });
}

std::vector<std::string> Store::Keys(const std::string& prefix) const
{
    return Read([&] {
        Statement select(*this, "SELECT key FROM entries WHERE key >= ?1 ORDER BY key");
        select.BindKey(prefix);
        std::vector<std::string> keys;
        for (auto key = select.Next(); key && key->starts_with(prefix); key = select.Next())
            keys.push_back(std::move(*key));
        return keys;
    });
}

void Store::Put(const std::string& key, const Json::Value& document)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    // As text, by which Check() tells a document from a blob.
    Insert(PutDocument, key, Json::writeString(writer, document));
}

void Store::PutText(const std::string& key, std::string_view json)
{
    assert(IsPlainJson(json));
    Insert(PutDocument, key, json);
}

void Store::PutBlob(const std::string& key, std::string_view bytes)
{
    Insert(PutBlobValue, key, bytes);
    StartWriteback(bytes.size());
}

// A transaction of many large blobs (a restore, an import of fonts) would otherwise leave them all for the
// commit to wait for. The system starts writing what SQLite has passed it so far, while the transaction goes
// on; the commit still waits until all of it is on disk.
void Store::StartWriteback(std::size_t written)
{
    m_unwritten += written;
    if (m_unwritten < WritebackStep || !m_handle.IsOpen())
        return;
    m_unwritten = 0;
    sync_file_range(m_handle.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void Store::Insert(const char* sql, const std::string& key, std::string_view bytes)
{
    const std::lock_guard lock(m_mutex);
    assert(m_written);
    Statement insert(*this, sql);
    insert.BindKey(key);
    insert.BindValue(bytes);
    insert.Next();
    m_written->insert(key);
    const std::lock_guard reported(m_reportedMutex);
    m_reported.erase(key);
}

void Store::Remove(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    assert(m_written);
    Statement remove(*this, "DELETE FROM entries WHERE key = ?1");
    remove.BindKey(key);
    remove.Next();
    m_written->insert(key);
}

void Store::BeginWriting(std::unique_lock<std::recursive_mutex>& lock)
{
    sqlite3* const database = m_database.get();
    Attempt(lock, [&] {
        const int result = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK && PrimaryCode(result) != SQLITE_BUSY)
            Fail(m_file, sqlite3_errmsg(database), result);
        return result == SQLITE_OK;
    });
}

void Store::Commit()
{
    sqlite3* const database = m_database.get();
    const auto attempt = [&] {
        const int result = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK && PrimaryCode(result) != SQLITE_BUSY)
            Fail(m_file, sqlite3_errmsg(database), result);
        return result == SQLITE_OK;
    };
    // The transaction keeps the store until it ends, since another thread must not read what it has not kept;
    // what a commit can meet is only another connection's reading, which is short.
    if (!attempt() && !ServerWait::WaitStill(attempt, ServerWait::Clock::now() + m_busyWait.load()))
        Fail(m_file, sqlite3_errstr(SQLITE_BUSY), SQLITE_BUSY);
}

std::optional<std::set<std::string>> Store::Transact(const std::function<bool()>& work)
{
    std::unique_lock lock(m_mutex);
    assert(!m_written);
    const auto rollBack = [this] {
        m_written.reset();
        m_writer = std::thread::id();
        // A failed statement may have ended the transaction already.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    };

    BeginWriting(lock);
    m_written.emplace();
    m_unwritten = 0;
    m_writer = std::this_thread::get_id();
    try
    {
        // The transaction holds the file's write lock, so no other connection can take this version.
        m_pendingVersion = LastVersion() + 1;
        if (work())
        {
            if (!m_written->empty())
                RecordChange();
            Commit();
            m_writer = std::thread::id();
            if (!m_written->empty())
                m_ownVersions.insert(m_pendingVersion);
            return std::exchange(m_written, std::nullopt);
        }
    }
    catch (...)
    {
        rollBack();
        throw;
    }
    rollBack();
    return {};
}

std::int64_t Store::LastVersion() const
{
    Statement last(*this, "SELECT coalesce(max(version), 0) FROM changes");
    last.Next();
    return last.Number(0);
}

void Store::RecordChange()
{
    // In the key's row, as a put is.
    Statement record(*this,
                     "INSERT INTO changes VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET version = excluded.version");
    for (const std::string& key : *m_written)
    {
        sqlite3_reset(record.Handle());
        record.BindKey(key);
        record.BindNumber(2, m_pendingVersion);
        record.Next();
    }
}

std::int64_t Store::Version() const
{
    return Read([this] { return LastVersion(); });
}

std::int64_t Store::VersionOfThisChange() const
{
    const std::lock_guard lock(m_mutex);
    assert(m_written);
    return m_pendingVersion;
}

std::set<std::string> Store::ChangedElsewhere()
{
    const std::lock_guard lock(m_mutex);
    std::set<std::string> keys;
    std::int64_t current = m_dataVersion;
    std::int64_t newest = m_heardVersion;
    // While another connection holds the whole file, there is nothing to hear yet: the next look hears it.
    const bool looked = UnlessBusy([&] {
        Statement dataVersion(*this, "PRAGMA data_version");
        dataVersion.Next();
        current = dataVersion.Number(0);
        if (current == m_dataVersion)
            return;
        Statement changes(*this, "SELECT key, version FROM changes WHERE version > ?1");
        changes.BindNumber(1, m_heardVersion);
        while (auto key = changes.Next())
        {
            const std::int64_t version = changes.Number(1);
            newest = std::max(newest, version);
            if (!m_ownVersions.contains(version))
                keys.insert(std::move(*key));
        }
    });
    if (!looked)
        return {};
    m_dataVersion = current;
    m_heardVersion = newest;
    // Without another connection's commit since the last look, every later version is our own.
    if (!m_ownVersions.empty())
        m_heardVersion = std::max(m_heardVersion, *m_ownVersions.rbegin());
    m_ownVersions.clear();
    return keys;
}

std::optional<Json::Value> ParseJson(std::string_view text)
{
    return JsonUtil::Parse(text);
}

bool IsPlainJson(std::string_view text)
{
    return PlainJsonScan::IsPlain(text);
}
