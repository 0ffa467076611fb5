// Filling and emptying the tree of pages.
#include <contacts/ContactRemoteModel.h>

#include "../ContactsLog.h"
#include "RemoteOrder.h"
#include "RemoteUrl.h"

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

// Zero is success here, so a caller has to compare with this name; testing the result as a truth
// value would read a refusal (-1) as yes.
constexpr int kAdded = 0;
constexpr int kRefused = -1;

/// Makes the keys of entries unique. Guarded by the tree's lock.
uint64_t g_uEntryCounter = 0;

/// Listed items go by the bytes of their names; all others keep their order within their rank.
bool children_by_url_callback(const ContactRemoteItemBase* pFirst, const ContactRemoteItemBase* pSecond)
{
    const ItemRank eFirst = RankOf(pFirst);
    const ItemRank eSecond = RankOf(pSecond);
    // The comparison is bytewise, so case counts: "Zoe" comes before "adam".
    if (eFirst == ItemRank::Listed && eSecond == ItemRank::Listed)
        return pFirst->m_strName < pSecond->m_strName;
    // Equal ranks give false both ways round, which leaves their order to the stable sort in
    // MySortChildrenByUrl.
    return eFirst < eSecond;
}

} // namespace

void CContactRemoteModel::MyInitTopChildren()
{
    for (const RemoteConfigItem& slot : m_vecConfig)
    {
        ItemData source;
        source.strTitle = slot.strName;
        source.strUrl = slot.strUrl;
        // The condition is the whole "empty or search" test. A slot with no URL, or one that needs
        // a query first, has no file of its own to load.
        source.eStatus = slot.strUrl.empty() || slot.bSearch ? FILE_STATUS_NO_FILE : FILE_STATUS_READY;
        MyAddNodeByUrl(kRemoteRootUrl, std::move(source));
    }
}

bool CContactRemoteModel::MyAddNodeByUrl(const std::string& strParentUrl, ItemData data)
{
    if (strParentUrl.empty())
        return false;
    // Copied first because data is moved into the child below, while the key is still needed for
    // the look-ups, the log and AddChild.
    const std::string strKey = data.strUrl;
    if (strKey.empty())
        CONTACTS_INFO("CContactRemoteModel::MyAddNodeByUrl Node[%s] add empty child[]!\n", LOGGED_URL(strParentUrl));

    // MyAddLink, MyAddPageKeyContact and MyAddUnitContact already hold this lock when they get
    // here, so it must stay one that the same thread can take again.
    const chAutoLock lock(m_treeLock);
    // The answers of a search source go under the source. A linked page that only looks like one holds its own.
    Node* pParent = m_tree.Find(CutAfterSearchScript(strParentUrl));
    if (pParent == nullptr)
        pParent = m_tree.Find(strParentUrl);
    if (pParent == nullptr)
    {
        CONTACTS_INFO("CContactRemoteModel::MyAddNodeByUrl Node [%s] Add [%s] failed.\n", LOGGED_URL(strParentUrl),
                      LOGGED_URL(strKey));
        return false;
    }
    // A key is unique in the whole tree, not just under one parent. A page linked from two places
    // hangs under the first, and a link back to a page already held adds nothing, so pages that
    // link in a circle end here.
    if (m_tree.Find(strKey) != nullptr)
    {
        CONTACTS_INFO("CContactRemoteModel::MyAddNodeByUrl Node[%s] add duplicate child[%s]!\n",
                      LOGGED_URL(strParentUrl), LOGGED_URL(strKey));
        return false;
    }

    // Without a URL there is nothing to fetch, so the caller's status gives way unless the content
    // is already there.
    if (strKey.empty() && data.eStatus != FILE_STATUS_LOADED)
        data.eStatus = FILE_STATUS_NO_FILE;
    data.nLevel = pParent->GetData().nLevel + 1;
    pParent->AddChild(std::move(data), strKey);
    return true;
}

