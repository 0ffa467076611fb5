#include <workers/TaskActionThreadManager.h>

#include "WorkersLog.h"

#include <KVALib/_chTrace.h>
#include <kva/Clock.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <workers/TaskActionThread.h>

#include <algorithm>
#include <random>

namespace NS_TA
{
namespace
{

constexpr size_t kLdapThread = 0;
constexpr size_t kContactSearchThread = 1;
constexpr size_t kFirstGeneralThread = 2;
constexpr size_t kGeneralThreadCount = 5;
/// Two workers are enough for reports and checks that nobody waits for, and leave three to the phone.
constexpr size_t kBackgroundThreadCount = 2;
constexpr size_t kFirstBackgroundThread = kFirstGeneralThread + kGeneralThreadCount - kBackgroundThreadCount;
/// The last; the first background worker is then never held up by a picture.
constexpr size_t kPictureThread = kFirstGeneralThread + kGeneralThreadCount - 1;

constexpr char kTrustPath[] = "/config/certs/";
constexpr char kServerCertFile[] = "/config/certs/server/WebServer.pem";

std::mutex g_instanceMutex;

bool IsPicture(int nRequestType)
{
    return nRequestType == TA_REQUEST_CALLER_PICTURE;
}

/// Logs once each time that a kind of background work fills its room.
bool HasRoom(int nWaiting, int nMost, bool& bFull, const char* pszKind)
{
    if (nWaiting < nMost)
    {
        bFull = false;
        return true;
    }
    if (!std::exchange(bFull, true))
        TA_WARN("TaskAction: %d %s wait already; further ones are dropped\n", nWaiting, pszKind);
    return false;
}

int OnConfigChange(msgObject& msg)
{
    if (msg.SignedWParam() == ST_DISTINCTIVE_RING)
        CTaskActionThreadManager::reload_distinct_ring();
    return 1;
}

} // namespace

CTaskActionThreadManager* CTaskActionThreadManager::m_pTaskActionThreadManager = nullptr;

CTaskActionThreadManager* CTaskActionThreadManager::GetInstance()
{
    const std::lock_guard lock(g_instanceMutex);
    if (m_pTaskActionThreadManager == nullptr)
        m_pTaskActionThreadManager = new CTaskActionThreadManager;
    return m_pTaskActionThreadManager;
}

void CTaskActionThreadManager::RemoveInstance()
{
    std::unique_lock lock(g_instanceMutex);
    CTaskActionThreadManager* pPool = m_pTaskActionThreadManager;
    if (pPool == nullptr)
        return;

    // Until the last worker has ended, its action may ask for the pool or deliver to another worker.
    lock.unlock();
    for (const auto& pThread : pPool->m_vecThreads)
        uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(pThread.get());

    lock.lock();
    pPool->ClearThreadList();
    delete std::exchange(m_pTaskActionThreadManager, nullptr);
}

CTaskActionThreadManager::CTaskActionThreadManager()
{
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnConfigChange);
    CreateSpecialThread();
    InitThreadList();
    InitDownloadLib(kTrustPath, kServerCertFile);
}

CTaskActionThreadManager::~CTaskActionThreadManager()
{
    KvaMsgHandler_UnregisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnConfigChange);
}

void CTaskActionThreadManager::CreateSpecialThread()
{
    AddThread(LDAP_THREAD_NAME);
    AddThread(CONTACT_SEARCH_THREAD_NAME);
}

void CTaskActionThreadManager::InitThreadList()
{
    for (size_t uNumber = 1; uNumber <= kGeneralThreadCount; ++uNumber)
        AddThread("RandThread_" + std::to_string(uNumber));
}

void CTaskActionThreadManager::ClearThreadList()
{
    m_vecThreads.clear();
}

void CTaskActionThreadManager::AddThread(const std::string& strName)
{
    // One that does not start stays in the list, so that the others keep their places.
    m_vecThreads.push_back(std::make_unique<CTaskActionThread>());
    m_vecThreads.back()->SetThreadName(strName);
    if (!uCSystemShareHelpergetGlobalObject().LaunchLocalThread(*m_vecThreads.back()))
        TA_WARN("TaskAction: %s did not start\n", strName.c_str());
}

CTaskActionThread* CTaskActionThreadManager::GetIdleTaskThread(int nRequestType, bool bBackground) const
{
    if (nRequestType < TA_REQUEST_LOCAL_FILE || nRequestType > TA_REQUEST_REMOTE_DOWNLOAD)
        return nullptr;
    if (nRequestType == TA_REQUEST_LDAP)
        return m_vecThreads[kLdapThread].get();
    if (nRequestType == TA_REQUEST_CONTACT_SEARCH || nRequestType == TA_REQUEST_SUPER_SEARCH)
        return m_vecThreads[kContactSearchThread].get();

    // A caller names the server of its picture, which may hold it for as long as the transfer's limits let it.
    if (IsPicture(nRequestType))
        return m_vecThreads[kPictureThread].get();

    // Background work takes the last workers only, and when neither is idle, waits where no picture does. The
    // phone's own work takes any idle one, and when there is none, waits only where background work never does.
    const size_t uFirst = bBackground ? kFirstBackgroundThread : kFirstGeneralThread;
    for (size_t uIndex = uFirst; uIndex < m_vecThreads.size(); ++uIndex)
    {
        if (m_vecThreads[uIndex]->IsIdle())
            return m_vecThreads[uIndex].get();
    }
    if (bBackground)
        return m_vecThreads[kFirstBackgroundThread].get();
    // Seeded anew each time: a burst within one second queues on one worker, in order.
    std::minstd_rand draw(static_cast<unsigned>(kvaGetTime()));
    return m_vecThreads[kFirstGeneralThread + draw() % (kGeneralThreadCount - kBackgroundThreadCount)].get();
}

bool CTaskActionThreadManager::IsIdle() const
{
    return std::all_of(m_vecThreads.begin(), m_vecThreads.end(), [](const auto& pThread) { return pThread->IsIdle(); });
}

bool CTaskActionThreadManager::ExecAction(CTaskAction* pAction)
{
    if (pAction == nullptr)
        return false;
    if (pAction->IsSync())
        return CTaskActionRef(pAction)->Exec();
    const int nType = pAction->GetRequestType();
    const bool bBackground = pAction->IsBackground() || IsPicture(nType);
    const std::lock_guard lock(m_postMutex);
    if (bBackground && !HasRoomForBackground(nType))
        return false;

    CTaskActionThread* pTaskActionThread = GetIdleTaskThread(nType, bBackground);
    return KVA_CHECK(pTaskActionThread != 0) && pTaskActionThread->PostAction(pAction);
}

bool CTaskActionThreadManager::HasRoomForBackground(int nRequestType)
{
    int nWaiting = 0;
    for (size_t uIndex = kFirstBackgroundThread; uIndex < m_vecThreads.size(); ++uIndex)
        nWaiting += m_vecThreads[uIndex]->Outstanding();
    if (!HasRoom(nWaiting, BACKGROUND_MOST_WAITING, m_bBackgroundFull, "background actions"))
        return false;
    // What else runs on the pictures' worker counts too, which errs on the side of the others.
    return !IsPicture(nRequestType) || HasRoom(m_vecThreads[kPictureThread]->Outstanding(), PICTURES_MOST_WAITING,
                                               m_bPicturesFull, "callers' pictures");
}

} // namespace NS_TA
