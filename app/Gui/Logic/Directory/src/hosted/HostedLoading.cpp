// Transfers, and reading their answers into the lists. No two transfers under way have the same local file, so the
// file tells which request an answer belongs to.
#include <contacts/ContactBroadSoftModel.h>

#include "../ContactsLog.h"
#include "HostedAnswer.h"
#include "HostedUrl.h"

#include <kvamsg/KvaMsgHandler.h>
#include <misc/Numbers.h>
#include <misc/Text.h>
#include <misc/Url.h>
#include <workers/NetworkFileAction.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

/// Downloads take turns with this many files while that is enough.
constexpr int kRotatingFileCount = 5;

std::string DownloadFile(int nNumber)
{
    return CommonAPI_FormatString("/tmp/BroadSoftDirectory_%d.xml", nNumber);
}

int EntryCountOf(const CContactBroadSoftModel::ListItemData& list)
{
    return static_cast<int>(list.listItem.size());
}

} // namespace

FileDownloadStatus CContactBroadSoftModel::MyMakeReadyForDownload(const std::string& strUrl)
{
    const chAutoLock lock(m_lock);
    std::unique_ptr<ListItemData>& pList = m_mapListItem[strUrl];
    if (pList == nullptr)
    {
        CONTACTS_INFO("pData == NULL");
        CONTACTS_INFO("CContactBroadSoftModel::MyMakeReadyForDownload,strUrl = %s", UrlForLog(strUrl).c_str());
        pList = std::make_unique<ListItemData>();
    }
    if (pList->nState != FILE_STATUS_DOWNLOADING && pList->nState != FILE_STATUS_LOADED)
        pList->nState = FILE_STATUS_READY;
    return pList->nState;
}

std::string CContactBroadSoftModel::MyNextDownloadFile()
{
    for (int nTried = 0; nTried < kRotatingFileCount; ++nTried)
    {
        m_nFileIndex = (m_nFileIndex + 1) % kRotatingFileCount;
        if (!m_setBusyFile.contains(DownloadFile(m_nFileIndex)))
            return DownloadFile(m_nFileIndex);
    }
    int nNumber = kRotatingFileCount;
    while (m_setBusyFile.contains(DownloadFile(nNumber)))
        ++nNumber;
    return DownloadFile(nNumber);
}

CContactBroadSoftModel::TransferRef CContactBroadSoftModel::MyCreateTransfer(const std::string& strPath,
                                                                             const std::string& strUrl)
{
    auto transfer = TransferRef::Adopt(TaskAction_CreateNetworkFileAction(strPath.c_str(), strUrl.c_str()));
    transfer->SetUsername(m_strUserId);
    transfer->SetPassword(m_strPassword);
    transfer->SetSync(false);
    transfer->SetCallback(this);
    return transfer;
}

bool CContactBroadSoftModel::MyStartTransfer(const TransferRef& transfer)
{
    const std::string strPath = transfer->GetFilePath();
    if (!TaskAction_ExecAction(transfer.data()))
        return false;
    m_setBusyFile.insert(strPath);
    return true;
}

FileDownloadStatus CContactBroadSoftModel::MyExecDownload(const std::string& strUrl)
{
    std::string strKey = strUrl;
    FilterParameters(strKey);
    ListItemData* pList = MyFindItemData(strKey);
    if (pList == nullptr || pList->nState != FILE_STATUS_READY)
        return FILE_STATUS_FAILED;

    const std::string strPath = MyNextDownloadFile();
    if (!MyStartTransfer(MyCreateTransfer(strPath, strUrl)))
        return FILE_STATUS_FAILED;

    const chAutoLock lock(m_lock);
    pList->strAwaitedFile = strPath;
    return pList->nState = FILE_STATUS_DOWNLOADING;
}

bool CContactBroadSoftModel::CancelDownload()
{
    const chAutoLock lock(m_lock);
    ListItemData* pList = MyFindItemData(m_strCurrentUrl);
    if (pList != nullptr)
        pList->nState = FILE_STATUS_CANCELLED;
    return pList != nullptr;
}

