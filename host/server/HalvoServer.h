#pragma once

#include "server/Faults.h"
#include "server/Store.h"

#include <orvane/appdata/JsonTexts.h>
#include <orvane/framework/CallbackList.h>
#include <orvane/framework/HostSession.h>
#include <orvane/framework/SerialQueue.h>
#include <orvane/framework/Session.h>

#include <set>
#include <thread>

class ServerDataSource;
class ServerFeatures;

/// A page that the server has printed.
struct PrintJob
{
    std::string page;    ///< what was printed, such as "ConfigurationPage"
    Json::Value details; ///< paper, tray, device, job properties: whatever the print call was given
};

/// One simulated Halvo server: its store, its thread, its managers and the connection to it.
class HalvoServer
{
public:
    /// Throws StoreError. `openWait` is the store's, for a file that another connection holds (Store::Store()).
    HalvoServer(const std::filesystem::path& file, ZAZE_Session& host,
                std::optional<std::chrono::milliseconds> openWait = std::nullopt);
    ~HalvoServer();

    /// The server behind a data source; null for any other.
    static HalvoServer* Of(const ZAZE_DataSource* source);
    /// The server of this process that answers at that address; null when there is none.
    static HalvoServer* AtAddress(const wxString& address);

    wxString Name() const { return Text("Name"); }
    const std::filesystem::path& File() const { return m_file; }
    ZAZE_Session& Host() const { return m_host; }
    ZAZE_DataSource& DataSource() const;
    ServerFeatureList& Features() const;
    Faults& GetFaults() { return m_faults; }

    /// Made on first use. Null when there is none of that id.
    FeatureManagerAbstract* GetManager(long id);
    /// A manager by its interface or its simulated class.
    template <class Manager>
    Manager& Get()
    {
        return dynamic_cast<Manager&>(*GetManager(Manager::Id));
    }

    // Capabilities: feature keys, flags, switches and plain values, all in the document "capabilities".

    Json::Value Capability(const std::string& name) const;
    bool Has(const std::string& name) const;
    long Number(const std::string& name) const;
    wxString Text(const std::string& name) const;
    void SetCapability(const std::string& name, const Json::Value& value);

    // Data

    const Store& Data() const { return m_store; }
    using Work = std::function<bool(Store&)>;
    /// A change that our client asks for: one transaction, kept if `work` answers true. False, with nothing
    /// changed, also when the connection is down, the faults refuse `name` or the file cannot be written.
    [[nodiscard]] bool Change(const std::string& name, const Work& work);
    /// Several changes that stand or fall together, in one transaction: the faults are asked of each name
    /// in turn, and one refusal refuses them all.
    [[nodiscard]] bool ChangeTogether(const std::vector<std::string>& names, const Work& work);
    /// A change made by the server itself or by another client: it needs no connection and is never refused.
    bool ChangeElsewhere(const Work& work);
    /// ChangeElsewhere() of a single document.
    bool Edit(const std::string& key, const std::function<void(Json::Value&)>& edit);
    /// How long a change waits for another connection that holds the file, before it is refused as busy.
    void SetBusyWait(std::chrono::milliseconds wait) { m_store.SetBusyWait(wait); }
    /// Leaves no trace in the server's file of what its documents no longer hold (Store::Compact()). False,
    /// with the reason reported, when the file could not be written anew.
    bool Compact();
    /// Calls `watcher` on the server's thread after each change that wrote a key beginning with `prefix`: our
    /// own, and those that another connection to the same file commits, as soon as the server notices them.
    void Watch(const std::string& prefix, std::function<void()> watcher);
    /// Watch(), for the commits of other connections only.
    void WatchElsewhere(const std::string& prefix, std::function<void()> watcher);
    /// Tells the host, by the event "FeatureChangedElsewhere", that what the pages of a manager show has
    /// changed where none of the manager's events tell them; the host has the page filled again.
    void AskToRefresh(long managerId);

    /// Records a job, as the Change() named "Print".
    [[nodiscard]] bool Print(const std::string& page, const Json::Value& details = {});
    std::vector<PrintJob> Jobs() const;

    // The server's thread. It ends before the managers do.

    /// Runs `task` there, after the delay that the faults ask for.
    void Post(std::function<void()> task);
    void Flush() { m_thread.Flush(); }
    bool IsIdle() const { return m_thread.IsIdle(); }

    // Connection

    void LogIn(int userLevel) { m_userLevel = userLevel; }
    int UserLevel() const { return m_userLevel; }
    /// Sets one of DataSourceState and raises "DataSource_StateChanged".
    void SetState(unsigned char state);
    unsigned char State() const { return m_state; }
    bool IsConnected() const { return m_state == DataSourceState::Connected && !m_dropped; }
    /// The line goes dead: changes fail from now on, and the host event "ConnectionLost" tells the shell.
    void DropConnection();
    /// Counts the ends of a session; a manager initialised in an earlier one is initialised no longer.
    int SessionNumber() const { return m_sessionNumber; }
    void EndSession() { ++m_sessionNumber; }

    ZAZE_DataSourceMgr* connector = nullptr;

private:
    using Watchers = std::vector<std::pair<std::string, std::function<void()>>>;
    /// Calls the watchers of what a change wrote.
    void Announce(const Watchers& watchers, const std::set<std::string>& written);
    /// The work, and then the failure of the commit where the faults ask for one.
    Work FailingAtCommit(const Work& work);
    /// One transaction, whose watchers are then called. Throws StoreError.
    bool Commit(const Work& work);
    /// Commit() of a change that our client asked for: a failure leaves its reason for the client.
    bool ChangeTold(const Work& work);
    /// Looks for other connections' commits until the server ends.
    void HearOthers(const std::stop_token& stop);

    const std::filesystem::path m_file;
    ZAZE_Session& m_host;
    Store m_store;
    Faults m_faults;

    mutable std::mutex m_capabilitiesMutex;
    Json::Value m_capabilities;

    std::atomic<int> m_userLevel = UserLevel::Administrator;
    std::atomic<unsigned char> m_state = DataSourceState::Disconnected;
    std::atomic<bool> m_dropped = false;
    std::atomic<int> m_sessionNumber = 0;

    std::unique_ptr<ServerDataSource> m_dataSource;
    std::unique_ptr<ServerFeatures> m_features;
    std::mutex m_watchersMutex;
    Watchers m_watchers;
    Watchers m_elsewhereWatchers;
    std::recursive_mutex m_managersMutex;
    struct ManagerSlot
    {
        std::unique_ptr<FeatureManagerAbstract> manager;
        std::thread::id maker; ///< of the thread that is making it, if one is
    };
    std::map<long, ManagerSlot> m_managers;
    SerialQueue m_thread;
    std::jthread m_listener; ///< last, so that it ends first
};

