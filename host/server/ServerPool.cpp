#include "server/ServerPool.h"

#include "server/Calibration.h"
#include "server/Features.h"
#include "server/GeneralState.h"
#include "server/Monitors.h"
#include "server/WebPages.h"
#include "server/managers/backup/BundleServers.h"
#include "server/managers/controlbars/BarEditorRequests.h"
#include "server/managers/pigmo/SimulatedPigmo.h"
#include "server/managers/workflows/JobPropertiesOffer.h"
#include "server/managers/workflows/PreflightProgram.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/Routa.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <future>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::atomic<std::chrono::milliseconds> g_startWait{std::chrono::milliseconds(20'000)};
/// How often a held file is tried again. Each try opens a connection, which a still wait would keep busy.
constexpr auto TryHeldEvery = std::chrono::milliseconds(100);

bool IsBusy(const StoreError& error)
{
    return error.Failure() == ChangeFailure::Busy;
}

std::set<fs::path> ServerFilesIn(const fs::path& folder)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        if (entry.path().extension() == ".halvo")
            files.insert(entry.path());
    }
    return files;
}

/// The file appears whole or not at all, and never in place of one that another copy has just made.
void AddSample(const fs::path& sample, const fs::path& target)
{
    const fs::path draft = DraftPathBeside(target);
    const auto bytes = ReadWholeFile(sample);
    std::error_code judgedBelow;
    if (bytes && WriteWholeFile(draft, *bytes))
        create_hard_link(draft, target, judgedBelow);
    remove(draft, judgedBelow);
    if (!exists(target))
        throw StoreError("The server file " + target.string() + " cannot be written.");
}

std::set<fs::path> PrepareStateDir(const fs::path& stateDir)
{
    try
    {
        create_directories(stateDir);
        if (access(stateDir.c_str(), W_OK) != 0)
            throw StoreError("The state folder " + stateDir.string() + " cannot be written.");
        for (const fs::path& sample : ServerFilesIn(Installation::DataDir() / "servers"))
        {
            const fs::path target = stateDir / sample.filename();
            if (!exists(target))
                AddSample(sample, target);
        }
        return ServerFilesIn(stateDir);
    }
    catch (const fs::filesystem_error& error)
    {
        throw StoreError("The folder " + error.path1().string() +
                         " cannot be used: " + error.code().message() + '.');
    }
}

} // namespace

ServerPool::Opening ServerPool::StartOpening(const fs::path& stateDir, ZAZE_Session& host)
{
    // Each file is checked whole as it opens, so they are opened side by side; the start waits for the
    // slowest only.
    Opening opening;
    // A file that another process holds for longer than the start's wait is held back, so that the window
    // opens with the others.
    const std::chrono::milliseconds wait = g_startWait.load();
    for (const fs::path& file : PrepareStateDir(stateDir))
        opening.emplace_back(file, std::async(std::launch::async, [&host, file, wait] {
                                 return std::make_unique<HalvoServer>(file, host, wait);
                             }));
    return opening;
}

void ServerPool::SetStartWait(std::chrono::milliseconds wait)
{
    g_startWait = wait;
}

ServerPool::ServerPool(Opening opening, ZAZE_Session& host, std::function<void()> heldOpened)
    : m_heldOpened(std::move(heldOpened))
{
    for (auto& [file, server] : opening)
    {
        try
        {
            m_servers.push_back(server.get());
        }
        catch (const StoreError& error)
        {
            if (IsBusy(error))
                m_held.push_back({file, wxString::FromUTF8(file.stem().string())});
            else
                m_refused.push_back({file, wxString::FromUTF8(error.what())});
            continue;
        }
        StartMonitors(*m_servers.back());
    }
    ServeHostRequests(host);
    ServeWebPages(host, *this);
    Routa::SetWorkflowSource([this](const wxString& address) {
        std::vector<RoutaWorkflow> workflows;
        for (HalvoServer* server : Snapshot())
        {
            if (server->DataSource().getIPstr() != address)
                continue;
            const Json::Value document = server->Data().Get("workflows");
            for (const Json::Value& workflow : document["routa"])
                workflows.push_back({TextOf(workflow["id"]), TextOf(workflow["name"])});
        }
        return workflows;
    });
    JobPropertiesSource::SetFinder(JobPropertiesFinder());
    BackupServers::Set(BundleServers());
    m_port = std::make_unique<ClientPort>(
        [this](const Json::Value& request) {
            if (IsPigmoRequest(request))
                return AnswerPigmoProgram(*this, request);
            if (IsBarEditorRequest(request))
                return AnswerBarEditorProgram(*this, request);
            if (IsPreflightRequest(request))
                return AnswerPreflightProgram(*this, request);
            if (IsSiteSetupRequest(request))
                return AnswerSiteSetupProgram(*this, request);
            if (IsCalibratorRequest(request))
                return AnswerCalibratorProgram(*this, request);
            return Json::Value(); // no program asks this
        });
    for (const HeldServer& held : m_held)
        m_retries.emplace_back([this, held, &host](const std::stop_token& stop) { TryAgain(held, host, stop); });
}

