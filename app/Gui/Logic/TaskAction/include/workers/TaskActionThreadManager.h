#pragma once

#include <workers/TaskAction.h>

#include <string>
#include <vector>

namespace NS_TA
{

class CTaskActionThread;

inline constexpr char LDAP_THREAD_NAME[] = "ThreadPostLDAP";
inline constexpr char CONTACT_SEARCH_THREAD_NAME[] = "ThreadLocalContactSearch";

/// The seven workers. LDAP searches have one to themselves and the local and combined searches another, so that
/// they never wait behind a download; five serve everything else, of which background work may use the last two
/// only. The phone's own work never waits behind background work. Any thread may use the pool.
class CTaskActionThreadManager
{
public:
    /// The first call starts the workers and sets up the transfer library from the configuration.
    static CTaskActionThreadManager* GetInstance();
    /// Waits for the actions posted so far, cutting transfers short, and ends the workers. Call it before the
    /// process exits, and not from a worker.
    static void RemoveInstance();

    bool ExecAction(CTaskAction* pAction);
    /// The worker that would take such an action now; null for an unknown type.
    CTaskActionThread* GetIdleTaskThread(int nRequestType, bool bBackground = false) const;
    /// True while no worker runs an action or has one waiting.
    bool IsIdle() const;

    /// Hands the distinctive-ring table of the configuration to the transfer library.
    static void reload_distinct_ring();

private:
    CTaskActionThreadManager();
    ~CTaskActionThreadManager();

    void CreateSpecialThread();
    void InitThreadList();
    void ClearThreadList();
    void AddThread(const std::string& strName);
    static void InitDownloadLib(const std::string& strTrustPath, const std::string& strServerCertFile);
    static void SetDownloadLibUserAgent();

    static CTaskActionThreadManager* m_pTaskActionThreadManager;
    std::vector<std::unique_ptr<CTaskActionThread>> m_vecThreads;
};

} // namespace NS_TA
