#include "server/HalvoServer.h"

#include "server/Features.h"
#include "server/ServerDataSource.h"
#include "server/ServerFeatures.h"
#include "server/managers/DocumentChecks.h"
#include "server/managers/backup/RestoreJournal.h"
#include "server/managers/workflows/WorkflowDocuments.h"

#include <orvane/framework/ServerWait.h>

#include <algorithm>
#include <condition_variable>
#include <iostream>
#include <set>

namespace
{

constexpr auto CapabilitiesKey = "capabilities";
constexpr auto JobsKey = "jobs";
/// How often the server looks for another connection's commits: well within the second in which a client
/// expects to see them.
constexpr std::chrono::milliseconds ListeningPeriod{100};

void Report(const StoreError& error)
{
    std::cerr << error.what() << '\n';
}

/// What the server's log says of a failure that a fault made.
std::string TextOf(ChangeFailure failure)
{
    switch (failure)
    {
    case ChangeFailure::Busy:
        return "The server file is busy with another connection.";
    case ChangeFailure::ReadOnly:
        return "The server file is read-only.";
    case ChangeFailure::DiskFull:
    case ChangeFailure::None:
        break;
    }
    return "The server's disk is full.";
}

std::mutex& LiveServersMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<HalvoServer*>& LiveServers()
{
    static std::set<HalvoServer*> servers;
    return servers;
}

} // namespace

HalvoServer::HalvoServer(const std::filesystem::path& file, ZAZE_Session& host,
                         std::optional<std::chrono::milliseconds> openWait)
    : m_file(file), m_host(host), m_store(file, Store::Mode::Open, openWait), m_capabilities(m_store.Get(CapabilitiesKey)),
      m_dataSource(std::make_unique<ServerDataSource>(*this)),
      m_features(std::make_unique<ServerFeatures>(*this))
{
    if (!m_capabilities.isObject())
        throw StoreError("The server file " + file.string() + " does not describe a server.");
    // What a manager reads is never trusted to be well formed: a document that its manager would not take
    // reads as none, and no change builds on it.
    m_store.CheckDocumentsBy(ProblemWithDocument);
    // A file that an older server wrote may hold the job settings' passwords in clear.
    SealStoredSecrets(*this);
    // A restore that a killed process left between the server's commit and the client's files is finished.
    (void)FinishKilledRestoresUnlessOneRuns(m_store, m_file);
    {
        const std::lock_guard lock(LiveServersMutex());
        LiveServers().insert(this);
    }
    m_listener = std::jthread([this](const std::stop_token& stop) { HearOthers(stop); });
}

HalvoServer::~HalvoServer()
{
    {
        const std::lock_guard lock(LiveServersMutex());
        LiveServers().erase(this);
    }
    m_listener.request_stop();
    if (m_listener.joinable())
        m_listener.join();
    m_faults.Clear();
    m_thread.Stop();
    m_managers.clear();
}

HalvoServer* HalvoServer::AtAddress(const wxString& address)
{
    const std::lock_guard lock(LiveServersMutex());
    const auto& servers = LiveServers();
    const auto found =
        std::ranges::find_if(servers, [&](const HalvoServer* server) { return server->Text("Address") == address; });
    return found == servers.end() ? nullptr : *found;
}

HalvoServer* HalvoServer::Of(const ZAZE_DataSource* source)
{
    const auto* ours = dynamic_cast<const ServerDataSource*>(source);
    return ours ? &ours->Server() : nullptr;
}

ZAZE_DataSource& HalvoServer::DataSource() const
{
    return *m_dataSource;
}

ServerFeatureList& HalvoServer::Features() const
{
    return *m_features;
}

