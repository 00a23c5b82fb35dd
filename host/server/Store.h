#pragma once

#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/ServerWait.h>

#include <json/value.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;

/// A store cannot be opened, read or written. The text is fit for the operator; the failure says whether the
/// operator can do something about it.
class StoreError : public ServerRefusal
{
public:
    using ServerRefusal::ServerRefusal;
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

    /// Throws StoreError. A damaged file is left untouched. While another connection holds the whole file, the
    /// opening waits for `openWait`, and then throws StoreError as busy; without one it waits until the other
    /// lets go.
    explicit Store(const std::filesystem::path& file, Mode mode = Mode::Open,
                   std::optional<std::chrono::milliseconds> openWait = std::nullopt);
    ~Store();

    /// Why a document may not be read as it stands, in a sentence; nothing when it may.
    using DocumentCheck = std::function<std::optional<std::string>(const std::string& key, const Json::Value&)>;
    /// From now on Get() treats a document that `check` refuses as damaged, as it treats one that is no JSON:
    /// it reads as none, and inside a transaction it throws StoreError, so that no change builds on it and it
    /// stays as it was.
    void CheckDocumentsBy(DocumentCheck check);

    /// Null when there is none, when it is no JSON, or when the check refuses it; as CheckDocumentsBy() says.
    Json::Value Get(const std::string& key) const;
    std::optional<std::string> GetBlob(const std::string& key) const;
    /// Whether the key holds these bytes, found without taking a copy of what it holds.
    bool HoldsBlob(const std::string& key, std::string_view bytes) const;
    /// Whether the entry is a document rather than a blob; false when there is none.
    bool IsDocument(const std::string& key) const;
    /// In ascending order.
    std::vector<std::string> Keys(const std::string& prefix) const;

    /// Writing is for the inside of a transaction only.
    void Put(const std::string& key, const Json::Value& document);
    /// Put() of a document that the caller wrote as JSON text itself, where building it as a value would cost
    /// more than the rest of the change. It must be plain JSON (IsPlainJson()).
    void PutText(const std::string& key, std::string_view json);
    void PutBlob(const std::string& key, std::string_view bytes);
    void Remove(const std::string& key);

    /// Keeps what `work` writes if it answers true, and gives the keys that it wrote. Nothing is kept if
    /// it answers false or throws. Transactions do not nest.
    std::optional<std::set<std::string>> Transact(const std::function<bool()>& work);
    /// How long a read or a change waits for another connection that holds the file before it is refused as
    /// busy; the waits of one errand share it (ServerWait::SharedBudget).
    void SetBusyWait(std::chrono::milliseconds wait);
    std::chrono::milliseconds BusyWait() const { return m_busyWait; }
    /// Writes the file anew without its free pages, so that nothing that was replaced or removed can still be
    /// read from it. Outside a transaction only.
    void Compact();

    // Several connections, in this process or others, may share the file. Each commit that writes
    // something gets the next version of the file, whichever connection makes it.

    /// The version of the last commit, by any connection.
    std::int64_t Version() const;
    /// Inside a transaction: the version that it gets if it is kept.
    std::int64_t VersionOfThisChange() const;
    /// The keys that other connections have written since the last call (or since the store opened). It never
    /// waits: while another connection holds the whole file, nothing is heard until a later call.
    std::set<std::string> ChangedElsewhere();

private:
    class Statement;
    /// Checks the file and prepares the connection, as it opens.
    void Open();
    /// Runs `work`, and answers false if it met another connection's hold on the file.
    static bool UnlessBusy(const std::function<void()>& work);
    enum class Patience
    {
        BusyWait,  ///< for as long as the busy wait, or what the thread's budget has left of it
        UntilLetGo ///< for as long as the other connection holds the file
    };
    /// Calls `attempt` with the store's lock held until it answers true. Between the attempts the lock is let
    /// go and the thread waits in its own way (<orvane/framework/ServerWait.h>). Throws StoreError when the
    /// file stays busy.
    void Attempt(std::unique_lock<std::recursive_mutex>& lock, const std::function<bool()>& attempt,
                 Patience patience = Patience::BusyWait) const;
    /// What `read` gives, read as soon as no other connection holds the whole file.
    template <class Reading>
    auto Read(const Reading& read) const
    {
        std::unique_lock lock(m_mutex);
        std::optional<decltype(read())> result;
        Attempt(lock, [&] { return UnlessBusy([&] { result.emplace(read()); }); });
        return std::move(*result);
    }
    void Commit();
    void Execute(const char* sql) const;
    void Insert(const char* sql, const std::string& key, std::string_view bytes);
    void Check();
    Json::Value Refuse(const std::string& key, const std::string& problem) const;
    std::int64_t LastVersion() const;
    void RecordChange();
    void StartWriteback(std::size_t written);
    /// Takes the file's write lock, waiting for it as Attempt() does.
    void BeginWriting(std::unique_lock<std::recursive_mutex>& lock);

    const std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    mutable std::recursive_mutex m_mutex;
    std::atomic<std::chrono::milliseconds> m_busyWait{std::chrono::milliseconds(20'000)}; ///< for another copy
    std::optional<std::set<std::string>> m_written; ///< set during a transaction
    std::atomic<std::thread::id> m_writer;          ///< the thread of that transaction
    DocumentCheck m_check;
    mutable std::mutex m_reportedMutex;
    mutable std::set<std::string> m_reported; ///< refused documents already told of, until they are written
    std::int64_t m_pendingVersion = 0;        ///< during a transaction
    std::int64_t m_heardVersion = 0;          ///< the last version that ChangedElsewhere() looked at
    std::int64_t m_dataVersion = -1;          ///< SQLite's, when ChangedElsewhere() last looked
    std::set<std::int64_t> m_ownVersions;     ///< our commits past m_heardVersion
    Descriptor m_handle{-1}; ///< the file, read-only, to have the system write it early
    std::size_t m_unwritten = 0;              ///< what this transaction wrote since the system last was
};

/// Gathers, for as long as it lives, the documents that Store::Get() reads as damaged on this thread: the key of
/// each, once, and why, in a sentence. A manager holds one while it reads, so that its page can say what is
/// damaged. One that lives within another hides it until it ends, and then hands it what it found.
class DamagedReads
{
public:
    struct Found
    {
        std::string key;
        std::string problem;
    };

    DamagedReads();
    ~DamagedReads();
    DamagedReads(const DamagedReads&) = delete;
    DamagedReads& operator=(const DamagedReads&) = delete;

    const std::vector<Found>& Documents() const { return m_found; }

private:
    friend class Store;
    void Add(const std::string& key, const std::string& problem);

    DamagedReads* const m_outer; ///< the one that this one hides while it lives
    std::vector<Found> m_found;
};

/// Nothing when `text` is not JSON.
std::optional<Json::Value> ParseJson(std::string_view text);

/// Whether `text` is plain JSON, which ParseJson() is sure to read, found without building it. False
/// leaves the judgement to ParseJson().
bool IsPlainJson(std::string_view text);
