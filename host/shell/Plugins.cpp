#include "shell/Plugins.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Installation.h>

#include <algorithm>
#include <dlfcn.h>
#include <ranges>
#include <set>

namespace fs = std::filesystem;

namespace
{

/// Tells a sibling which server is current. Kept for a sibling that is not loaded yet, and handed to it
/// when it is.
constexpr auto SetDataSource = "_SetDataSrc";
constexpr auto SiblingVersion = "1";
/// Ask whether a sibling has a dialog open or a backup running: one that is not loaded has neither.
constexpr const char* QuestionsOfState[] = {"_IsModalDlgOpen", "_BackupActive"};

} // namespace

Plugins::Plugins(ZAZE_Session& host) : m_host(host)
{
    Load(Installation::LibraryDir() / "libViruviZuzevi.so");
    host.ServeOthers(
        [this](const wxString& name, RequestData& request) { return AnswerBeforeSiblings(name, request); });
}

Plugins::~Plugins()
{
    m_host.ServeOthers({});
    for (void* library : m_libraries | std::views::reverse)
    {
        for (const char* name : {"APF_Plugin_Terminate", "APF_Plugin_Unload"})
        {
            if (const auto entry = reinterpret_cast<long (*)()>(dlsym(library, name)))
                entry();
        }
    }
}

std::optional<long> Plugins::AnswerBeforeSiblings(const wxString& name, RequestData& request)
{
    const std::lock_guard lock(m_loading);
    if (m_siblingsLoaded)
        return ZAZE_ReqObj::Failed; // none of them serves it
    if (name.EndsWith(SetDataSource))
    {
        m_dataSources[name] = request;
        return 0;
    }
    if (std::ranges::any_of(QuestionsOfState, [&](const char* question) { return name.EndsWith(question); }))
        return ZAZE_ReqObj::Failed;

    LoadSiblings();
    return std::nullopt;
}

void Plugins::LoadSiblings()
{
    m_siblingsLoaded = true;
    std::error_code noSiblings;
    const fs::directory_iterator folder(Installation::SiblingDir(), noSiblings);
    for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder)))
    {
        if (file.extension() != ".so")
            continue;
        // The device center is running by now: a sibling that cannot start refuses its requests.
        try
        {
            Load(file);
        }
        catch (const std::runtime_error& error)
        {
            ORVANE_LOG(Error) << error.what();
        }
    }

    for (auto& [name, data] : std::exchange(m_dataSources, {}))
        ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(m_host.getSessionID(), &data).SendRequest(name, SiblingVersion);
}

void Plugins::Load(const fs::path& file)
{
    void* library = dlopen(file.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "APF_Plugin_Initialize") : nullptr;
    if (!entry)
        throw std::runtime_error(std::string("A plug-in cannot be loaded: ") + dlerror());

    using Initialize = long (*)(ZAZE_PluginInfo*, PLUGINMEMBLOCK*);
    if (reinterpret_cast<Initialize>(entry)(m_host.GetPluginInfo(), &m_memory) != 0)
        throw std::runtime_error("The plug-in " + file.string() + " did not start.");
    m_libraries.push_back(library);
}