// Does no counting: callers raise their own counter, and only on kAdded.
int CContactRemoteModel::MyAddItem(std::shared_ptr<const ContactRemoteItemBase> pItem, const std::string& strUrl,
                                   FileDownloadStatus eStatus, const std::string& strParentUrl)
{
    ItemData data;
    data.strUrl = strUrl;
    data.eStatus = eStatus;
    data.pItem = std::move(pItem);
    return MyAddNodeByUrl(strParentUrl, std::move(data)) ? kAdded : kRefused;
}

/// A server may link page to page without end; what lies past the limit is neither kept nor fetched.
int CContactRemoteModel::MyAddLink(std::shared_ptr<const ContactRemoteItemBase> pItem, const std::string& strUrl,
                                   FileDownloadStatus eStatus, const std::string& strParentUrl)
{
    // Held from the check to the increment, so that two threads cannot both take the last free
    // place.
    const chAutoLock lock(m_treeLock);
    if (m_nLinkCount >= m_nMaxLinkCount)
    {
        // The exchange yields the old flag, so only the first refusal is logged until MyEmptyPage
        // clears the flag.
        if (!std::exchange(m_bLinkLimitLogged, true))
            CONTACTS_WARN("CContactRemoteModel::MyAddLink the book holds %d links; [%s] and later ones are left out\n",
                          m_nMaxLinkCount, LOGGED_URL(strUrl));
        return kRefused;
    }

    const int nResult = MyAddItem(std::move(pItem), strUrl, eStatus, strParentUrl);
    // A refused duplicate must not count, because MyEmptyPage takes off one for each node it
    // removes.
    if (nResult == kAdded)
        ++m_nLinkCount;
    return nResult;
}

int CContactRemoteModel::MyAddMenuContact(const ContactRemoteMenu& menu, FileDownloadStatus eStatus,
                                          const std::string& strParentUrl)
{
    return MyAddLink(std::make_shared<ContactRemoteMenu>(menu), menu.m_strUrl, eStatus, strParentUrl);
}

// Shares its counter and limit with the menu links.
int CContactRemoteModel::MyAddHotKeyContact(const ContactRemoteHotKey& key, FileDownloadStatus eStatus,
                                            const std::string& strParentUrl)
{
    return MyAddLink(std::make_shared<ContactRemoteHotKey>(key), key.m_strUrl, eStatus, strParentUrl);
}

/// Past the limit a page key is dropped without a word, as an entry is: nothing is fetched for it anyway.
int CContactRemoteModel::MyAddPageKeyContact(const ContactRemotePageKey& key, FileDownloadStatus eStatus,
                                             const std::string& strParentUrl)
{
    // Page keys have a counter of their own, so they use up no places of the links.
    const chAutoLock lock(m_treeLock);
    if (m_nPageKeyCount >= m_nMaxPageKeyCount)
        return kRefused;

    const int nResult = MyAddItem(std::make_shared<ContactRemotePageKey>(key), key.m_strUrl, eStatus, strParentUrl);
    if (nResult == kAdded)
        ++m_nPageKeyCount;
    return nResult;
}

int CContactRemoteModel::MyAddUnitContact(const ContactRemoteUnit& unit, const std::string& strParentUrl)
{
    const chAutoLock lock(m_treeLock);
    if (m_nUnitCount >= m_nMaxUnitCount)
        return kRefused;

    const std::string strKey = strParentUrl + "<Index>" + std::to_string(g_uEntryCounter++);
    const int nResult = MyAddItem(std::make_shared<ContactRemoteUnit>(unit), strKey, FILE_STATUS_LOADED, strParentUrl);
    if (nResult == kAdded)
        ++m_nUnitCount;
    return nResult;
}

int CContactRemoteModel::MySetTitle(const std::string& strTitle, const std::string& strUrl)
{
    const chAutoLock lock(m_treeLock);
    Node* pPage = strUrl.empty() ? nullptr : m_tree.Find(strUrl);
    if (pPage == nullptr)
        return kRefused;
    pPage->GetData().strTitle = strTitle;
    return kAdded;
}

