// The lists: keeping them, merging them and opening them for the screens.
#include <contacts/ContactBroadSoftModel.h>

#include "HostedEntries.h"
#include "HostedUrl.h"

#include <misc/PagedList.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

void CopyEntries(const EntryList& entries, PageWindow window, ContactBroadSoftListData& page)
{
    int nPosition = 0;
    for (auto it = entries.begin(); it != entries.end() && nPosition < window.nTo; ++it, ++nPosition)
    {
        if (window.Contains(nPosition))
            page.listItem.push_back(ToItemData(**it));
    }
    page.nTotalCount = static_cast<int>(entries.size());
}

} // namespace

CContactBroadSoftModel::ListItemData* CContactBroadSoftModel::MyFindItemData(const std::string& strUrl) const
{
    const auto it = m_mapListItem.find(strUrl);
    return it != m_mapListItem.end() ? it->second.get() : nullptr;
}

bool CContactBroadSoftModel::MyClearMap(bool bKeepConfigured)
{
    const chAutoLock lock(m_lock);
    m_pAllContactList->listItem.clear();
    std::erase_if(m_mapListItem, [&](const auto& item) {
        return item.first != kHostedAllContacts && !(bKeepConfigured && IsItemConfigured(item.first));
    });
    return true;
}

bool CContactBroadSoftModel::MyRemoveListByUrl(const std::string& strUrl)
{
    const chAutoLock lock(m_lock);
    m_pAllContactList->listItem.clear();
    return strUrl != kHostedAllContacts && m_mapListItem.erase(strUrl) != 0;
}

void CContactBroadSoftModel::MyRemoveEntry(ListItemData& list, EntryList::iterator position)
{
    const chAutoLock lock(m_lock);
    m_pAllContactList->listItem.remove(*position);
    list.listItem.erase(position);
}

/// The caller holds the lock until it has done with the merged list.
void CContactBroadSoftModel::ReCreatAllContactList(const std::list<std::string>& urls)
{
    EntryList& merged = m_pAllContactList->listItem;
    merged.clear();
    for (const std::string& strUrl : urls)
    {
        const ListItemData* pList = MyFindItemData(strUrl);
        if (pList != nullptr && !IsOnlySearchEnterprise(strUrl))
            mergeList(pList->listItem, merged, merged);
    }
}

/// The caller holds the lock until it has done with the list.
const CContactBroadSoftModel::ListItemData* CContactBroadSoftModel::MyGetListToSearch(const std::string& strSource)
{
    if (strSource == kHostedAllContacts)
    {
        std::list<std::string> urls;
        GetConfigureUrlList(&urls);
        ReCreatAllContactList(urls);
    }
    return MyFindItemData(strSource);
}

FileDownloadStatus CContactBroadSoftModel::GetListStatus(const std::string& strUrl) const
{
    if (strUrl != kHostedAllContacts)
    {
        const ListItemData* pList = MyFindItemData(strUrl);
        return pList != nullptr ? pList->nState : FILE_STATUS_NONE;
    }

    std::set<FileDownloadStatus> states;
    for (const auto& [strKey, pList] : m_mapListItem)
    {
        if (strKey != kHostedAllContacts)
            states.insert(pList->nState);
    }
    if (states.contains(FILE_STATUS_DOWNLOADING) || !m_strCustomListFile.empty())
        return FILE_STATUS_DOWNLOADING;
    if (states.empty())
        return FILE_STATUS_NONE;
    return states.contains(FILE_STATUS_LOADED) ? FILE_STATUS_LOADED : FILE_STATUS_FAILED;
}

int CContactBroadSoftModel::GetContactListByClickAction(ContactBroadSoftListData* pPage,
                                                        const std::string& strClickAction,
                                                        ContactBroadSoftItemData& criteria, bool bDropSearchLists,
                                                        bool bSearch)
{
    if (pPage == nullptr || strClickAction.empty())
        return NET_LIST_ERROR;
    if (bDropSearchLists)
        MyClearMap(true);

    const BroadSoftConfigItem* pSource = MyFindSource(strClickAction);
    if (pSource == nullptr)
        return NET_LIST_NO_HOSTED_SOURCE;
    ContactBroadSoftItemData* pCriteria = bSearch ? &criteria : nullptr;
    const bool bMerged = pSource->strUrl == kHostedAllContacts ||
                         (pSource->strUrl.empty() && pSource->strDisplayName == kHostedAllContacts);
    return bMerged ? MyOpenAllContacts(pPage, pCriteria) : MyOpenSource(pPage, pSource->strUrl, pCriteria);
}

