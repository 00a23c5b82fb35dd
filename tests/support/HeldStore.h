#pragma once

#include <orvane/framework/Files.h>

#include <wx/timer.h>

#include <filesystem>
#include <string>
#include <sys/types.h>

class Faults;

namespace test
{

/// How another process holds a server's file.
enum class Hold
{
    Writing, ///< in the middle of a change: others may read, but not write
    Whole    ///< as while it commits a large change: others may neither read nor write
};

/// Another copy of the program, in a process of its own, in the middle of a change of a server's file: it holds
/// the file's lock, as another operator's long change would, until it is let go or the test ends.
class HeldStore
{
public:
    /// Returns once the lock is held.
    explicit HeldStore(const std::filesystem::path& file, Hold hold = Hold::Writing);
    ~HeldStore();
    HeldStore(const HeldStore&) = delete;
    HeldStore& operator=(const HeldStore&) = delete;

    /// Ends the other process, as a kill would; the system lets its lock go.
    void LetGo();
    bool IsHeld() const { return m_process > 0; }

private:
    TemporaryFolder m_folder;
    pid_t m_process = -1;
};

/// Lets the other process go, from a timer of the window, once the server has been asked for `change` while
/// the lock is held: only a change that waits with the window answering is let through this way.
class LetGoOnceAsked
{
public:
    LetGoOnceAsked(HeldStore& held, Faults& faults, std::string change);
    ~LetGoOnceAsked() { m_watch.Stop(); }
    LetGoOnceAsked(const LetGoOnceAsked&) = delete;
    LetGoOnceAsked& operator=(const LetGoOnceAsked&) = delete;

    /// Whether the window's timer saw the change waiting, and let it go.
    bool LetGoWhileWaiting() const { return m_letGo; }

private:
    wxTimer m_watch;
    bool m_letGo = false;
};

} // namespace test
