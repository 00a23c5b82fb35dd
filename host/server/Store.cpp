#include "server/Store.h"

#include <orvane/appdata/JsonUtil.h>

#include <json/writer.h>
#include <sqlite3.h>

#include <cassert>
#include <utility>

namespace
{

constexpr int ApplicationId = 0x48616C76; // "Halv"
constexpr int BusyTimeoutMs = 20'000;     // another copy of the application may be writing

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason)
{
    throw StoreError("The server file " + file.string() + " cannot be used: " + reason + '.');
}

} // namespace

class Store::Statement
{
public:
    Statement(const Store& store, const char* sql) : m_store(store)
    {
        Expect(sqlite3_prepare_v2(store.m_database.get(), sql, -1, &m_statement, nullptr), SQLITE_OK);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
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

private:
    void Expect(int result, int wanted) const
    {
        if (result != wanted)
            Fail(m_store.m_file, sqlite3_errmsg(m_store.m_database.get()));
    }

    const Store& m_store;
    sqlite3_stmt* m_statement = nullptr;
};

Store::Store(const std::filesystem::path& file, Mode mode) : m_file(file), m_database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    m_database.reset(database);
    if (result != SQLITE_OK)
        Fail(file, sqlite3_errstr(result));
    sqlite3_busy_timeout(database, BusyTimeoutMs);

    if (mode == Mode::Create)
    {
        Execute(("PRAGMA application_id = " + std::to_string(ApplicationId)).c_str());
        Execute("CREATE TABLE entries (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
    }
    Check();
    Execute("PRAGMA synchronous = FULL");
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

    // SQLite does not look inside the values. Get() throws for a document that no longer parses.
    Statement documents(*this, "SELECT key FROM entries WHERE typeof(value) = 'text'");
    while (const auto key = documents.Next())
        Get(*key);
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
    auto document = ParseJson(*text);
    if (!document)
        Fail(m_file, "its entry \"" + key + "\" is damaged");
    return std::move(*document);
}

std::optional<std::string> Store::GetBlob(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    Statement select(*this, "SELECT value FROM entries WHERE key = ?1");
    select.BindKey(key);
    return select.Next();
}

bool Store::IsDocument(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    Statement select(*this, "SELECT typeof(value) FROM entries WHERE key = ?1");
    select.BindKey(key);
    return select.Next() == "text";
}

std::vector<std::string> Store::Keys(const std::string& prefix) const
{
    const std::lock_guard lock(m_mutex);
    Statement select(*this, "SELECT key FROM entries WHERE key >= ?1 ORDER BY key");
    select.BindKey(prefix);
    std::vector<std::string> keys;
    for (auto key = select.Next(); key && key->starts_with(prefix); key = select.Next())
        keys.push_back(std::move(*key));
    return keys;
}

void Store::Put(const std::string& key, const Json::Value& document)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    // As text, by which Check() tells a document from a blob.
    Insert("INSERT OR REPLACE INTO entries VALUES (?1, CAST(?2 AS TEXT))", key,
           Json::writeString(writer, document));
}

void Store::PutBlob(const std::string& key, std::string_view bytes)
{
    Insert("INSERT OR REPLACE INTO entries VALUES (?1, ?2)", key, bytes);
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

std::optional<std::set<std::string>> Store::Transact(const std::function<bool()>& work)
{
    const std::lock_guard lock(m_mutex);
    assert(!m_written);
    const auto rollBack = [this] {
        m_written.reset();
        // A failed statement may have ended the transaction already.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    };

    Execute("BEGIN IMMEDIATE");
    m_written.emplace();
    try
    {
        if (work())
        {
            Execute("COMMIT");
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

std::optional<Json::Value> ParseJson(std::string_view text)
{
    return JsonUtil::Parse(text);
}
