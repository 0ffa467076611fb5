// The model's life: creation, reload and the periodic refresh.
#include <contacts/ContactRemoteModel.h>

#include "../ContactsLog.h"
#include "RemoteSearchHelper.h"

#include <callcore/TalkLogic.h>
#include <contacts/ContactRemoteActions.h>
#include <kva/Timer.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigParser.h>
#include <sundry/Status.h>

#include <algorithm>
#include <climits>
#include <shared_mutex>

namespace NS_DIRECTORY
{
namespace
{

constexpr char kSourcesFile[] = "remote_phonebook_list.xml";
constexpr uintptr_t kRefreshTimerId = 91110;
constexpr int kMinRefreshSeconds = 120;
constexpr int kMillisecondsPerSecond = 1000;

/// Workers share it while they use the model; whoever sets or clears the instance holds it alone.
std::shared_mutex g_instanceLock;

} // namespace

CContactRemoteModel* CContactRemoteModel::m_pInst = nullptr;

CContactRemoteModel* CContactRemoteModel::GetInstance()
{
    if (m_pInst == nullptr)
    {
        {
            const std::unique_lock lock(g_instanceLock);
            m_pInst = new CContactRemoteModel;
        }
        // Only now, because the downloads that this starts look for the instance.
        m_pInst->MyInit();
    }
    return m_pInst;
}

void CContactRemoteModel::ReleaseInstance()
{
    const std::unique_lock lock(g_instanceLock);
    delete std::exchange(m_pInst, nullptr);
}

bool CContactRemoteModel::WithInstance(const std::function<bool(CContactRemoteModel&)>& work)
{
    const std::shared_lock lock(g_instanceLock);
    return m_pInst != nullptr && work(*m_pInst);
}

CContactRemoteModel::CContactRemoteModel() : m_pSearchHelper(std::make_unique<CContactRemoteSearchHelper>())
{
    KvaMsgHandler_RegisterMsgHandle(TM_TIMER, TM_TIMER, OnMessage);
}

CContactRemoteModel::~CContactRemoteModel()
{
    MyFinal();
    KvaMsgHandler_UnregisterMsgHandle(TM_TIMER, TM_TIMER, OnMessage);
}

bool CContactRemoteModel::MyInit()
{
    ProcessAutoUpdate();
    {
        const chAutoLock lock(m_treeLock);
        ItemData root;
        root.strUrl = kRemoteRootUrl;
        root.eStatus = FILE_STATUS_LOADED;
        root.nLevel = 0;
        m_tree.SetRoot(root, kRemoteRootUrl);
    }
    MyLoadDataFromConfigXml(kSourcesFile);
    MyInitTopChildren();
    CommonUnits_RemoveStatus(PS_REMOTE_PHONEBOOK_FAILED);
    return ReDownload(kRemoteRootUrl) == FILE_STATUS_DOWNLOADING;
}

bool CContactRemoteModel::MyFinal()
{
    timerKillThreadTimer(kRefreshTimerId);
    {
        const chAutoLock lock(m_treeLock);
        m_vecConfig.clear();
    }
    const bool bReleased = MyReleaseTree(kRemoteRootUrl);
    MyForgetSearches();
    return bReleased;
}

int CContactRemoteModel::ReloadConfigure()
{
    MyFinal();
    MyInit();
    return 1;
}

void CContactRemoteModel::ProcessAutoUpdate()
{
    const int nSeconds = std::clamp(configParser_GetConfigInt(cfg::SRemoteNameFlashTime), kMinRefreshSeconds,
                                    INT_MAX / kMillisecondsPerSecond);
    timerSetThreadTimer(kRefreshTimerId, nSeconds * kMillisecondsPerSecond);
}

int CContactRemoteModel::OnMessage(msgObject& msg)
{
    // A refresh that falls into a call is skipped, not made up for.
    if (msg.IsTimer(kRefreshTimerId) && !talkLogic_SessionExist(false))
        m_pInst->OnTimeout(msg);
    return 0;
}

int CContactRemoteModel::OnTimeout(msgObject& msg)
{
    CONTACTS_INFO("CContactRemoteModel::OnTimeout [wParam=%d]\n", static_cast<int>(msg.wParam));
    ReDownload(kRemoteRootUrl);
    return 1;
}

void CContactRemoteModel::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (pAction == nullptr)
        return;
    if (pAction->GetRequestType() == NS_TA::TA_REQUEST_REMOTE_SEARCH)
    {
        MySearchCallBack(*static_cast<CContactRemoteSearchAction*>(pAction));
        return;
    }

    CONTACTS_INFO("taskActionCallback.type[%d]\n", pAction->GetRequestType());
    if (pAction->GetRequestType() == NS_TA::TA_REQUEST_REMOTE_DOWNLOAD)
        OnPageDownloaded(*static_cast<CContactRemoteAction*>(pAction));
}

} // namespace NS_DIRECTORY
