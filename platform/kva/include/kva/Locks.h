// Mutual exclusion between threads and between processes.
#pragma once

#include <pthread.h>

#include <string_view>

namespace KVA_BaseHelper
{

inline constexpr int WAIT_FOREVER = -1;

/// Excludes the other threads of this process. The thread that holds it may lock it again.
class chCriticalSection
{
public:
    chCriticalSection() = default;
    chCriticalSection(const chCriticalSection&) = delete;
    chCriticalSection& operator=(const chCriticalSection&) = delete;
    ~chCriticalSection() { pthread_mutex_destroy(&m_mutex); }

    void Lock() { pthread_mutex_lock(&m_mutex); }
    void Unlock() { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

/// Excludes every other holder of the same name, in any process of this phone, and is released when its holder dies.
/// The thread that holds it may lock the same object again.
class chMutex
{
public:
    chMutex() = default;
    explicit chMutex(std::string_view name) { OpenMutex(name); }
    chMutex(const chMutex&) = delete;
    chMutex& operator=(const chMutex&) = delete;
    ~chMutex();

    /// Before the first `Lock`. A mutex that is not open only excludes the threads that share the object.
    bool OpenMutex(std::string_view name);

    /// Waits as long as it takes; with any other argument than `WAIT_FOREVER` it tries once.
    bool Lock(int nWait = WAIT_FOREVER);
    void Unlock();

private:
    pthread_mutex_t m_mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
    int m_nFile = -1;
    int m_nDepth = 0;
};

/// Holds either kind of lock for a scope.
template <class Lockable>
class chAutoLock
{
public:
    explicit chAutoLock(Lockable& lockable) : m_lockable(lockable) { m_lockable.Lock(); }
    chAutoLock(const chAutoLock&) = delete;
    chAutoLock& operator=(const chAutoLock&) = delete;
    ~chAutoLock() { m_lockable.Unlock(); }

private:
    Lockable& m_lockable;
};

} // namespace KVA_BaseHelper

using KVA_BaseHelper::chAutoLock;
using KVA_BaseHelper::chCriticalSection;
using KVA_BaseHelper::chMutex;
