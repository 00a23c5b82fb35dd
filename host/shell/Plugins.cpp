#include "shell/Plugins.h"

#include <orvane/framework/Installation.h>

#include <dlfcn.h>
#include <ranges>
#include <set>

namespace fs = std::filesystem;

Plugins::Plugins(ZAZE_Session& host)
{
    Load(Installation::LibraryDir() / "libViruviZuzevi.so", host);

    std::error_code noSiblings;
    const fs::directory_iterator folder(Installation::SiblingDir(), noSiblings);
    for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder)))
    {
        if (file.extension() == ".so")
            Load(file, host);
    }
}

Plugins::~Plugins()
{
    for (void* library : m_libraries | std::views::reverse)
    {
        for (const char* name : {"APF_Plugin_Terminate", "APF_Plugin_Unload"})
        {
            if (const auto entry = reinterpret_cast<long (*)()>(dlsym(library, name)))
                entry();
        }
    }
}

void Plugins::Load(const fs::path& file, ZAZE_Session& host)
{
    void* library = dlopen(file.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "APF_Plugin_Initialize") : nullptr;
    if (!entry)
        throw std::runtime_error(std::string("A plug-in cannot be loaded: ") + dlerror());

    using Initialize = long (*)(ZAZE_PluginInfo*, PLUGINMEMBLOCK*);
    if (reinterpret_cast<Initialize>(entry)(host.GetPluginInfo(), &m_memory) != 0)
        throw std::runtime_error("The plug-in " + file.string() + " did not start.");
    m_libraries.push_back(library);
}