void ServerPool::TryAgain(const HeldServer& held, ZAZE_Session& host, const std::stop_token& stop)
{
    Opened opened{held.file, nullptr, {}};
    std::unique_lock lock(m_openedMutex);
    for (;;)
    {
        // A wait that the pool's end cuts short.
        m_letGo.wait_for(lock, stop, TryHeldEvery, [] { return false; });
        if (stop.stop_requested())
            return;
        lock.unlock();
        try
        {
            opened.server = std::make_unique<HalvoServer>(held.file, host, std::chrono::milliseconds(0));
        }
        catch (const StoreError& error)
        {
            if (!IsBusy(error))
                opened.reason = wxString::FromUTF8(error.what());
        }
        lock.lock();
        if (opened.server || !opened.reason.empty())
        {
            m_opened.push_back(std::move(opened));
            lock.unlock();
            if (m_heldOpened)
                m_heldOpened();
            return;
        }
    }
}

std::vector<HalvoServer*> ServerPool::ServeOpened()
{
    std::vector<Opened> opened;
    {
        const std::lock_guard lock(m_openedMutex);
        opened.swap(m_opened);
    }
    std::vector<HalvoServer*> served;
    for (Opened& each : opened)
    {
        std::erase_if(m_held, [&](const HeldServer& held) { return held.file == each.file; });
        if (!each.server)
        {
            m_refused.push_back({each.file, each.reason});
            continue;
        }
        StartMonitors(*each.server);
        served.push_back(each.server.get());
        const std::unique_lock lock(m_serversMutex);
        const auto place = std::ranges::upper_bound(m_servers, each.file, {}, &HalvoServer::File);
        m_servers.insert(place, std::move(each.server));
    }
    return served;
}

std::vector<HalvoServer*> ServerPool::Snapshot() const
{
    const std::shared_lock lock(m_serversMutex);
    std::vector<HalvoServer*> servers;
    for (const auto& server : m_servers)
        servers.push_back(server.get());
    return servers;
}

ServerPool::~ServerPool()
{
    Routa::SetWorkflowSource({});
    JobPropertiesSource::SetFinder({});
    BackupServers::Set(nullptr);
}

HalvoServer* ServerPool::Find(const wxString& name) const
{
    for (HalvoServer* server : Snapshot())
    {
        if (server->Name().IsSameAs(name, false))
            return server;
    }
    return nullptr;
}

const HeldServer* ServerPool::FindHeld(const wxString& name) const
{
    const auto found = std::ranges::find_if(m_held, [&](const HeldServer& held) { return held.name.IsSameAs(name, false); });
    return found == m_held.end() ? nullptr : &*found;
}

const RefusedServer* ServerPool::FindRefused(const wxString& name) const
{
    for (const RefusedServer& refused : m_refused)
    {
        if (wxString::FromUTF8(refused.file.stem().string()).IsSameAs(name, false))
            return &refused;
    }
    return nullptr;
}

HalvoServer* ServerPool::LoggedIn(const Json::Value& request) const
{
    if (!request.isObject())
        return nullptr;
    for (HalvoServer* server : Snapshot())
    {
        const ZAZE_DataSource& source = server->DataSource();
        if (server->IsConnected() && TextOf(request["Address"]) == source.getIPstr() &&
            TextOf(request["User"]) == source.getLoginUserName() &&
            Crypt::SameSecret(TextOf(request["Password"]), source.getLoginPassword()))
            return server;
    }
    return nullptr;
}

Session* ServerPool::AddSession(ZAZE_DataSource* source)
{
    if (!m_current)
        SwitchSession(source);
    return GetSession(source);
}

Session* ServerPool::GetSession(ZAZE_DataSource* source)
{
    return HalvoServer::Of(source) ? this : nullptr;
}

void ServerPool::RemoveSession(ZAZE_DataSource* source)
{
    if (HalvoServer* server = HalvoServer::Of(source))
        server->EndSession();
}

void ServerPool::SwitchSession(ZAZE_DataSource* source)
{
    HalvoServer* server = HalvoServer::Of(source);
    if (!server)
        return;

    m_current = server;
    const bool isInkjet = server->Has("HighSpeedInkjet");
    AppsUtils::GetInstance()->SetServerType(isInkjet ? ServerType::HighSpeedInkjet : ServerType::CutSheet);
}

Session* ServerPool::GetCurrentSession()
{
    return m_current ? this : nullptr;
}

long ServerPool::Initialize()
{
    return m_current->IsConnected() ? 0 : -1;
}

long ServerPool::Uninitialize()
{
    m_current->EndSession();
    return 0;
}

ZAZE_DataSource* ServerPool::GetApfDataSource() const
{
    return &m_current->DataSource();
}

ServerFeatureList* ServerPool::GetServerFeatureList() const
{
    return &m_current->Features();
}

FeatureManagerAbstract* ServerPool::GetFeatureManager(long id) const
{
    return m_current->GetManager(id);
}
