/*
 * Runs registered functions without holding the list's lock, so a callback may itself add or
 * remove entries. Calling and removing both walk a copy of the list, and each entry has its own
 * lock and a withdrawn flag. Where both locks are held, the entry's is taken before the list's;
 * keep that order, or two threads can block each other.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// Callbacks that one thread calls and another may withdraw at any time.
template <class Key, class... Args>
class CallbackList
{
public:
    using Callback = std::function<void(Args...)>;

    void Add(Key key, Callback callback)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.push_back(std::make_shared<Entry>(key, std::move(callback)));
    }

    /// Withdraws the callbacks of `key`. Waits for a call of them that runs on another thread.
    bool Remove(Key key)
    {
        bool found = false;
        for (const auto& entry : Snapshot())
        {
            if (entry->key != key)
                continue;
            const std::lock_guard running(entry->running);
            entry->withdrawn = found = true;
            const std::lock_guard lock(m_mutex);
            std::erase(m_entries, entry);
        }
        return found;
    }

    bool IsEmpty() const
    {
        const std::lock_guard lock(m_mutex);
        return m_entries.empty();
    }

    void Call(Args... args) const
    {
        for (const auto& entry : Snapshot())
        {
            const std::lock_guard running(entry->running);
            // The copy may still hold an entry that Remove() has since withdrawn, so the flag
            // decides, read under the entry's lock.
            if (!entry->withdrawn)
                entry->callback(args...);
        }
    }

private:
    struct Entry
    {
        Entry(Key owner, Callback function) : key(owner), callback(std::move(function)) {}

        const Key key;
        const Callback callback;
        // Recursive, so that a callback can remove its own key while Call() holds this lock on the
        // same thread.
        std::recursive_mutex running;
        bool withdrawn = false;
    };

    std::vector<std::shared_ptr<Entry>> Snapshot() const
    {
        const std::lock_guard lock(m_mutex);
        return m_entries;
    }

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
