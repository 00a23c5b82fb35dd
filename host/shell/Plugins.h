#pragma once

#include <orvane/framework/HostSession.h>

#include <filesystem>

/// The device center and its siblings, initialised for as long as this object lives.
class Plugins
{
public:
    /// Throws std::runtime_error, with a text for the operator, when one cannot be loaded.
    explicit Plugins(ZAZE_Session& host);
    ~Plugins();

private:
    void Load(const std::filesystem::path& file, ZAZE_Session& host);

    PLUGINMEMBLOCK m_memory;
    std::vector<void*> m_libraries; ///< never unmapped: the toolkit keeps pointers into them
};
