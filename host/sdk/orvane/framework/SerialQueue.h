#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that runs tasks one after another. Its end waits for the running task and drops the rest.
class SerialQueue
{
public:
    SerialQueue();

    void Post(std::function<void()> task);
    /// Waits until nothing is left to run. Not for the queue's own thread.
    void Flush();
    bool IsIdle() const;
    /// What the destructor does, ahead of time; tasks posted later never run.
    void Stop();

private:
    void Run(const std::stop_token& stop);

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::function<void()>> m_tasks;
    bool m_busy = false;
    bool m_stopped = false;
    std::jthread m_thread;
};
