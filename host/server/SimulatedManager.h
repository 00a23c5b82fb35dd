#pragma once

#include "server/HalvoServer.h"
#include "server/managers/StoredKeys.h"

#include <orvane/framework/Files.h>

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
        return m_damage;
    }

    bool CanLaunchConfigure() const override
    {
        return m_server.UserLevel() == UserLevel::Administrator && m_server.Has("Configure");
    }

protected:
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
            const DamagedReads damaged;
            Load();
            const std::lock_guard lock(m_damageMutex);
            m_damage = wxString::FromUTF8(DamageOf(damaged));
        }
        m_readyInSession = session;
    }

    std::atomic<int> m_readyInSession = NotReady;
    std::atomic<int> m_loading = 0;
    std::recursive_mutex m_waitingMutex;
    int m_lastTicket = 0;
    std::map<int, void*> m_waiting; ///< the contexts to call back, by ticket
    mutable std::mutex m_damageMutex;
    wxString m_damage; ///< what the last reading found damaged
    CallbackList<void*, void*> m_listeners;
};
