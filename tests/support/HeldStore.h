#pragma once

#include <orvane/framework/Files.h>

#include <filesystem>
#include <sys/types.h>

namespace test
{

/// Another copy of the program, in a process of its own, in the middle of a change of a server's file: it holds
/// the file's write lock, as another operator's long change would, until it is let go or the test ends.
class HeldStore
{
public:
    /// Returns once the lock is held.
    explicit HeldStore(const std::filesystem::path& file);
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

} // namespace test
