#include <orvane/framework/LateLibrary.h>

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Installation.h>

#include <dlfcn.h>

void* FindLateEntry(const char* file, const char* name)
{
    // A library already mapped is only counted once more; callers keep the entry they find.
    void* library = dlopen((Installation::LibraryDir() / file).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, name) : nullptr;
    if (!entry)
    {
        const char* reason = dlerror();
        ORVANE_LOG(Error) << "The library " << file << " cannot be used: " << (reason ? reason : name);
    }
    return entry;
}
