#pragma once

#include <orvane/framework/HostSession.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

/// The device center and its siblings, initialised for as long as this object lives. The device center's
/// library is loaded by `Start()`; the siblings when a request first needs one of them.
class Plugins
{
public:
    explicit Plugins(ZAZE_Session& host);
    /// Loads and initialises the device center. Throws std::runtime_error, with a text for the operator, when
    /// it cannot be loaded.
    void Start();
    ~Plugins();
    Plugins(const Plugins&) = delete;
    Plugins& operator=(const Plugins&) = delete;

private:
    /// A library as `dlopen()` left it: null, with the linker's reason, where it could not be.
    struct Mapped
    {
        void* library = nullptr;
        std::string error;
    };
    static Mapped Map(const std::filesystem::path& file);

    void Load(const std::filesystem::path& file);
    void Initialize(const Mapped& mapped, const std::filesystem::path& file);
    /// Answers a request that nothing serves yet, or loads the siblings and has it looked up again.
    std::optional<long> AnswerBeforeSiblings(const wxString& name, RequestData& request);
    void LoadSiblings();

    ZAZE_Session& m_host;
    PLUGINMEMBLOCK m_memory;

    std::vector<void*> m_libraries; ///< never unmapped: the toolkit keeps pointers into them
    mutable std::recursive_mutex m_loading;
    bool m_siblingsLoaded = false;
    /// The latest data source that each sibling was told about before it was loaded, by request name.
    std::map<wxString, RequestData> m_dataSources;
};
