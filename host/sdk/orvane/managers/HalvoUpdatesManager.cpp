/*
 * Keeps one map, shared by the process, from server address to manager. Register() enters a
 * manager, Find() looks it up and the destructor takes it out, each under the same mutex.
 */
#include <orvane/managers/HalvoUpdatesManager.h>

#include <orvane/framework/Installation.h>

#include <map>
#include <mutex>

namespace
{

std::mutex managersMutex;
std::map<wxString, HalvoUpdatesManager*> managersByAddress;

} // namespace

wxDynamicLibrary HalvoUpdatesManager::m_HalvoUpdatesDLL;

void HalvoUpdatesManager::Register(const wxString& address)
{
    // Held to the end, so the library check and load below also run one thread at a time.
    const std::lock_guard lock(managersMutex);
    managersByAddress[address] = this;

    const auto library = Installation::PluginDir() / "server-updates.so";
    // A failed load is quiet and leaves the library unloaded, so the next Register() tries again.
    if (!m_HalvoUpdatesDLL.IsLoaded())
        m_HalvoUpdatesDLL.Load(wxString::FromUTF8(library.string()), wxDL_NOW | wxDL_VERBATIM | wxDL_QUIET);
}

HalvoUpdatesManager::~HalvoUpdatesManager()
{
    const std::lock_guard lock(managersMutex);
    // Compares managers rather than addresses: an entry that a later manager has taken over for
    // the same address stays.
    std::erase_if(managersByAddress, [this](const auto& entry) { return entry.second == this; });
}

HalvoUpdatesManager* HalvoUpdatesManager::Find(const wxString& address)
{
    const std::lock_guard lock(managersMutex);
    const auto found = managersByAddress.find(address);
    return found != managersByAddress.end() ? found->second : nullptr;
}