void CContactRemoteModel::MySortChildrenByUrl(const std::string& strUrl)
{
    const chAutoLock lock(m_treeLock);
    Node* pPage = strUrl.empty() ? nullptr : m_tree.Find(strUrl);
    if (pPage == nullptr)
        return;
    Node::Children& children = pPage->GetChildren();
    // Only the direct children move. The sort has to be stable, since the callback treats items of
    // the same unlisted rank as equal.
    std::stable_sort(children.begin(), children.end(), [](const auto& pFirst, const auto& pSecond) {
        return children_by_url_callback(pFirst->GetData().pItem.get(), pSecond->GetData().pItem.get());
    });
}

int CContactRemoteModel::MyFindMixedUrlTimes(const std::string& strUrl) const
{
    const chAutoLock lock(m_treeLock);
    int nTimes = 0;
    // If "u" and "u(1)" are both in the tree, "u(2)" is the first free key and the result is 2. A
    // URL not yet in the tree gives 0.
    for (std::string strKey = strUrl; m_tree.Find(strKey) != nullptr;)
        strKey = strUrl + '(' + std::to_string(++nTimes) + ')';
    return nTimes;
}

bool CContactRemoteModel::MySetStatusByUrl(const std::string& strUrl, FileDownloadStatus eStatus)
{
    const chAutoLock lock(m_treeLock);
    Node* pPage = m_tree.Find(strUrl);
    // True only if the page exists and its status really changed; setting the same status again
    // gives false.
    return pPage != nullptr && std::exchange(pPage->GetData().eStatus, eStatus) != eStatus;
}

FileDownloadStatus CContactRemoteModel::MyFindStatusByUrl(const std::string& strUrl) const
{
    const chAutoLock lock(m_treeLock);
    const Node* pPage = strUrl.empty() ? nullptr : m_tree.Find(strUrl);
    return pPage != nullptr ? pPage->GetData().eStatus : FILE_STATUS_NONE;
}

/// A download that is still under way for the page, or for one below it, has nowhere to go afterwards.
void CContactRemoteModel::MyEmptyPage(Node& page)
{
    for (const auto& pChild : page.GetChildren())
    {
        const ContactRemoteItemBase* pItem = pChild->GetData().pItem.get();
        // Nodes without an item, such as the configured sources, were never counted and are passed
        // over. The link test compares the count before lowering it: with a limit of 3, going from
        // 3 to 2 lets the warning appear again.
        if (Base2Unit(pItem) != nullptr)
            --m_nUnitCount;
        else if (RankOf(pItem) == ItemRank::PageKey)
            --m_nPageKeyCount;
        else if (pItem != nullptr && m_nLinkCount-- == m_nMaxLinkCount)
            m_bLinkLimitLogged = false;
        // Must run before RemoveChildren, as the counts are corrected by walking nodes that are
        // about to go.
        MyEmptyPage(*pChild);
    }
    page.RemoveChildren();
    page.GetData().strAwaitedFile.clear();
}

bool CContactRemoteModel::MyReleaseTree(const std::string& strUrl)
{
    const chAutoLock lock(m_treeLock);
    Node* pPage = strUrl.empty() ? nullptr : m_tree.Find(strUrl);
    if (pPage == nullptr)
        return false;
    // A page in any other status is left as it is, and the result is still true.
    if (pPage->GetData().eStatus == FILE_STATUS_LOADED)
    {
        // The page's own node stays, ready to be loaded again.
        pPage->GetData().eStatus = FILE_STATUS_READY;
        MyEmptyPage(*pPage);
    }
    return true;
}

int CContactRemoteModel::MyClear1stLevelChildren()
{
    // The lock is taken anew for each source, so other threads may use the tree in between.
    for (const RemoteConfigItem& slot : m_vecConfig)
        MyReleaseTree(slot.strUrl);
    return 1;
}

std::string CContactRemoteModel::MyGetTopChildUrl(const std::string& strUrl) const
{
    const chAutoLock lock(m_treeLock);
    const Node* pNode = m_tree.Find(strUrl);
    if (pNode == nullptr)
        return strUrl;
    // For root > A > B > C, asking for C climbs to A. The null test covers the root itself, which
    // has no parent.
    while (pNode->GetParent() != nullptr && pNode->GetParent() != m_tree.GetRoot())
        pNode = pNode->GetParent();
    return pNode->GetData().strUrl;
}

} // namespace NS_DIRECTORY
