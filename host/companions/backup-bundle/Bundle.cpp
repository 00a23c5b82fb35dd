// The backup bundle: the entry points by which the device center backs up the server that it is logged in
// to, and restores it. One run at a time, which the server makes on a thread of its own.

#include <orvane/appdata/Crypt.h>
#include <orvane/backup/BackupService.h>
#include <orvane/framework/DataSource.h>

#include <cstring>
#include <ctime>
#include <mutex>

namespace
{

constexpr int Refused = -1;
constexpr auto DateFormat = "%m/%d/%Y %H:%M";

struct Login
{
    wxString address;
    int userLevel = 0;
};

std::mutex g_mutex;
Login g_login;            ///< the last one that succeeded
wxString g_restoreFile;   ///< the file last asked about, which a restore reads
/// Never destroyed at exit: a run still going then would outlive its server.
BackupTask* g_run = nullptr;

/// The server at the address, while it is connected.
std::unique_ptr<BackupServer> ConnectedServer(const wxString& address)
{
    const std::shared_ptr<const BackupServers> servers = BackupServers::Get();
    std::unique_ptr<BackupServer> server = servers && !address.empty() ? servers->At(address) : nullptr;
    return server && server->IsConnected() ? std::move(server) : nullptr;
}

/// The server of the login, while it is connected.
std::unique_ptr<BackupServer> LoggedInServer()
{
    return ConnectedServer(g_login.address);
}

/// Copies `text` into a buffer of `size` bytes and ends it, cutting at a whole character.
void CopyText(char* buffer, std::size_t size, const std::string& text)
{
    std::size_t length = std::min(text.size(), size - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

/// Ends the earlier run, which has finished unless it was left running, and starts this one.
int Start(BackupOrder order, const BackupCallbacks& callbacks)
{
    const std::lock_guard lock(g_mutex);
    const bool busy = g_run && !g_run->HasEnded();
    if (!busy)
    {
        delete g_run;
        g_run = nullptr;
    }
    const std::unique_ptr<BackupServer> server = busy ? nullptr : LoggedInServer();
    if (!server)
    {
        // Still a run that ends, as every run does.
        if (callbacks.progress)
            callbacks.progress(BR_STATUS_FAILED, 100.0f, order.mask, callbacks.user);
        return Refused;
    }
    order.userLevel = g_login.userLevel;
    g_run = server->Start(std::move(order), callbacks).release();
    return 0;
}

} // namespace

extern "C" BR_Init_t BR_Init;
extern "C" BR_getBackupCategories_t BR_getBackupCategories;
extern "C" BR_getRestoreCategories_t BR_getRestoreCategories;
extern "C" BR_getRecentBackupInfo_t BR_getRecentBackupInfo;
extern "C" BR_Backup_t BR_Backup;
extern "C" BR_Restore_t BR_Restore;
extern "C" BR_AbortActualBackupRestoreOperation_t BR_AbortActualBackupRestoreOperation;
extern "C" BR_getRunProblems_t BR_getRunProblems;
extern "C" BR_getRestoreLeftOut_t BR_getRestoreLeftOut;

int BR_Init(const char* address, const char* user, const char* password, bool*, wxArrayString* names)
{
    if (!address || !user || !password)
        return Refused;
    const wxString at = wxString::FromUTF8(address);
    const std::unique_ptr<BackupServer> server = ConnectedServer(at);
    if (!server)
        return Refused;
    const ZAZE_DataSource& source = server->DataSource();
    if (!Crypt::SameSecret(wxString::FromUTF8(user), source.getLoginUserName()) ||
        !Crypt::SameSecret(wxString::FromUTF8(password), source.getLoginPassword()))
        return Refused;

    const std::lock_guard lock(g_mutex);
    g_login = {at, server->UserLevel()};
    if (const std::shared_ptr<const BackupServers> servers = BackupServers::Get(); names && servers)
    {
        for (const std::string& name : servers->CategoryNames())
            names->Add(wxString::FromUTF8(name));
    }
    return 0;
}

int BR_getBackupCategories(unsigned int& mask)
{
    const std::lock_guard lock(g_mutex);
    const std::unique_ptr<BackupServer> server = LoggedInServer();
    mask = server ? server->BackupCategories() : 0;
    return server ? 0 : Refused;
}

int BR_getRestoreCategories(unsigned int& mask, const wxString& path)
{
    const std::lock_guard lock(g_mutex);
    mask = 0;
    g_restoreFile = path;
    const std::unique_ptr<BackupServer> server = LoggedInServer();
    return server ? server->RestoreCategories(path.utf8_string(), mask) : static_cast<int>(BR_STATUS_FAILED);
}

int BR_getRecentBackupInfo(BR_RecentBackupInfo* record, const wxString& path)
{
    if (!record)
        return Refused;
    const std::shared_ptr<const BackupServers> servers = BackupServers::Get();
    const auto header = servers ? servers->ReadSummary(path.utf8_string()) : std::nullopt;
    if (!header)
        return Refused;
    std::memset(record, 0, sizeof *record);
    CopyText(record->text, sizeof record->text, header->server);
    const std::time_t created = static_cast<std::time_t>(header->created);
    std::tm local{};
    if (localtime_r(&created, &local))
        std::strftime(record->date, sizeof record->date, DateFormat, &local);
    record->itemCount = header->itemCount;
    record->mask = header->mask;
    return 0;
}

int BR_Backup(int mask, const wxString& path, BR_ProgressCallback progress, BR_PreferencesCallback preferences,
              BR_ImpositionCallback imposition, void* user)
{
    return Start({true, static_cast<unsigned int>(mask), path.utf8_string(), 0},
                 {progress, preferences, imposition, user});
}

int BR_Restore(int mask, BR_ProgressCallback progress, BR_PreferencesCallback preferences,
               BR_ImpositionCallback imposition, void* user)
{
    std::string file;
    {
        const std::lock_guard lock(g_mutex);
        file = g_restoreFile.utf8_string();
    }
    return Start({false, static_cast<unsigned int>(mask), file, 0}, {progress, preferences, imposition, user});
}

int BR_AbortActualBackupRestoreOperation(int)
{
    const std::lock_guard lock(g_mutex);
    if (g_run)
        g_run->Abort();
    return 0;
}

int BR_getRunProblems(wxArrayString& problems)
{
    problems.clear();
    const std::lock_guard lock(g_mutex);
    if (!g_run || !g_run->HasEnded())
        return Refused;
    for (const std::string& problem : g_run->Problems())
        problems.Add(wxString::FromUTF8(problem));
    return 0;
}

int BR_getRestoreLeftOut(unsigned int mask, wxArrayString& leftOut)
{
    leftOut.clear();
    const std::lock_guard lock(g_mutex);
    const std::unique_ptr<BackupServer> server = LoggedInServer();
    if (!server)
        return Refused;
    for (const std::string& note : server->LeftOut(g_restoreFile.utf8_string(), mask))
        leftOut.Add(wxString::FromUTF8(note));
    return 0;
}
