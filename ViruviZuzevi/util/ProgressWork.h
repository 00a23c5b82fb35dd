#pragma once

// Long work that the operator waits for runs on a worker under a progress dialog: the window goes on drawing
// itself, the operator can cancel, and nothing else can be started over it meanwhile.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

class wxString;
class wxWindow;

/// What a piece of work tells of how far it is, and learns of the operator. Safe on any thread.
class WorkProgress
{
public:
    WorkProgress() = default;
    explicit WorkProgress(std::shared_ptr<const std::atomic<bool>> cancelled) : m_cancelled(std::move(cancelled)) {}

    /// `done` of `total` steps are done. False once the operator has cancelled: the work then stops.
    bool Reached(std::size_t done, std::size_t total);
    bool Cancelled() const { return m_cancelled && *m_cancelled; }
    int Percent() const { return m_percent; }

private:
    std::shared_ptr<const std::atomic<bool>> m_cancelled;
    std::atomic<int> m_percent = 0;
};

/// Runs `work` on a worker under a progress dialog of `parent`, and waits for it without sleeping. False when
/// the operator cancelled. An exception of `work` reaches the caller.
bool RunWithProgress(wxWindow* parent, const wxString& title, const wxString& message,
                     const std::function<void(WorkProgress&)>& work);
