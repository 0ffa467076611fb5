// libFuzzer's side. $PHONE_FUZZ_ENTRY names the entry point; without it the program lists them.

#include "EntryPoint.h"

#include <cstdio>

namespace
{

struct FuzzedPhone : FuzzPhone
{
    void TestBody() override {}
};

const EntryPoint* g_pEntry = nullptr;
FuzzedPhone* g_pPhone = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* pszName = std::getenv("PHONE_FUZZ_ENTRY");
    g_pEntry = EntryPoints::Find(pszName != nullptr ? pszName : "");
    if (g_pEntry == nullptr)
    {
        for (const EntryPoint& entry : EntryPoints::All())
            std::puts(entry.strName.c_str());
        std::exit(pszName != nullptr ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    // The phone prints each key status block it takes; libFuzzer reports on standard error, so this costs nothing.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::perror("/dev/null");

    g_pPhone = new FuzzedPhone;
    g_pPhone->Start(*g_pEntry);
    // libFuzzer ends through exit(), and the phone's singletons must not go while it still runs.
    std::atexit([] { std::_Exit(EXIT_SUCCESS); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    g_pPhone->Feed(*g_pEntry, std::string(reinterpret_cast<const char*>(pData), nSize));
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}
