#include <history/BSCallLogModel.h>

#include "../HistoryLog.h"

#include <dimmer/Backlight.h>
#include <history/CallLogModel.h>
#include <kva/DeviceFiles.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/ClickAction.h>
#include <misc/Url.h>
#include <sundry/CommonUnits.h>
#include <sundry/Status.h>
#include <workers/NetworkFileAction.h>

#include <algorithm>

namespace NS_CALLLOG
{

using namespace NS_DIRECTORY;

namespace
{

void ClearMissedCallNotices()
{
    CCallLogModel::GetInstance()->ResetMissedCall();
    CommonUnits_RemoveStatus(PS_MISSED_CALLS);
    backlight_RegisterEvent(BACKLIGHT_MISSED_CALL, false);
}

} // namespace

int CBSCallLogModel::GetLogListByClickAction(CallLogSimpleListData* pPage, const std::string& strClickAction,
                                             const std::string&, bool bDropLists)
{
    if (pPage == nullptr || strClickAction.empty())
        return NET_LIST_ERROR;
    if (bDropLists)
        m_mapListItem.clear();

    const int nSource = CommonAPI_ParseIdByClickAction(strClickAction, HOSTED_LOG_ACTION_PATTERN);
    const BroadSoftConfigItem* pSource = GetConfigDataByIndex(nSource);
    if (pSource == nullptr || pSource->strUrl.empty())
        return NET_LIST_NO_HOSTED_SOURCE;

    m_strCurrentUrl = pSource->strUrl;
    if (!IsNetworkConnected())
        return NET_LIST_NO_NETWORK;

    ListItemData& list = MyMakeReadyForDownload(m_strCurrentUrl);
    if (list.nState == FILE_STATUS_DOWNLOADING)
        return NET_LIST_DOWNLOADING;
    if (list.nState == FILE_STATUS_READY)
        return MyExecDownload(m_strCurrentUrl, list) ? NET_LIST_DOWNLOADING : NET_LIST_FAILED;

    const bool bCopied = MyCopyList(*pPage, list);
    if (nSource == HOSTED_LOG_ALL || nSource == HOSTED_LOG_MISSED)
        ClearMissedCallNotices();
    return bCopied ? NET_LIST_OK : NET_LIST_ERROR;
}

bool CBSCallLogModel::MyCopyList(CallLogSimpleListData& page, const ListItemData& list)
{
    const std::optional<PageWindow> window = page.WindowIn(list.listItem.size());
    if (!window)
        return false;

    for (int nIndex = window->nFrom; nIndex < window->nTo; ++nIndex)
    {
        const CallLogDetailData& call = list.listItem[nIndex];
        page.m_listData.push_back(
            {.m_strName = call.m_strDisplayName.empty() ? call.m_strNumber : call.m_strDisplayName,
             .m_nStartTime = TransformTime2Time_t(call.m_strTime.c_str(), true),
             .m_eType = call.m_eType});
    }
    page.m_nTotalCount = static_cast<int>(list.listItem.size());
    return true;
}

bool CBSCallLogModel::GetLogDetailByIndex(CallLogDetailData* pDetail, int nIndex) const
{
    const auto itList = m_mapListItem.find(m_strCurrentUrl);
    if (pDetail == nullptr || itList == m_mapListItem.end() || nIndex < 0 ||
        nIndex >= std::ssize(itList->second.listItem))
        return false;

    *pDetail = itList->second.listItem[nIndex];
    return true;
}

bool CBSCallLogModel::CancelDownload()
{
    ListItemData* pList = MyFindItemData(m_strCurrentUrl);
    if (pList != nullptr)
        pList->nState = FILE_STATUS_CANCELLED;
    return pList != nullptr;
}

CBSCallLogModel::ListItemData* CBSCallLogModel::MyFindItemData(const std::string& strUrl)
{
    const auto itList = m_mapListItem.find(strUrl);
    return itList != m_mapListItem.end() ? &itList->second : nullptr;
}

CBSCallLogModel::ListItemData& CBSCallLogModel::MyMakeReadyForDownload(const std::string& strUrl)
{
    ListItemData& list = m_mapListItem[strUrl];
    if (list.nState != FILE_STATUS_DOWNLOADING && list.nState != FILE_STATUS_LOADED)
        list.nState = FILE_STATUS_READY;
    return list;
}

std::string CBSCallLogModel::MyFreeLocalFile() const
{
    for (int nNumber = 0;; ++nNumber)
    {
        std::string strPath = "/tmp/BroadSoftCallLog" + (nNumber == 0 ? "" : std::to_string(nNumber)) + ".xml";
        if (std::find(m_vecBusyFile.begin(), m_vecBusyFile.end(), strPath) == m_vecBusyFile.end())
            return strPath;
    }
}

bool CBSCallLogModel::MyExecDownload(const std::string& strUrl, ListItemData& list)
{
    const std::string strPath = MyFreeLocalFile();
    HISTORY_INFO("CallLog: ExecDownload localPath[%s], remoteUrl[%s]\n", strPath.c_str(), UrlForLog(strUrl).c_str());

    const auto action = NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>::Adopt(
        TaskAction_CreateNetworkFileAction(strPath.c_str(), strUrl.c_str()));
    action->SetSync(false);
    action->SetUsername(m_strUserId);
    action->SetPassword(m_strPassword);
    action->SetCallback(this);
    if (!TaskAction_ExecAction(action.data()))
        return false;

    m_vecBusyFile.push_back(strPath);
    list.strAwaitedFile = strPath;
    list.nState = FILE_STATUS_DOWNLOADING;
    return true;
}

void CBSCallLogModel::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (pAction == nullptr || pAction->GetRequestType() != NS_TA::TA_REQUEST_NETWORK_FILE)
        return;

    const auto& download = static_cast<NS_TA::CNetworkFileAction&>(*pAction);
    const std::string strPath = download.GetFilePath();
    ListItemData* pList = MyFindItemData(download.GetFilePathRemote());
    if (pList != nullptr && pList->nState == FILE_STATUS_DOWNLOADING && pList->strAwaitedFile == strPath)
    {
        const bool bLoaded = download.IsOperationSucceed() && MyLoadDataFromFile(*pList, strPath);
        const int nError = download.GetTaskActionErrorType();
        if (nError != NS_TA::TA_NO_ERROR)
            HISTORY_INFO("Error Type:%d\n", nError);
        else if (!bLoaded)
            HISTORY_WARN("MyLoadDataFromFile Fail!\n");

        pList->nState = bLoaded ? FILE_STATUS_LOADED : FILE_STATUS_FAILED;
        HostedLoadResult eOutcome = bLoaded ? HOSTED_LOAD_OK : HOSTED_LOAD_FAILED;
        if (nError == NS_TA::TA_UNAUTHORIZED)
            eOutcome = HOSTED_LOAD_UNAUTHORIZED;
        KvaMsgHandler_NotifyAppText(false, HOSTED_LOG_NOTIFY_LOADED, 0, eOutcome, download.GetFilePathRemote());
    }
    DeviceFiles::Remove(strPath);
    std::erase(m_vecBusyFile, strPath);
}

} // namespace NS_CALLLOG
