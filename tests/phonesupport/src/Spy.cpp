#include <phonesupport/Spy.h>

#include <dlfcn.h>
#include <map>
#include <mutex>

namespace
{

struct Records
{
    std::mutex mutex;
    std::vector<std::string> vecCalls;
    std::map<std::string, std::any> mapReplacements;
};

/// Never destroyed: exit handlers may still call a watched function.
Records& GetRecords()
{
    static auto* s_pRecords = new Records;
    return *s_pRecords;
}

} // namespace

std::vector<std::string> Spy::Calls(const std::string& strPrefix)
{
    const std::lock_guard lock(GetRecords().mutex);
    std::vector<std::string> vecCalls = GetRecords().vecCalls;
    std::erase_if(vecCalls, [&](const std::string& strCall) { return !strCall.starts_with(strPrefix); });
    return vecCalls;
}

void Spy::Clear()
{
    const std::lock_guard lock(GetRecords().mutex);
    GetRecords().vecCalls.clear();
}

void Spy::Detail::Record(std::string strCall)
{
    const std::lock_guard lock(GetRecords().mutex);
    GetRecords().vecCalls.push_back(std::move(strCall));
}

void Spy::Detail::SetReplacement(const std::string& strName, std::any replacement)
{
    const std::lock_guard lock(GetRecords().mutex);
    GetRecords().mapReplacements[strName] = std::move(replacement);
}

std::any Spy::Detail::GetReplacement(const std::string& strName)
{
    const std::lock_guard lock(GetRecords().mutex);
    return GetRecords().mapReplacements[strName];
}

void* Spy::Detail::FindReal(void* pSpy)
{
    Dl_info info{};
    const bool bNamed = dladdr(pSpy, &info) != 0 && info.dli_sname != nullptr;
    void* pReal = bNamed ? dlsym(RTLD_NEXT, info.dli_sname) : nullptr;
    if (pReal == nullptr)
    {
        std::fprintf(stderr, "no library defines %s\n", bNamed ? info.dli_sname : "a watched function");
        std::abort();
    }
    return pReal;
}