void CContactBroadSoftModel::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (pAction == nullptr || pAction->GetRequestType() != NS_TA::TA_REQUEST_NETWORK_FILE)
        return;
    const auto& action = *static_cast<NS_TA::CNetworkFileAction*>(pAction);
    const std::string& strPath = action.GetFilePath();
    std::string strUrl = action.GetFilePathRemote();
    FilterParameters(strUrl);

    if (action.IsDelete())
    {
        OnDeleteAnswer(strUrl);
    }
    else if (!action.IsRead())
    {
        OnPostAnswer(strPath);
    }
    else
    {
        CONTACTS_INFO("pNetworkAction->GetFilePathRemote() = %s\n", UrlForLog(strUrl).c_str());
        // A list that was dropped or restarted since the request no longer waits for this file.
        ListItemData* pList = MyFindItemData(strUrl);
        if (pList != nullptr && pList->strAwaitedFile == strPath)
            OnListAnswer(action, strUrl, *pList);
        else if (strPath == m_strCustomListFile)
            OnCustomListAnswer(action);
    }
    m_setBusyFile.erase(strPath);
}

void CContactBroadSoftModel::OnListAnswer(const NS_TA::CNetworkFileAction& action, const std::string& strUrl,
                                          ListItemData& list)
{
    list.strAwaitedFile.clear();
    if (list.nState != FILE_STATUS_DOWNLOADING && EntryCountOf(list) >= list.nTotalAvailableRecords)
        return;

    const std::string& strRemoteUrl = action.GetFilePathRemote();
    const bool bLoaded =
        action.IsOperationSucceed() && MyLoadDataFromFile(strUrl, action.GetFilePath(), strRemoteUrl == strUrl);
    if (bLoaded)
        CONTACTS_INFO("FILE_DOWNLOADED_OK[%s]\n", UrlForLog(strRemoteUrl).c_str());
    {
        // Loaded even while the next page is on its way, so that what there is can be shown.
        const chAutoLock lock(m_lock);
        list.nState = bLoaded ? FILE_STATUS_LOADED : FILE_STATUS_FAILED;
    }

    HostedLoadResult eResult = bLoaded ? HOSTED_LOAD_OK : HOSTED_LOAD_FAILED;
    if (action.GetTaskActionErrorType() == NS_TA::TA_UNAUTHORIZED)
        eResult = HOSTED_LOAD_UNAUTHORIZED;
    KvaMsgHandler_NotifyAppText(false, HOSTED_NOTIFY_LIST_LOADED, GetCofigIndexByFullUrl(strUrl), eResult,
                                strRemoteUrl);
}

bool CContactBroadSoftModel::MyLoadDataFromFile(const std::string& strUrl, const std::string& strPath, bool bFirstPage)
{
    ListItemData* pList = MyFindItemData(strUrl);
    if (pList == nullptr)
        return false;
    // The user's own additions to the personal directory may have gone past the limit.
    const int nRoom = bFirstPage ? m_nMaxListEntries : std::max(m_nMaxListEntries - EntryCountOf(*pList), 0);
    std::optional<HostedAnswer> answer = ReadHostedAnswer(strPath, static_cast<size_t>(nRoom));
    if (!answer)
        return false;

    const std::string& strPageSize = answer->strNumberOfRecords;
    const std::string& strTotal = answer->strTotalAvailableRecords;
    const bool bMayGoOn =
        !answer->entries.empty() && !strPageSize.empty() && !strTotal.empty() && strPageSize != strTotal;

    const chAutoLock lock(m_lock);
    if (bFirstPage && !pList->listItem.empty())
    {
        pList->listItem.clear();
        m_pAllContactList->listItem.clear();
    }
    pList->listItem.splice(pList->listItem.end(), answer->entries);
    pList->nTotalAvailableRecords = LeadingNumber(strTotal, pList->nTotalAvailableRecords);
    pList->nNumberOfRecords = LeadingNumber(strPageSize, pList->nNumberOfRecords);
    const bool bServerHasMore = bMayGoOn && EntryCountOf(*pList) < pList->nTotalAvailableRecords;
    if (EntryCountOf(*pList) >= m_nMaxListEntries && (bServerHasMore || answer->bCut))
        CONTACTS_WARN("CContactBroadSoftModel::MyLoadDataFromFile [%s] holds %d entries; no more are asked for\n",
                      UrlForLog(strUrl).c_str(), m_nMaxListEntries);
    else if (bServerHasMore)
        MyRequestNextPage(strUrl, *pList, strPageSize);
    return true;
}

/// The server chose the size of the first page; the later ones follow it.
void CContactBroadSoftModel::MyRequestNextPage(const std::string& strUrl, ListItemData& list,
                                               const std::string& strPageSize)
{
    std::string strPageUrl = strUrl;
    AddUrlParameter(strPageUrl, "start", IntToString(EntryCountOf(list) + 1), false, true);
    AddUrlParameter(strPageUrl, "results", strPageSize, false, true);
    list.nState = FILE_STATUS_READY;
    MyExecDownload(strPageUrl);
}

} // namespace NS_DIRECTORY
