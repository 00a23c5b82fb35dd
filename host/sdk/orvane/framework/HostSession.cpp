/*
 * Carries named requests and events between the host and its plug-ins, one session at a time. A
 * request enters at Send(), which finds a single handler by name, or asks the fallback, and
 * returns its answer. An event enters at Queue(), is copied into the event queue and from there
 * offered to the subscriptions. The handler table, the host's own names and the fallback share
 * m_mutex, while g_current lets the static functions reach the session.
 */
#include <orvane/framework/HostSession.h>

#include <cstring>
#include <set>

wxDEFINE_EVENT(wxEVT_APFEVENT_LISTENER, wxCommandEvent);

namespace
{

std::atomic<ZAZE_Session*> g_current = nullptr;
std::atomic<long> g_lastSessionId = 0;

// A set, so a thread registered twice counts once, and a single unregistering removes it.
std::mutex g_threadsMutex;
std::set<const void*> g_threads;

long LookupThread(const void* thread)
{
    const std::lock_guard lock(g_threadsMutex);
    return g_threads.contains(thread);
}

void UnregisterThread(const void* thread)
{
    const std::lock_guard lock(g_threadsMutex);
    g_threads.erase(thread);
}

void RegisterThread(const void* thread, const wchar_t*, int, unsigned long)
{
    const std::lock_guard lock(g_threadsMutex);
    g_threads.insert(thread);
}

bool IsContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

const char* ToNarrow(const wchar_t* text, int length, char* buffer, int size)
{
    if (size < 1)
        return "";
    const std::string bytes = (length < 0 ? wxString(text) : wxString(text, length)).utf8_string();
    // One byte is kept for the terminator, and a character that would be cut in two is dropped
    // whole. With size 3, "aé" (61 C3 A9) starts at count 2, where A9 is a continuation byte, so
    // count falls to 1 and "a" remains.
    size_t count = std::min<size_t>(bytes.size(), size - 1);
    while (count > 0 && IsContinuationByte(bytes[count]))
        --count;
    std::memcpy(buffer, bytes.data(), count);
    buffer[count] = '\0';
    return buffer;
}

} // namespace

long ZAZE_PluginInfo::getSessionID() const
{
    return session->getSessionID();
}

ZAZE_PluginInfo* ZAZE_PluginInfo::Current()
{
    ZAZE_Session* session = g_current;
    return session ? session->GetPluginInfo() : nullptr;
}

ZAZE_Session::ZAZE_Session()
    : m_id(++g_lastSessionId), m_info{this,           RegisterHandler, LookupThread, UnregisterThread,
                                      RegisterThread, ToNarrow}
{
    wxASSERT_MSG(!g_current, "there is one host session at a time");
    g_current = this;
}

ZAZE_Session::~ZAZE_Session()
{
    // Queued calls hold a bare pointer to this session, and handlers may look it up through Find()
    // or Current(), so the queue stops before g_current is cleared.
    m_events.Stop();
    g_current = nullptr;
}

long ZAZE_Session::GetSessionName(wxString& name) const
{
    name = "Orvane";
    return 0;
}

long ZAZE_Session::Subscribe(const wxString& name, ZAZE_EventHandler handler, void* context, long* id)
{
    if (!handler || !id)
        return ZAZE_ReqObj::Failed;
    *id = AddSubscription(
        name, [=, this](void* request) { handler(&m_info, m_id, 0, name.wc_str(), context, request); });
    return 0;
}

long ZAZE_Session::Unsubscribe(long id)
{
    return m_subscribers.Remove(id) ? 0 : ZAZE_ReqObj::Failed;
}

void ZAZE_Session::Serve(const wxString& name, std::function<long(ZAZE_ReqObj&)> handler)
{
    const std::lock_guard lock(m_mutex);
    // Marks the name as the host's: this replaces a plug-in's handler, and RegisterHandler()
    // passes over later ones, so the order of registration does not matter.
    m_servedByHost.insert(name);
    m_handlers[name] = [this, handler = std::move(handler)](VERSIONEX*, void* data) {
        auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(m_id, data);
        return handler(request);
    };
}

void ZAZE_Session::ServeOthers(Fallback fallback)
{
    const std::lock_guard lock(m_mutex);
    m_fallback = std::move(fallback);
}

long ZAZE_Session::Listen(const wxString& name, std::function<void(ZAZE_ReqObj&)> listener)
{
    return AddSubscription(name, [this, listener = std::move(listener)](void* data) {
        auto event = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(m_id, data);
        listener(event);
    });
}

std::vector<wxString> ZAZE_Session::RequestNames() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<wxString> names;
    for (const auto& [name, handler] : m_handlers)
        names.push_back(name);
    return names;
}

ZAZE_Session* ZAZE_Session::Find(long id)
{
    ZAZE_Session* session = g_current;
    return session && session->m_id == id ? session : nullptr;
}

long ZAZE_Session::RegisterHandler(ZAZE_PluginInfo* info, const wchar_t* name, ZAZE_RequestHandler handler)
{
    ZAZE_Session* session = info->session;
    const std::lock_guard lock(session->m_mutex);
    // The plug-in still gets 0, so it is not told that the host keeps this name.
    if (session->m_servedByHost.contains(name))
        return 0;
    session->m_handlers[name] = [=](VERSIONEX* version, void* request) {
        return handler(info, &session->m_memory, version, request);
    };
    return 0;
}

long ZAZE_Session::AddSubscription(const wxString& name, std::function<void(void*)> call)
{
    const long id = ++m_lastSubscription;
    m_subscribers.Add(id, [=](const wxString& eventName, long addressee, RequestData& event) {
        // Addressee 0 reaches every subscription to the name. With subscriptions 5 and 6 to one
        // name, 0 calls both and 6 only the second.
        if (eventName == name && (addressee == 0 || addressee == id))
            call(&event);
    });
    return id;
}

long ZAZE_Session::Send(const wxString& name, const wxString& version, RequestData& request)
{
    std::unique_lock lock(m_mutex);
    auto found = m_handlers.find(name);
    if (found == m_handlers.end() && m_fallback)
    {
        // Copied and called without the lock, because the fallback may itself register handlers,
        // which takes m_mutex. That is also why the name is looked up again when it gives no
        // answer.
        const Fallback fallback = m_fallback;
        lock.unlock();
        if (const std::optional<long> answer = fallback(name, request))
            return *answer;
        lock.lock();
        found = m_handlers.find(name);
    }
    if (found == m_handlers.end())
        return ZAZE_ReqObj::Failed;
    // The copy stays valid if the table's entry is replaced during the call, and without the lock
    // the handler can send requests of its own.
    const Handler handler = found->second;
    lock.unlock();

    VERSIONEX asked{version};
    return handler(&asked, &request);
}

void ZAZE_Session::Queue(const wxString& name, long subscription, const RequestData& event)
{
    // The caller's event may be gone when the queue gets to this call, so the call owns a copy;
    // mutable lets subscribers have it as non-const.
    m_events.Post([=, this, copy = event]() mutable { m_subscribers.Call(name, subscription, copy); });
}