int CContactBroadSoftModel::MyOpenSource(ContactBroadSoftListData* pPage, std::string strUrl,
                                         ContactBroadSoftItemData* pCriteria)
{
    if (strUrl.empty())
        return NET_LIST_NO_HOSTED_SOURCE;
    if (pCriteria != nullptr && !PreSearchProcess(strUrl, *pCriteria))
        return NET_LIST_OK;

    m_strCurrentUrl = strUrl;
    switch (MyMakeReadyForDownload(strUrl))
    {
    case FILE_STATUS_DOWNLOADING:
        return NET_LIST_DOWNLOADING;
    case FILE_STATUS_LOADED:
        return MyCopyList(pPage, MyFindItemData(strUrl)) ? NET_LIST_OK : NET_LIST_ERROR;
    default:
        return MyStartDownloads({strUrl});
    }
}

int CContactBroadSoftModel::MyOpenAllContacts(ContactBroadSoftListData* pPage, ContactBroadSoftItemData* pCriteria)
{
    std::list<std::string> urls;
    GetConfigureUrlList(&urls);
    m_strCurrentUrl = kHostedAllContacts;

    // A search is judged by the last of its lists, and with none left it has simply found nothing.
    FileDownloadStatus eState = FILE_STATUS_LOADED;
    if (pCriteria != nullptr)
    {
        for (std::string& strUrl : std::exchange(urls, {}))
        {
            if (!PreSearchProcess(strUrl, *pCriteria) || IsOnlySearchEnterprise(strUrl))
                continue;
            eState = MyMakeReadyForDownload(strUrl);
            urls.push_back(strUrl);
        }
    }

    if (eState == FILE_STATUS_DOWNLOADING)
        return NET_LIST_DOWNLOADING;
    if (eState == FILE_STATUS_LOADED)
        return MyCopyList(pPage, urls) ? NET_LIST_OK : NET_LIST_ERROR;
    return MyStartDownloads(urls);
}

int CContactBroadSoftModel::MyStartDownloads(const std::list<std::string>& urls)
{
    if (!IsNetworkConnected())
        return NET_LIST_NO_NETWORK;
    FileDownloadStatus eLast = FILE_STATUS_FAILED;
    for (const std::string& strUrl : urls)
        eLast = MyExecDownload(strUrl);
    return eLast == FILE_STATUS_DOWNLOADING ? NET_LIST_DOWNLOADING : NET_LIST_FAILED;
}

bool CContactBroadSoftModel::PreSearchProcess(std::string& strUrl, ContactBroadSoftItemData& criteria) const
{
    const ListItemData* pSourceList = MyFindItemData(strUrl);
    if (pSourceList == nullptr || pSourceList->nState == FILE_STATUS_FAILED)
        return false;
    if (criteria.strName == ",")
        criteria.strName.clear();

    // Each kind of directory can be searched only by what it holds.
    bool bApplies = !criteria.strName.empty() || !criteria.strNumber.empty();
    if (!IsPersonal(strUrl) && !IsCommonDir(strUrl))
    {
        bApplies |= !criteria.strExtension.empty() || !criteria.strMobile.empty();
        if (!IsCustomUrl(strUrl))
            bApplies |= !criteria.strEmailAddress.empty() || !criteria.strDepartment.empty();
    }
    if (bApplies)
        AddParameters(strUrl, criteria);
    return bApplies;
}

bool CContactBroadSoftModel::MyCopyList(ContactBroadSoftListData* pPage, const ListItemData* pList)
{
    if (pList == nullptr || pList->nState != FILE_STATUS_LOADED)
        return false;
    const auto window = PageWindow::Of(pPage->nIndexFrom, pPage->nCountToGet, pList->listItem.size());
    if (window)
        CopyEntries(pList->listItem, *window, *pPage);
    return window.has_value();
}

/// Unlike a single list, the merged one answers a window past its end: with no rows.
bool CContactBroadSoftModel::MyCopyList(ContactBroadSoftListData* pPage, const std::list<std::string>& urls)
{
    const chAutoLock lock(m_lock);
    ReCreatAllContactList(urls);
    const EntryList& merged = m_pAllContactList->listItem;
    const auto window = PageWindow::Of(std::max(pPage->nIndexFrom, 0), pPage->nCountToGet, merged.size());
    CopyEntries(merged, window.value_or(PageWindow()), *pPage);
    return true;
}

} // namespace NS_DIRECTORY
