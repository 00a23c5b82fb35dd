#pragma once

// A page hears its manager's changes through one of these. The manager calls on the server's thread; the
// listener copies what it needs there, queues the rest to the interface thread, and withdraws (waiting for a
// call that is running) when it goes out of scope, so a late change finds no freed page.

#include <orvane/framework/FeatureManager.h>

#include <wx/event.h>

#include <functional>
#include <memory>
#include <utility>

/// What a change carries when the page only needs to know that something changed.
struct NoPayload
{
};

/// Hears the changes of one manager for as long as it lives; `Payload` is what a change carries to the page.
/// The payload is read on the server's thread, where the manager's data is still valid, and handed to the
/// page's handler on the interface thread.
template <typename Payload = NoPayload>
class ManagerListener
{
public:
    /// Copies what the page needs from the manager's event data; runs on the server's thread.
    using Reader = std::function<Payload(void* data)>;
    /// Runs on the interface thread, while the listener still lives.
    using Handler = std::function<void(Payload)>;

    ManagerListener() = default;
    /// Listens at once. Without a reader the payload is default-made.
    ManagerListener(FeatureManagerAbstract* manager, wxEvtHandler& page, Handler handler, Reader reader = {},
                    bool once = false)
    {
        Listen(manager, page, std::move(handler), std::move(reader), once);
    }
    ~ManagerListener() { Withdraw(); }
    ManagerListener(const ManagerListener&) = delete;
    ManagerListener& operator=(const ManagerListener&) = delete;

    /// Replaces what this listener heard before.
    void Listen(FeatureManagerAbstract* manager, wxEvtHandler& page, Handler handler, Reader reader = {},
                bool once = false)
    {
        Withdraw();
        if (!manager)
            return;
        m_manager = manager;
        m_state = std::make_shared<State>(State{&page, std::move(handler), std::move(reader), true});
        manager->SetEventsCallBack(&ManagerListener::Heard, this, once);
    }

    /// Hears a callback of the manager's own instead of its events, such as the progress of a print: the
    /// caller hands the manager a function that passes this listener's Deliver() what it was told, with the
    /// listener as the context. Withdraw() takes that callback back as it does the events.
    void Attach(FeatureManagerAbstract* manager, wxEvtHandler& page, Handler handler)
    {
        Withdraw();
        if (!manager)
            return;
        m_manager = manager;
        m_state = std::make_shared<State>(State{&page, std::move(handler), {}, true});
    }

    /// Queues a payload to the page's handler. For the manager's thread, while the listener listens.
    void Deliver(Payload payload)
    {
        const std::shared_ptr<State> state = m_state;
        if (!state)
            return;
        state->page->CallAfter([state, payload = std::move(payload)]() mutable {
            if (state->alive)
                state->handler(std::move(payload));
        });
    }

    /// Stops listening; a change that is being read is waited for, and one already queued is dropped.
    void Withdraw()
    {
        if (m_manager)
            m_manager->WithdrawCallBacks(this);
        if (m_state)
            m_state->alive = false;
        m_manager = nullptr;
        m_state.reset();
    }

    FeatureManagerAbstract* Manager() const { return m_manager; }

private:
    struct State
    {
        wxEvtHandler* page;
        Handler handler;
        Reader reader;
        bool alive; ///< read and written on the interface thread only
    };

    static void Heard(void* context, void* data)
    {
        auto* self = static_cast<ManagerListener*>(context);
        const std::shared_ptr<State> state = self->m_state;
        if (!state)
            return;
        self->Deliver(state->reader ? state->reader(data) : Payload{});
    }

    FeatureManagerAbstract* m_manager = nullptr;
    std::shared_ptr<State> m_state;
};
