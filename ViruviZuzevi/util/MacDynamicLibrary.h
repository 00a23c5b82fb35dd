#pragma once

#include <wx/string.h>

#include <memory>

/// A shared library, loaded by its path, that is closed when this object goes.
class MacDynamicLibrary
{
public:
    MacDynamicLibrary() = default;
    explicit MacDynamicLibrary(const wxString& path) { Load(path); }

    /// False if it cannot be loaded, or if a library is loaded already; that one stays.
    bool Load(const wxString& path);
    /// Whether there was a library to close.
    bool Unload();
    bool IsLoaded() const { return m_handle != nullptr; }
    void* GetLibHandle() const { return m_handle.get(); }

    /// Null if there is no such symbol.
    void* GetSymbol(const wxString& name) const;
    bool HasSymbol(const wxString& name) const { return GetSymbol(name) != nullptr; }

private:
    struct Closer
    {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Closer> m_handle;
};