FeatureManagerAbstract* HalvoServer::GetManager(long id)
{
    if (const long serving = ServingManagerId(id); serving != id)
        return GetManager(serving);
    const auto me = std::this_thread::get_id();
    for (;;)
    {
        std::unique_lock lock(m_managersMutex);
        ManagerSlot& slot = m_managers[id];
        if (slot.manager)
            return slot.manager.get();
        if (slot.maker == std::thread::id() || slot.maker == me)
        {
            // A manager reads the server's file as it is made, which may wait for another process's hold: the
            // managers asked for meanwhile, on any thread, are not held up by it.
            slot.maker = me;
            lock.unlock();
            std::unique_ptr<FeatureManagerAbstract> made;
            try
            {
                made = MakeManager(id, *this);
            }
            catch (...)
            {
                lock.lock();
                slot.maker = {};
                throw;
            }
            lock.lock();
            slot.maker = {};
            slot.manager = std::move(made);
            return slot.manager.get();
        }
        lock.unlock();
        // Another thread is making it: that is waited for as the file is, in this thread's way.
        const bool ended = ServerWait::Wait(
            [&] {
                const std::lock_guard again(m_managersMutex);
                return m_managers[id].manager || m_managers[id].maker == std::thread::id();
            },
            m_store.BusyWait());
        if (!ended)
            throw StoreError(ChangeFailureSentence(ChangeFailure::Busy).utf8_string(), ChangeFailure::Busy);
    }
}

Json::Value HalvoServer::Capability(const std::string& name) const
{
    const std::lock_guard lock(m_capabilitiesMutex);
    return m_capabilities[name];
}

bool HalvoServer::Has(const std::string& name) const
{
    const Json::Value value = Capability(name);
    return value.isString() ? !value.asString().empty() : Number(name) != 0;
}

long HalvoServer::Number(const std::string& name) const
{
    const Json::Value value = Capability(name);
    return value.isBool() || value.isNumeric() ? value.asInt64() : 0;
}

wxString HalvoServer::Text(const std::string& name) const
{
    return TextOf(Capability(name));
}

void HalvoServer::SetCapability(const std::string& name, const Json::Value& value)
{
    {
        const std::lock_guard lock(m_capabilitiesMutex);
        m_capabilities[name] = value;
    }
    Edit(CapabilitiesKey, [&](Json::Value& capabilities) { capabilities[name] = value; });
}

bool HalvoServer::Change(const std::string& name, const Work& work)
{
    SetLastChangeFailure(ChangeFailure::None);
    return m_faults.Allows(name) && IsConnected() && ChangeTold(FailingAtCommit(work));
}

bool HalvoServer::ChangeTogether(const std::vector<std::string>& names, const Work& work)
{
    SetLastChangeFailure(ChangeFailure::None);
    for (const std::string& name : names)
    {
        if (!m_faults.Allows(name))
            return false;
    }
    return !names.empty() && IsConnected() && ChangeTold(FailingAtCommit(work));
}

bool HalvoServer::ChangeTold(const Work& work)
{
    try
    {
        return Commit(work);
    }
    catch (const StoreError& error)
    {
        Report(error);
        SetLastChangeFailure(error.Failure());
        return false;
    }
}

HalvoServer::Work HalvoServer::FailingAtCommit(const Work& work)
{
    return [this, &work](Store& store) {
        if (!work(store))
            return false;
        if (const ChangeFailure failure = m_faults.FailsCommit(); failure != ChangeFailure::None)
            throw StoreError(TextOf(failure), failure);
        return true;
    };
}

bool HalvoServer::ChangeElsewhere(const Work& work)
{
    try
    {
        return Commit(work);
    }
    catch (const StoreError& error)
    {
        Report(error);
        return false;
    }
}

bool HalvoServer::Commit(const Work& work)
{
    const std::optional<std::set<std::string>> written = m_store.Transact([&] { return work(m_store); });
    if (!written)
        return false;
    m_faults.Committed();
    const std::lock_guard lock(m_watchersMutex);
    Announce(m_watchers, *written);
    return true;
}

void HalvoServer::Announce(const Watchers& watchers, const std::set<std::string>& written)
{
    for (const auto& [prefix, watcher] : watchers)
    {
        const auto first = written.lower_bound(prefix);
        if (first != written.end() && first->starts_with(prefix))
            Post(watcher);
    }
}

