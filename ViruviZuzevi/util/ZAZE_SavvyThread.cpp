/*
 * Runs a worker's Entry() on a joinable toolkit thread and lets its owner wake or stop it. Waits
 * in the different slots share one mutex and one condition variable, and each slot counts its own
 * posts. The stop flag outranks posts and ends waits in every slot. Stopping sets that flag, wakes
 * the worker, joins the thread and then destroys the thread object, which refers back to the
 * worker.
 */
#include "util/ZAZE_SavvyThread.h"

#include <orvane/framework/Plugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace
{

/// As UTF-8: wide output would switch the stream's orientation for the whole process.
template <class... Values>
void Trace(const wxString& format, const Values&... values)
{
    constexpr size_t LongestLine = 255;
    std::fputs(wxString::Format(format, values...).Left(LongestLine).utf8_str(), stdout);
}

} // namespace

/// The toolkit thread inside a worker.
class ZAZE_SavvyThreadSub : public wxThread
{
public:
    ZAZE_SavvyThreadSub(ZAZE_SavvyThread& owner, ThreadDeath& death, const wxString& name)
        : wxThread(wxTHREAD_JOINABLE), m_owner(owner), m_death(death)
    {
        // This runs on the creating thread, so the id shown is the creator's.
        Trace("   (S)..SavvyThread: \"%s\" started [id=%lu]\r\n", name, GetCurrentId());
    }

    /// Lets a thread that was created but never started end without its work. The toolkit's Delete() would
    /// return while such a thread still uses this object.
    bool RunIdle()
    {
        // Must be set before Run(), since the new thread reads it as soon as it enters.
        m_isIdle = true;
        return Run() == wxTHREAD_NO_ERROR;
    }

private:
    ExitCode Entry() override
    {
        // An idle run leaves the owner's work and its death flag untouched.
        if (m_isIdle)
            return nullptr;

        const ExitCode code = m_owner.Entry();
        m_death = true;
        return code;
    }

    ZAZE_SavvyThread& m_owner;
    ThreadDeath& m_death;
    bool m_isIdle = false;
};

ZAZE_SavvyThread::ZAZE_SavvyThread(const wxString& name, int slots, int hostKey, unsigned long hostValue)
    : m_name(name), m_posts(std::max(slots, 1))
{
    Trace("   ZAZE_SavvyThread: \"%s\" started\r\n", name);
    m_masterThread = std::make_unique<ZAZE_SavvyThreadSub>(*this, m_death, name);

    // Without a host the worker runs unregistered.
    if (const ZAZE_PluginInfo* host = ZAZE_PluginInfo::Current(); host && !host->lookupThread(this))
        host->registerThread(this, name.wc_str(), hostKey, hostValue);
}

ZAZE_SavvyThread::~ZAZE_SavvyThread()
{
    DeleteAndWaitTillThreadDies();
    if (const ZAZE_PluginInfo* host = ZAZE_PluginInfo::Current())
        host->unregisterThread(this);
    Trace("            --> ZAZE_SavvyThread: \"%s\" destruction completed.\r\n", m_name);
}

wxThreadError ZAZE_SavvyThread::Create(unsigned int stackSize)
{
    // These are the answers when nothing is attempted: "running" for a thread already created, "no
    // resource" for one already stopped.
    wxThreadError error = m_masterThread ? wxTHREAD_RUNNING : wxTHREAD_NO_RESOURCE;
    if (m_masterThread && !m_isCreated)
        error = m_masterThread->Create(stackSize);

    if (error != wxTHREAD_NO_ERROR)
    {
        Trace("   -> ZAZE_SavvyThread: \"%s\" Creation() error code=%ld\r\n", TracedName(), long{error});
        return error;
    }
    m_isCreated = true;
    Trace("   -> ZAZE_SavvyThread: \"%s\" Create() OK [id=%lu]\r\n", m_name, wxThread::GetCurrentId());
    return error;
}

wxThreadError ZAZE_SavvyThread::Run()
{
    Trace("      -> ZAZE_SavvyThread: \"%s\" Run()....\r\n", TracedName());
    wxThreadError error = m_masterThread ? wxTHREAD_RUNNING : wxTHREAD_NO_RESOURCE;
    if (m_masterThread && !m_isStarted)
        error = m_masterThread->Run();

    if (error == wxTHREAD_NO_ERROR)
        m_isCreated = m_isStarted = true;
    else
        Trace("      -> ZAZE_SavvyThread: \"%s\" Run() error code=%ld\r\n", TracedName(), long{error});
    return error;
}

wxString ZAZE_SavvyThread::TracedName() const
{
    return m_masterThread ? m_name : wxString("m_masterThread == NULL");
}

bool ZAZE_SavvyThread::GetOutOfWaitByCreatorsRequest(int slot)
{
    const std::lock_guard lock(m_mutex);
    // Kept apart from the posts, so that a request to a slot without a first wait is not lost.
    m_isRequested = true;
    if (!HasSlot(slot) || !m_posts[slot])
        return false;

    ++*m_posts[slot];
    // Waiters of other slots may be woken too; they check their own count and go on waiting.
    m_woken.notify_all();
    return true;
}

ZAZE_SavvyThread::WaitResult ZAZE_SavvyThread::WaitUntilTimeOutOrCreatorsRequest(unsigned long timeout,
                                                                                 int slot)
{
    std::unique_lock lock(m_mutex);
    if (m_isStopped)
        return StopRequested;
    if (!HasSlot(slot))
        return WaitFailed;

    // The reference stays valid while the lock is released, because the slots are not resized
    // after construction.
    std::optional<int>& posts = m_posts[slot];
    if (!posts)
    {
        // A request that came before this first wait had nothing to post to.
        posts = 0;
        if (timeout == NoTimeOut && std::exchange(m_isRequested, false))
            return CreatorsRequest;
    }

    // Posts are counted, so two that arrive before a wait let two waits return at once. The test
    // also covers spurious wake-ups.
    const auto isWoken = [&] { return m_isStopped || *posts > 0; };
    if (timeout == NoTimeOut)
        m_woken.wait(lock, isWoken);
    else if (!m_woken.wait_for(lock, std::chrono::milliseconds(timeout), isWoken))
        return std::exchange(m_isRequested, false) ? CreatorsRequest : TimedOut;

    if (m_isStopped)
        return StopRequested;
    --*posts;
    return CreatorsRequest;
}

void ZAZE_SavvyThread::DeleteAndWaitTillThreadDies()
{
    {
        const std::lock_guard lock(m_mutex);
        // A second call returns here, which lets the destructor follow an explicit stop.
        if (std::exchange(m_isStopped, true))
            return;
    }
    // The lock is released by now: the worker needs it to leave its wait, and joining while
    // holding it would block both threads.
    m_woken.notify_all();

    if (m_isStarted || (m_isCreated && m_masterThread->RunIdle()))
        m_masterThread->Wait(wxTHREAD_WAIT_BLOCK);
    m_masterThread.reset();
}
