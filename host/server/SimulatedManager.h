#pragma once

#include "server/HalvoServer.h"
#include "server/managers/StoredKeys.h"

#include <orvane/framework/Files.h>

#include <algorithm>
#include <iostream>
#include <vector>

/// What all managers do alike: the initialisation cycle and the callbacks. `Interface` is the manager's
/// class in <orvane/managers/...>.
template <class Interface>
class SimulatedManager : public Interface
{
public:
    using State = FeatureManagerAbstract::State;
    using InitCallback = FeatureManagerAbstract::InitCallback;
    using EventsCallback = FeatureManagerAbstract::EventsCallback;

    explicit SimulatedManager(HalvoServer& server) : m_server(server) {}

    void PrepareInitialize() override { m_readyInSession = NotReady; }

    long Initialize(InitCallback callback, void* context) override
    {
        if (callback)
            return InitializeNB(callback, context);
        Reload();
        return 0;
    }

    long InitializeNB(InitCallback callback, void* context) override
    {
        std::unique_lock lock(m_waitingMutex);
        const int ticket = ++m_lastTicket;
        m_waiting[ticket] = context;
        ++m_loading;
        lock.unlock();

        m_server.Post([=, this] {
            Reload();
            --m_loading;
            const std::lock_guard calling(m_waitingMutex);
            if (m_waiting.erase(ticket) && callback)
                callback(context);
        });
        return 0;
    }

    State GetState() const override
    {
        if (m_readyInSession == m_server.SessionNumber())
            return State::Ready;
        return m_loading > 0 ? State::Initializing : State::NotInitialized;
    }

    void SetEventsCallBack(EventsCallback callback, void* context, bool once) override
    {
        m_listeners.Remove(context);
        if (!callback)
            return;
        m_listeners.Add(context, [=, this](void* data) {
            if (once)
                m_listeners.Remove(context);
            callback(context, data);
        });
    }

    bool IsEventsCallBackRegistered() const override { return !m_listeners.IsEmpty(); }

    void WithdrawCallBacks(void* context) override
    {
        m_listeners.Remove(context);
        const std::lock_guard lock(m_waitingMutex);
        std::erase_if(m_waiting, [&](const auto& entry) { return entry.second == context; });
    }

    long SetEventData(wxClientData*) override
    {
        // Whatever a framework event says, something on the server has changed.
        PrepareInitialize();
        return 0;
    }

    ZAZE_DataSource* GetAPFDataSource() const override { return &m_server.DataSource(); }
    wxString GetHalvoValue(const wxString& key) const override { return m_server.Text(key.utf8_string()); }
    wxString GetTemporaryDirectory() const override { return wxString::FromUTF8(PrivateTemporaryDir()); }

    wxString GetDamage() const override
    {
        const std::lock_guard lock(m_damageMutex);
        return wxString::FromUTF8(DamageOf(m_damage));
    }

    bool WasReadingRefusedAsBusy() const override { return m_refusedAsBusy; }

    bool CanLaunchConfigure() const override
    {
        return m_server.UserLevel() == UserLevel::Administrator && m_server.Has("Configure");
    }

protected:
    /// Held while a manager reads the store as its page asks rather than in Load(): what it finds damaged
    /// meanwhile, the page says as it says what Load() found, until the manager is initialised again.
    class PageReads
    {
    public:
        explicit PageReads(const SimulatedManager& manager) : m_manager(manager) {}
        ~PageReads() { m_manager.AddDamage(m_reads.Documents()); }
        PageReads(const PageReads&) = delete;
        PageReads& operator=(const PageReads&) = delete;

        /// What the reads have found so far.
        const std::vector<DamagedReads::Found>& Found() const { return m_reads.Documents(); }

    private:
        const SimulatedManager& m_manager;
        DamagedReads m_reads;
    };

    /// Has the page say that these are damaged, until the manager is initialised again: for a manager that
    /// keeps what an earlier reading found, and does not read it anew.
    void AddDamage(const std::vector<DamagedReads::Found>& found) const
    {
        const std::lock_guard lock(m_damageMutex);
        for (const DamagedReads::Found& document : found)
        {
            if (std::ranges::find(m_damage, document.key, &DamagedReads::Found::key) == m_damage.end())
                m_damage.push_back(document);
        }
    }

    /// Reads what the manager keeps in memory. Runs on the server's thread, or the caller's of Initialize().
    virtual void Load() {}

    /// Calls the events callbacks. For the server's thread: see HalvoServer::Post() and Watch().
    void Notify(void* data) { m_listeners.Call(data); }

    /// For a manager whose page hears of no change from it: whenever another client writes a key that begins
    /// with `prefix`, the host fills the page of `managerId` again, if it is shown.
    void RefillPageOnOthersChanges(const std::string& prefix, long managerId)
    {
        HalvoServer& server = m_server;
        server.WatchElsewhere(prefix, [&server, managerId] { server.AskToRefresh(managerId); });
    }

    HalvoServer& m_server;

private:
    static constexpr int NotReady = -1;

    void Reload()
    {
        const int session = m_server.SessionNumber();
        {
            // What the manager finds damaged as it reads is what its page says.
            {
                const std::lock_guard lock(m_damageMutex);
                m_damage.clear();
            }
            const DamagedReads damaged;
            m_refusedAsBusy = false;
            try
            {
                Load();
            }
            catch (const StoreError& error)
            {
                m_refusedAsBusy = error.Failure() == ChangeFailure::Busy;
                // The manager keeps what it read before, and its page shows that and says why it is not new.
                std::cerr << error.what() << '\n';
                AddDamage({{{}, error.Failure() == ChangeFailure::Busy
                                    ? ChangeFailureSentence(ChangeFailure::Busy).utf8_string()
                                    : error.what()}});
            }
            AddDamage(damaged.Documents());
        }
        m_readyInSession = session;
    }

    std::atomic<int> m_readyInSession = NotReady;
    std::atomic<int> m_loading = 0;
    std::atomic<bool> m_refusedAsBusy = false; ///< the last reading
    std::recursive_mutex m_waitingMutex;
    int m_lastTicket = 0;
    std::map<int, void*> m_waiting; ///< the contexts to call back, by ticket
    mutable std::mutex m_damageMutex;
    /// What the last reading found damaged, and what the page's reads since then have found.
    mutable std::vector<DamagedReads::Found> m_damage;
    CallbackList<void*, void*> m_listeners;
};