void HalvoServer::HearOthers(const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    std::string lastError;
    for (;;)
    {
        wakeUp.wait_for(lock, stop, ListeningPeriod, [] { return false; });
        if (stop.stop_requested())
            return;
        try
        {
            if (const std::set<std::string> written = m_store.ChangedElsewhere(); !written.empty())
            {
                const std::lock_guard watching(m_watchersMutex);
                Announce(m_watchers, written);
                Announce(m_elsewhereWatchers, written);
            }
            lastError.clear();
        }
        catch (const StoreError& error)
        {
            // Said once, not at every look.
            if (error.what() != lastError)
                Report(error);
            lastError = error.what();
        }
    }
}

bool HalvoServer::Edit(const std::string& key, const std::function<void(Json::Value&)>& edit)
{
    return ChangeElsewhere([&](Store& store) {
        Json::Value document = store.Get(key);
        edit(document);
        store.Put(key, document);
        return true;
    });
}

bool HalvoServer::Compact()
{
    try
    {
        m_store.Compact();
        return true;
    }
    catch (const StoreError& error)
    {
        Report(error);
        return false;
    }
}

void HalvoServer::Watch(const std::string& prefix, std::function<void()> watcher)
{
    const std::lock_guard lock(m_watchersMutex);
    m_watchers.emplace_back(prefix, std::move(watcher));
}

void HalvoServer::WatchElsewhere(const std::string& prefix, std::function<void()> watcher)
{
    const std::lock_guard lock(m_watchersMutex);
    m_elsewhereWatchers.emplace_back(prefix, std::move(watcher));
}

void HalvoServer::AskToRefresh(long managerId)
{
    auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), ZAZE_ReqObj::Event);
    event.SetInputParam("DataSource", &DataSource());
    event.SetInputParam("ManagerId", managerId);
    event.QueueEvent("FeatureChangedElsewhere");
}

bool HalvoServer::Print(const std::string& page, const Json::Value& details)
{
    return Change("Print", [&](Store& store) {
        Json::Value job;
        job["page"] = page;
        job["details"] = details;
        Json::Value jobs = store.Get(JobsKey);
        jobs.append(job);
        store.Put(JobsKey, jobs);
        return true;
    });
}

std::vector<PrintJob> HalvoServer::Jobs() const
{
    std::vector<PrintJob> jobs;
    for (const Json::Value& job : m_store.Get(JobsKey))
        jobs.push_back({job["page"].asString(), job["details"]});
    return jobs;
}

void HalvoServer::Post(std::function<void()> task)
{
    m_thread.Post([this, task = std::move(task)] {
        m_faults.Delay();
        // What a task reads and changes waits no longer in all for another operator than one change would.
        const ServerWait::SharedBudget budget;
        try
        {
            task();
        }
        catch (const StoreError& error)
        {
            // A reading that the file refused, as while another operator held it for longer than the wait,
            // refuses what the task was for; the connection stays.
            Report(error);
        }
        catch (const Json::Exception& error)
        {
            // The checks of the store keep documents that a manager cannot read away from it; this is for a
            // reading that the checks did not foresee, which must not end the program.
            std::cerr << "The server " << Name().utf8_string() << " could not read a document: " << error.what()
                      << '\n';
        }
    });
}

void HalvoServer::SetState(unsigned char state)
{
    if (state == DataSourceState::Connected)
        m_dropped = false;
    m_state = state;

    auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), ZAZE_ReqObj::Event);
    event.SetInputParam("NewState", state);
    event.SetInputParam("ErrorCode", 0);
    event.SetInputParam("lpDataSource", &DataSource());
    event.SetInputParam("UserID", DataSource().getLoginUserName());
    event.QueueEvent("DataSource_StateChanged");
}

void HalvoServer::DropConnection()
{
    m_dropped = true;
    auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), ZAZE_ReqObj::Event);
    event.SetInputParam("DataSource", &DataSource());
    event.QueueEvent("ConnectionLost");
}
