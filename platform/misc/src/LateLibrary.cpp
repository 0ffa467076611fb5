#include <misc/LateLibrary.h>

#include <logsink/Log.h>

#include <dlfcn.h>

void* OpenLateLibrary(const char* pszSoname)
{
    // Local, so that its symbols never stand in for those of the libraries loaded at start.
    void* pLibrary = dlopen(pszSoname, RTLD_NOW | RTLD_LOCAL);
    if (pLibrary == nullptr)
        app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "cannot open %s: %s", pszSoname, dlerror());
    return pLibrary;
}

void* FindLateSymbol(void* pLibrary, const char* pszName)
{
    void* pSymbol = pLibrary != nullptr ? dlsym(pLibrary, pszName) : nullptr;
    if (pLibrary != nullptr && pSymbol == nullptr)
        app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "no %s in a library opened late", pszName);
    return pSymbol;
}
