#include "BlockHandOver.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>
#include <type_traits>

#if defined(__SANITIZE_THREAD__)

// The thread sanitizer's allocator hands a thread's freed block to that thread's next allocation of its size by
// itself. And Qt must call its operator new directly: the suppressions of the races inside Qt go by the caller.
BlockHandOver::BlockHandOver(const void*, size_t) {}
BlockHandOver::~BlockHandOver() = default;

#else

namespace
{

enum class Stage
{
    Idle,
    Awaiting, ///< the object's deletion
    Holding,  ///< its block, for the next new of its size
};

/// Only the thread that waits for the block moves it along; every other thread reads the stage and the thread alone.
struct HandOver
{
    std::atomic<Stage> eStage{Stage::Idle};
    std::atomic<std::thread::id> thread;
    const void* pBlock = nullptr;
    size_t uSize = 0;

    bool IsMine() const
    {
        return eStage.load(std::memory_order_acquire) != Stage::Idle && thread.load() == std::this_thread::get_id();
    }
};

HandOver s_handOver;

// The allocator's own functions come next after the program's: the standard library's, or a sanitizer's, which
// keeps its checks so.
constexpr bool SIZE_IS_LONG = std::is_same_v<std::size_t, unsigned long>;

template <class Function>
Function Next(const char* pszName)
{
    auto pFunction = reinterpret_cast<Function>(dlsym(RTLD_NEXT, pszName));
    if (pFunction == nullptr)
        std::abort();
    return pFunction;
}

void* NextNew(std::size_t uSize)
{
    static const auto pNew = Next<void* (*)(std::size_t)>(SIZE_IS_LONG ? "_Znwm" : "_Znwj");
    return pNew(uSize);
}

void NextDelete(void* pBlock) noexcept
{
    static const auto pDelete = Next<void (*)(void*)>("_ZdlPv");
    pDelete(pBlock);
}

void NextDelete(void* pBlock, std::size_t uSize) noexcept
{
    static const auto pDelete = Next<void (*)(void*, std::size_t)>(SIZE_IS_LONG ? "_ZdlPvm" : "_ZdlPvj");
    pDelete(pBlock, uSize);
}

bool Keeps(void* pBlock)
{
    if (!s_handOver.IsMine() || pBlock != s_handOver.pBlock || s_handOver.eStage != Stage::Awaiting)
        return false;
    s_handOver.eStage.store(Stage::Holding, std::memory_order_release);
    return true;
}

void* Takes(std::size_t uSize)
{
    if (!s_handOver.IsMine() || uSize != s_handOver.uSize || s_handOver.eStage != Stage::Holding)
        return nullptr;
    s_handOver.eStage.store(Stage::Idle, std::memory_order_release);
    return const_cast<void*>(s_handOver.pBlock);
}

} // namespace

BlockHandOver::BlockHandOver(const void* pObject, size_t uSize)
{
    s_handOver.thread = std::this_thread::get_id();
    s_handOver.pBlock = pObject;
    s_handOver.uSize = uSize;
    s_handOver.eStage.store(Stage::Awaiting, std::memory_order_release);
}

BlockHandOver::~BlockHandOver()
{
    const bool bHeld = s_handOver.eStage == Stage::Holding;
    s_handOver.eStage.store(Stage::Idle, std::memory_order_release);
    if (bHeld)
        NextDelete(const_cast<void*>(s_handOver.pBlock));
}

void* operator new(std::size_t uSize)
{
    void* pBlock = Takes(uSize);
    return pBlock != nullptr ? pBlock : NextNew(uSize);
}

void operator delete(void* pBlock) noexcept
{
    if (!Keeps(pBlock))
        NextDelete(pBlock);
}

void operator delete(void* pBlock, std::size_t uSize) noexcept
{
    if (!Keeps(pBlock))
        NextDelete(pBlock, uSize);
}

#endif
