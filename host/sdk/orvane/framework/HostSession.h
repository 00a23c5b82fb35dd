#pragma once

#include <orvane/framework/CallbackList.h>
#include <orvane/framework/Plugin.h>
#include <orvane/framework/Request.h>
#include <orvane/framework/SerialQueue.h>

#include <map>
#include <optional>
#include <set>

/// The host's switchboard: named requests go to their handler, named events to their subscribers.
/// There is one at a time.
class ZAZE_Session
{
public:
    ZAZE_Session();
    ~ZAZE_Session();

    long getSessionID() const { return m_id; }
    long GetSessionName(wxString& name) const;
    ZAZE_PluginInfo* GetPluginInfo() { return &m_info; }

    /// `handler` is called on the host's event thread. Gives 0 and writes the subscription's id.
    long Subscribe(const wxString& name, ZAZE_EventHandler handler, void* context, long* id);
    /// Waits for a running call of the handler; there is none afterwards.
    long Unsubscribe(long id);

    /// For the host itself: answers the request `name`, in place of any earlier handler. A plug-in that
    /// registers the name later does not take it over.
    void Serve(const wxString& name, std::function<long(ZAZE_ReqObj&)> handler);
    /// What the host does with a request that no handler serves: it answers it, or gives nothing to have
    /// the request looked up once more, as after loading the plug-in that serves it. Without one, such a
    /// request fails.
    using Fallback = std::function<std::optional<long>(const wxString& name, RequestData& request)>;
    void ServeOthers(Fallback fallback);
    /// For the host itself: Subscribe() with a function. The result is for Unsubscribe().
    long Listen(const wxString& name, std::function<void(ZAZE_ReqObj&)> listener);
    std::vector<wxString> RequestNames() const;

    /// Waits until the events queued so far have been handed to their subscribers.
    void Flush() { m_events.Flush(); }
    bool IsIdle() const { return m_events.IsIdle(); }

private:
    friend class ZAZE_ReqObj;
    using Handler = std::function<long(VERSIONEX*, void* request)>;

    static ZAZE_Session* Find(long id);
    static long RegisterHandler(ZAZE_PluginInfo* info, const wchar_t* name, ZAZE_RequestHandler handler);
    long AddSubscription(const wxString& name, std::function<void(void* request)> call);
    long Send(const wxString& name, const wxString& version, RequestData& request);
    void Queue(const wxString& name, long subscription, const RequestData& event);

    const long m_id;
    ZAZE_PluginInfo m_info;
    PLUGINMEMBLOCK m_memory;
    mutable std::mutex m_mutex;
    std::map<wxString, Handler> m_handlers;
    std::set<wxString> m_servedByHost;
    Fallback m_fallback;
    std::atomic<long> m_lastSubscription = 0;
    CallbackList<long, const wxString&, long, RequestData&> m_subscribers;
    SerialQueue m_events;
};
