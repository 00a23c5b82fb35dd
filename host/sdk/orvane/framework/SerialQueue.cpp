/*
 * Runs posted tasks in order on one thread; a mutex guards the queue and its flags, and one
 * condition variable wakes both the worker and those waiting in Flush().
 */
#include <orvane/framework/SerialQueue.h>

SerialQueue::SerialQueue() : m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void SerialQueue::Post(std::function<void()> task)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
        return;
    m_tasks.push_back(std::move(task));
    m_changed.notify_all();
}

void SerialQueue::Flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_tasks.empty() && !m_busy; });
}

bool SerialQueue::IsIdle() const
{
    const std::lock_guard lock(m_mutex);
    return m_tasks.empty() && !m_busy;
}

void SerialQueue::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_tasks.clear();
    }
    // Replacing the jthread requests the stop and joins, which needs the mutex free for the
    // worker.
    m_thread = {};
}

void SerialQueue::Run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_tasks.empty(); }) && !stop.stop_requested())
    {
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;

        lock.unlock();
        task();
        // Destroys the task's captures before the queue can count as idle, and outside the lock.
        task = nullptr;
        lock.lock();

        m_busy = false;
        m_changed.notify_all();
    }
}
