/*
 * Keeps a server's file locked from a second process, so that tests can meet a lock they do not
 * own. Two jobs are registered by name; HeldStore starts one, waits until its output reads
 * "holding", and ends it by a kill.
 */
#include "support/HeldStore.h"

#include "support/OtherCopy.h"
#include "support/Windows.h"

#include "server/Faults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The change never ends by itself: the process waits in it for its end.
const test::OtherProcessWork holdTheStore("hold-the-store", [](test::OtherCopy& copy, std::ostream& confirmed) {
    copy.Server().ChangeElsewhere([&](Store&) {
        confirmed << "holding" << std::endl;
        // pause() returns after a handled signal, hence the loop; leaving it would end the change
        // and free the lock.
        for (;;)
            pause();
        return false;
    });
});

// As a tool of the database's own would hold it, on a connection of its own.
const test::OtherProcessWork holdTheWholeStore("hold-the-whole-store", [](test::OtherCopy& copy,
                                                                          std::ostream& confirmed) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(copy.Server().File().c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return;
    constexpr int WaitForReadersMs = 10'000;
    // Without a timeout, BEGIN EXCLUSIVE would fail at once if anyone were reading; now it retries
    // for up to ten seconds.
    sqlite3_busy_timeout(database, WaitForReadersMs);
    if (sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    confirmed << "holding" << std::endl;
    for (;;)
        pause();
});

} // namespace

test::HeldStore::HeldStore(const std::filesystem::path& file, Hold hold)
{
    const std::filesystem::path output = m_folder.Path() / "other";
    m_process = StartOtherProcess(file, hold == Hold::Whole ? "hold-the-whole-store" : "hold-the-store", output);
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(output).value_or("") == "holding\n"; }))
        << ReadWholeFile(output.string() + ".errors").value_or("");
}

test::HeldStore::~HeldStore()
{
    LetGo();
}

void test::HeldStore::LetGo()
{
    if (m_process <= 0)
        return;
    kill(m_process, SIGKILL);
    int status = 0;
    // Waiting reaps the child and means its locks are gone when LetGo() returns. The -1 below
    // makes a second call, such as the destructor's, do nothing.
    waitpid(m_process, &status, 0);
    m_process = -1;
}

test::LetGoOnceAsked::LetGoOnceAsked(HeldStore& held, Faults& faults, std::string change)
{
    constexpr int LookEveryMs = 20;
    m_watch.Bind(wxEVT_TIMER, [this, &held, &faults, change = std::move(change)](wxTimerEvent&) {
        // IsHeld() keeps m_letGo false if the test has already let the process go itself.
        if (std::ranges::count(faults.TakeChangeLog(), change) && held.IsHeld())
        {
            m_letGo = true;
            held.LetGo();
        }
    });
    m_watch.Start(LookEveryMs);
}
