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

fs::path DeviceCenterLibrary()
{
    return Installation::LibraryDir() / "libViruviZuzevi.so";
}

} // namespace

Plugins::Plugins(ZAZE_Session& host) : m_host(host)
{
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

void Plugins::Start()
{
    // On the interface thread: mapping the library runs its constructors and those of the toolkit's libraries
    // that it brings, which register the toolkit's classes and event types.
    Load(DeviceCenterLibrary());
}

Plugins::Mapped Plugins::Map(const fs::path& file)
{
    Mapped mapped{dlopen(file.c_str(), RTLD_NOW), {}};
    // The linker's reason is kept for the thread that asks it.
    if (const char* error = mapped.library ? nullptr : dlerror())
        mapped.error = error;
    return mapped;
}

void Plugins::Load(const fs::path& file)
{
    Initialize(Map(file), file);
}

void Plugins::Initialize(const Mapped& mapped, const fs::path& file)
{
    void* library = mapped.library;
    if (!library)
        throw std::runtime_error("A plug-in cannot be loaded: " + mapped.error);
    void* entry = dlsym(library, "APF_Plugin_Initialize");
    if (!entry)
    {
        const char* error = dlerror();
        throw std::runtime_error(std::string("A plug-in cannot be loaded: ") +
                                 (error ? error : file.string()));
    }

    using Entry = long (*)(ZAZE_PluginInfo*, PLUGINMEMBLOCK*);
    if (reinterpret_cast<Entry>(entry)(m_host.GetPluginInfo(), &m_memory) != 0)
        throw std::runtime_error("The plug-in " + file.string() + " did not start.");
    m_libraries.push_back(library);
}
