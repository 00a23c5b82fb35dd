/*
 * Holds one dlopen() handle in a unique_ptr whose deleter calls dlclose(), so Unload() and
 * destruction close it alike.
 */
#include "util/MacDynamicLibrary.h"

#include <dlfcn.h>

void MacDynamicLibrary::Closer::operator()(void* handle) const
{
    dlclose(handle);
}

bool MacDynamicLibrary::Load(const wxString& path)
{
    if (IsLoaded() || path.empty()) // To the loader, an empty path means the program itself.
        return false;
    m_handle.reset(dlopen(path.utf8_str(), RTLD_LAZY));
    return IsLoaded();
}

bool MacDynamicLibrary::Unload()
{
    const bool wasLoaded = IsLoaded();
    m_handle.reset();
    return wasLoaded;
}

void* MacDynamicLibrary::GetSymbol(const wxString& name) const
{
    // Checked first, since dlsym() may take a null handle as a search of the whole program.
    return IsLoaded() ? dlsym(m_handle.get(), name.utf8_str()) : nullptr;
}
