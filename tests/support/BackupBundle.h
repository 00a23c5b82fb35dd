/*
 * Runs backups and restores through the entry points of a library loaded at run time and collects
 * what it reports about their progress. A test logs in first, then starts a run with a log whose
 * address travels through the library back to the reporting callback. That callback fills the log
 * under a mutex and wakes whoever waits for the start or the end. Two further callbacks tell the
 * library which paths to use.
 */
#pragma once

#include "support/Fixtures.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/backup/BackupBundle.h>

#include <condition_variable>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace test
{

/// What the bundle reported during one run.
struct RunResult
{
    std::vector<float> percents;
    int ends = 0; ///< reports of 100 %
    int status = BR_STATUS_NONE;
    unsigned int failed = 0;
};

/// Takes the reports of a run as they come.
class ProgressLog : public RunResult
{
public:
    // Static, so that it can be passed as a plain function; user is the log's address given when
    // the run was started.
    static void Report(_BR_STATUS status, float percent, unsigned int failed, void* user)
    {
        auto& log = *static_cast<ProgressLog*>(user);
        const std::lock_guard lock(log.m_mutex);
        log.percents.push_back(percent);
        // Reports of 40 and 100 leave two percents and one end; a second 100 would raise ends to 2
        // and replace status and failed.
        if (percent >= 100.0f)
        {
            ++log.ends;
            log.status = status;
            log.failed = failed;
        }
        log.m_changed.notify_all();
    }

    /// Waits for the run's last report; the hang watch ends a run that never makes it.
    void WaitForEnd()
    {
        std::unique_lock lock(m_mutex);
        // The condition is checked before sleeping, so an end reported before this call is not
        // missed.
        m_changed.wait(lock, [this] { return ends > 0; });
    }
    /// Waits until the run has got under way.
    void WaitForStart()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !percents.empty(); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

/// The installed bundle, loaded by its path, logged in to a connected sample server.
class BundleTest : public ServerTest
{
protected:
    // RTLD_NOW makes an unresolved function fail the load here instead of at its first call. A
    // failed load leaves null, which Entry turns into an exception.
    BundleTest() : m_library(dlopen(BackupBundle::InstalledPath().c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~BundleTest() override
    {
        // Without a library Entry would throw, and an exception leaving a destructor ends the
        // program.
        if (m_library)
            Entry<BR_AbortActualBackupRestoreOperation_t>("BR_AbortActualBackupRestoreOperation")(
                BackupBundle::AbortOther);
    }

    template <class Function>
    Function& Entry(const char* name)
    {
        void* symbol = m_library ? dlsym(m_library, name) : nullptr;
        if (!symbol)
            throw std::runtime_error(std::string("The bundle lacks ") + name);
        // The cast checks nothing: Function must be the exact type of the entry called name.
        return *reinterpret_cast<Function*>(symbol);
    }

    // The password is passed apart from the server, so a test can try one that differs from the
    // server's own.
    int Init(HalvoServer& server, const wxString& password, wxArrayString& names)
    {
        const ZAZE_DataSource& source = server.DataSource();
        return Entry<BR_Init_t>("BR_Init")(source.getIPstr().utf8_str(), source.getLoginUserName().utf8_str(),
                                           password.utf8_str(), nullptr, &names);
    }
    HalvoServer& LogIn(const wxString& name = SampleServer::Color, int level = UserLevel::Administrator)
    {
        HalvoServer& server = Connect(name, level);
        wxArrayString names;
        EXPECT_EQ(Init(server, server.DataSource().getLoginPassword(), names), 0);
        return server;
    }

    // Does not wait for the end, so the caller must keep log alive until the last report.
    void Backup(unsigned int mask, const std::filesystem::path& file, ProgressLog& log)
    {
        Entry<BR_Backup_t>("BR_Backup")(int(mask), wxString::FromUTF8(file.string()), ProgressLog::Report,
                                        Preferences, Imposition, &log);
    }
    RunResult Backup(unsigned int mask, const std::filesystem::path& file)
    {
        ProgressLog log;
        Backup(mask, file, log);
        log.WaitForEnd();
        // Copies only the RunResult part, as the mutex and the condition cannot be copied.
        return log;
    }
    int Categories(const std::filesystem::path& file, unsigned int& mask)
    {
        return Entry<BR_getRestoreCategories_t>("BR_getRestoreCategories")(mask, wxString::FromUTF8(file.string()));
    }
    RunResult Restore(unsigned int mask, const std::filesystem::path& file)
    {
        unsigned int held = 0;
        // BR_Restore takes no path, so this call is what names the file to the bundle; the
        // categories found are not used, and the caller's mask decides.
        Categories(file, held);
        ProgressLog log;
        Entry<BR_Restore_t>("BR_Restore")(int(mask), ProgressLog::Report, Preferences, Imposition, &log);
        log.WaitForEnd();
        return log;
    }
    void Abort(int how) { Entry<BR_AbortActualBackupRestoreOperation_t>("BR_AbortActualBackupRestoreOperation")(how); }

    /// As the wizard hands them over: the four preference places, in their order.
    static int Preferences(char* xmlPath, std::vector<std::string>& paths, void*, _OPERATION)
    {
        paths = PreferencePlaces();
        // The size bounds the write: a longer text would be cut, still with its closing zero.
        std::snprintf(xmlPath, BackupBundle::CallbackBufferSize, "%s", "BackupRestore.xml");
        return 0;
    }
    static int Imposition(char* path, void*)
    {
        std::snprintf(path, BackupBundle::CallbackBufferSize, "%s",
                      AppsUtils::GetInstance()->GetImposeTemplatePath().utf8_str().data());
        return 0;
    }
    static std::vector<std::string> PreferencePlaces()
    {
        const AppsUtils& apps = *AppsUtils::GetInstance();
        const std::filesystem::path preferences = apps.GetPreferenceDir({}).utf8_string();
        // The first two places end in a slash. The third lies beside the preference folder:
        // /a/prefs gives /a/current.lang, which holds only while GetPreferenceDir returns no
        // trailing slash, since parent_path would then strip just that.
        return {apps.GetVyrPreferenceDir().utf8_string() + '/', preferences.string() + '/',
                (preferences.parent_path() / "current.lang").string(),
                apps.GetJobPropertiesPresetsDir(SampleServer::Color).utf8_string()};
    }

    static std::filesystem::path BackupFile(const char* name = "site.hvb") { return Home() / name; }

private:
    void* m_library;
};

} // namespace test
