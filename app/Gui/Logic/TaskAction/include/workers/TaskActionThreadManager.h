#pragma once

#include <workers/TaskAction.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace NS_TA
{

class CTaskActionThread;

inline constexpr char LDAP_THREAD_NAME[] = "ThreadPostLDAP";
inline constexpr char CONTACT_SEARCH_THREAD_NAME[] = "ThreadLocalContactSearch";
/// A server that stays slow while events keep coming holds each background action for up to a minute; past this
/// many, new ones are dropped instead of piling up. A burst of calls brings a few dozen events.
inline constexpr int BACKGROUND_MOST_WAITING = 100;
/// Callers' pictures have a share of that room of their own, so that they never take it from action URLs and URL
/// checks. A call has one picture download at a time and the phone holds six calls; twice that leaves room for the
/// downloads of calls that have just ended.
inline constexpr int PICTURES_MOST_WAITING = 12;

/// The seven workers. LDAP searches have one to themselves and the local and combined searches another, so that
/// they never wait behind a download; five serve everything else, of which background work may use the last two
/// only. Callers' pictures are always background work, and wait on the last worker alone, so that a picture that
/// never ends leaves the other one to action URLs and URL checks. The phone's own work never waits behind
/// background work, and background work is refused while BACKGROUND_MOST_WAITING actions run or wait on its
/// workers, pictures while PICTURES_MOST_WAITING do on theirs. Any thread may use the pool: a worker is chosen and
/// given its action in one step.
class CTaskActionThreadManager
{
public:
    /// The first call starts the workers and sets up the transfer library from the configuration.
    static CTaskActionThreadManager* GetInstance();
    /// Waits for the actions posted so far, cutting transfers short, and ends the workers. Call it before the
    /// process exits, and not from a worker.
    static void RemoveInstance();

    /// False when the action cannot run: no worker takes it, or it is background work and too much of its kind waits.
    bool ExecAction(CTaskAction* pAction);
    /// The worker that would take such an action now; null for an unknown type. A caller's picture is background
    /// work whatever `bBackground` says.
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
    /// Counts what runs or waits on the workers of such an action, and logs once each time that they fill up.
    bool HasRoomForBackground(int nRequestType);

    static CTaskActionThreadManager* m_pTaskActionThreadManager;
    std::vector<std::unique_ptr<CTaskActionThread>> m_vecThreads;
    /// Held from the count of what waits to the post, so that two threads cannot both take the worker that looked
    /// idle, nor both take the last room.
    std::mutex m_postMutex;
    bool m_bBackgroundFull = false;
    bool m_bPicturesFull = false;
};

} // namespace NS_TA
