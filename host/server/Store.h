#pragma once

#include <json/value.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>

struct sqlite3;

/// A store cannot be opened, read or written. The text is fit for the operator.
class StoreError : public std::runtime_error
{
    using runtime_error::runtime_error;
};

/// One server's state in one SQLite file: JSON documents and blobs, each under a key. For any thread.
class Store
{
public:
    enum class Mode
    {
        Open,
        Create
    };

    /// Throws StoreError. A damaged file is left untouched.
    explicit Store(const std::filesystem::path& file, Mode mode = Mode::Open);
    ~Store();

    /// Why a document may not be read as it stands, in a sentence; nothing when it may.
    using DocumentCheck = std::function<std::optional<std::string>(const std::string& key, const Json::Value&)>;
    /// From now on Get() treats a document that `check` refuses as damaged: it reads as none, and inside a
    /// transaction it throws StoreError, so that no change builds on it and it stays as it was.
    void CheckDocumentsBy(DocumentCheck check);

    /// Null when there is none, or when the check refuses it.
    Json::Value Get(const std::string& key) const;
    std::optional<std::string> GetBlob(const std::string& key) const;
    /// Whether the entry is a document rather than a blob; false when there is none.
    bool IsDocument(const std::string& key) const;
    /// In ascending order.
    std::vector<std::string> Keys(const std::string& prefix) const;

    /// Writing is for the inside of a transaction only.
    void Put(const std::string& key, const Json::Value& document);
    void PutBlob(const std::string& key, std::string_view bytes);
    void Remove(const std::string& key);

    /// Keeps what `work` writes if it answers true, and gives the keys that it wrote. Nothing is kept if
    /// it answers false or throws. Transactions do not nest.
    std::optional<std::set<std::string>> Transact(const std::function<bool()>& work);

private:
    class Statement;
    void Execute(const char* sql) const;
    void Insert(const char* sql, const std::string& key, std::string_view bytes);
    void Check();
    Json::Value Refuse(const std::string& key, const std::string& problem) const;

    const std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    mutable std::recursive_mutex m_mutex;
    std::optional<std::set<std::string>> m_written; ///< set during a transaction
    std::atomic<std::thread::id> m_writer;          ///< the thread of that transaction
    DocumentCheck m_check;
    mutable std::mutex m_reportedMutex;
    mutable std::set<std::string> m_reported; ///< refused documents already told of, until they are written
};

/// Nothing when `text` is not JSON.
std::optional<Json::Value> ParseJson(std::string_view text);

/// Whether `text` is plain JSON, which ParseJson() is sure to read, found without building it. False
/// leaves the judgement to ParseJson().
bool IsPlainJson(std::string_view text);
