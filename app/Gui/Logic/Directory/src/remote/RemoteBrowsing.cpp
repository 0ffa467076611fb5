// Listing pages, moving between them and taking entries from them.
#include <contacts/ContactRemoteModel.h>

#include "../ContactsLog.h"
#include "RemoteOrder.h"
#include "RemoteUrl.h"

#include <callcore/TalkLogic.h>
#include <contacts/ContactGeneralModel.h>
#include <misc/PagedList.h>

namespace NS_DIRECTORY
{
namespace
{

// Only contacts carry numbers, so for other entries listNumber stays empty.
ContactRemoteItemData ToListedItem(const ContactRemoteItemBase& item)
{
    ContactRemoteItemData data;
    data.nType = item.GetType();
    data.strName = item.m_strName;
    if (const ContactRemoteUnit* pUnit = Base2Unit(&item))
        data.listNumber = pUnit->m_listNumber;
    return data;
}

// A hot key answers to the first character of its name, so "5 Sales" is found by key code 53. The
// cast keeps characters above 127 positive where char is signed: 0xE9 compares as 233, not as -23.
bool IsHotKeyFor(const ContactRemoteItemBase* pItem, int nKeyCode)
{
    return Base2HotKey(pItem) != nullptr && !pItem->m_strName.empty() &&
           static_cast<uint8_t>(pItem->m_strName.front()) == nKeyCode;
}

} // namespace

NetworkListResult CContactRemoteModel::FileDownStatus2GetListStatus(FileDownloadStatus eStatus)
{
    switch (eStatus)
    {
    case FILE_STATUS_DOWNLOADING:
        return NET_LIST_DOWNLOADING;
    case FILE_STATUS_LOADED:
        return NET_LIST_OK;
    case FILE_STATUS_FAILED:
        return NET_LIST_FAILED;
    case FILE_STATUS_CANCELLED:
        return NET_LIST_CANCELLED;
    case FILE_STATUS_TOO_DEEP:
        return NET_LIST_TOO_DEEP;
    case FILE_STATUS_NO_FILE:
        return NET_LIST_NO_FILE;
    // A page that hasn't been asked for yet has no list result of its own, so these share the
    // logged error below.
    case FILE_STATUS_NONE:
    case FILE_STATUS_READY:
        break;
    }
    CONTACTS_INFO("CContactRemoteModel::FileDownStatus2GetListStatus Other status[%d]\n", eStatus);
    return NET_LIST_ERROR;
}

// An empty URL stands for the current page throughout the browsing methods.
std::string CContactRemoteModel::MyGetUrl(const std::string& strUrl) const
{
    return strUrl.empty() ? m_strCurUrl : strUrl;
}

// Entries are copied only from a loaded page. For other states the result tells the screen why
// there is nothing to show, and pList is left as it was.
int CContactRemoteModel::GetContactList(ContactRemoteListData* pList, const std::string& strUrl) const
{
    if (pList == nullptr)
        return NET_LIST_ERROR;
    const std::string strKey = MyGetUrl(strUrl);
    if (strKey.empty())
        return NET_LIST_NO_URL;

    CONTACTS_INFO("GetContactList[%s]\n", LOGGED_URL(strKey));
    // Held until the entries are copied, because pPage points into a tree that downloads change
    // from elsewhere.
    const chAutoLock lock(m_treeLock);
    const Node* pPage = m_tree.Find(strKey);
    if (pPage == nullptr)
        return NET_LIST_ERROR;
    if (pPage->GetData().eStatus != FILE_STATUS_LOADED)
        return FileDownStatus2GetListStatus(pPage->GetData().eStatus);
    return MyCopyItemList(pList, *pPage) ? NET_LIST_OK : NET_LIST_ERROR;
}

// Appends the entries inside the requested window and counts them all. The caller holds the tree's
// lock, and a refused window leaves the list untouched.
bool CContactRemoteModel::MyCopyItemList(ContactRemoteListData* pList, const Node& page)
{
    const auto window = PageWindow::Of(pList->nIndexFrom, pList->nCountToGet, page.GetChildren().size());
    if (!window)
        return false;

    CONTACTS_INFO("CopyListCount[%d]\n", page.GetChildCount());
    int nListed = 0;
    for (const auto& pChild : page.GetChildren())
    {
        const ContactRemoteItemBase* pItem = pChild->GetData().pItem.get();
        // nListed rises only for listed entries, as the right side isn't reached for keys. With
        // contact A, a hot key and contact B, A has index 0 and B index 1, and the total is 2. The
        // loop runs on past the window to complete that total.
        if (RankOf(pItem) == ItemRank::Listed && window->Contains(nListed++))
            pList->listItem.push_back(ToListedItem(*pItem));
    }
    pList->nSelectedIndex = 0;
    pList->nTotalCount = nListed;
    return true;
}

// The last two parameters aren't used. The source becomes the current page even if its list turns
// out not to be loaded, so later calls without a URL refer to it.
int CContactRemoteModel::GetContactListByClickAction(ContactRemoteListData* pList, const std::string& strClickAction,
                                                     const std::string&, bool)
{
    if (pList == nullptr || strClickAction.empty())
        return NET_LIST_ERROR;
    const RemoteConfigItem* pSlot = MyFindSource(strClickAction);
    if (pSlot == nullptr)
        return NET_LIST_NO_REMOTE_SOURCE;
    if (pSlot->strUrl.empty())
        return NET_LIST_NO_URL;

    m_strCurUrl = pSlot->strUrl;
    return GetContactList(pList);
}

// With bReload the source is asked again with strKey, and the answer comes later. Without it, a
// source that isn't waiting to be fetched shows the answer it already has, and strKey plays no
// part.
int CContactRemoteModel::GetSearchListByClickAction(ContactRemoteListData* pList, const std::string& strClickAction,
                                                    const std::string& strKey, bool bReload)
{
    CONTACTS_INFO("GetSearchList[%s]-Key[%s]-Download[%d]\n", strClickAction.c_str(), strKey.c_str(), bReload);
    if (pList == nullptr || strClickAction.empty())
        return NET_LIST_ERROR;
    const RemoteConfigItem* pSlot = MyFindSource(strClickAction);
    if (pSlot == nullptr)
        return NET_LIST_NO_REMOTE_SOURCE;
    if (pSlot->strUrl.empty())
        return NET_LIST_NO_URL;
    // A source that doesn't offer searching is refused before the current page changes.
    if (!pSlot->bSearch)
        return NET_LIST_ERROR;

    m_strCurUrl = pSlot->strUrl;
    // MyExecDownload() starts only pages that are ready, so an answer loaded earlier has to be put
    // back to that state.
    if (bReload)
        MySetStatusByUrl(m_strCurUrl, FILE_STATUS_READY);

    int nResult = NET_LIST_ERROR;
    if (MyFindStatusByUrl(m_strCurUrl) == FILE_STATUS_READY)
    {
        // Must be set before the download starts, since RepalceUrl() puts the key into the
        // request. A download that has to wait for a place takes the key that is current when it
        // starts.
        m_strSearchKey = strKey;
        if (MyExecDownload(m_strCurUrl) == FILE_STATUS_DOWNLOADING)
            nResult = NET_LIST_DOWNLOADING;
    }
    else
    {
        nResult = GetContactList(pList);
    }
    CONTACTS_INFO("--Remote model: GetContactList end\n");
    return nResult;
}

int CContactRemoteModel::GetContactListBySoftkey(ContactRemoteListData* pList, int nKeyCode)
{
    if (pList == nullptr || m_strCurUrl.empty())
        return NET_LIST_NO_URL;

    // GetContactList() takes this lock again further down, so it has to allow nesting within one
    // thread.
    const chAutoLock lock(m_treeLock);
    const Node* pPage = m_tree.Find(m_strCurUrl);
    if (pPage == nullptr)
        return NET_LIST_NO_URL;
    for (const auto& pChild : pPage->GetChildren())
    {
        if (IsHotKeyFor(pChild->GetData().pItem.get(), nKeyCode))
        {
            // The first matching key wins. The move happens before its page is looked at, so a
            // page that isn't loaded becomes current too and the result gives its state.
            m_strCurUrl = pChild->GetData().strUrl;
            return GetContactList(pList);
        }
    }
    return NET_LIST_NO_URL;
}

/// Goes by rank rather than by child, since the answer of a search source is not sorted.
const CContactRemoteModel::Node* CContactRemoteModel::MyGetChildByPosition(const std::string& strUrl, int nIndex) const
{
    // The caller holds the tree's lock and keeps it for as long as it uses the returned node.
    const Node* pPage = m_tree.Find(strUrl);
    if (pPage == nullptr)
        return nullptr;
    // Children hot key H, contact A, page key P, contact B get the positions A 0, B 1, P 2 and H
    // 3. Listed entries come first, so an index from MyCopyItemList() names the same entry here.
    for (const ItemRank eRank : {ItemRank::Listed, ItemRank::PageKey, ItemRank::HotKey, ItemRank::NoItem})
    {
        for (const auto& pChild : pPage->GetChildren())
        {
            // The index counts down only on children of the wanted rank, and carries over into the
            // next rank. Index 2 above is used up by A and B and reaches zero at P.
            if (RankOf(pChild->GetData().pItem.get()) == eRank && nIndex-- == 0)
                return pChild.get();
        }
    }
    return nullptr;
}

// Returns the kind of entry at that position, and moves the current page only for a menu that is
// loaded. A menu in another state gives REMOTE_ITEM_NONE with the reason in pListResult, which is
// otherwise left untouched.
int CContactRemoteModel::EnterContactByIndex(int nIndex, int* pListResult, const std::string& strUrl)
{
    const std::string strKey = MyGetUrl(strUrl);
    if (nIndex < 0 || strKey.empty())
        return REMOTE_ITEM_NONE;

    CONTACTS_INFO("EnterContactByIndex[%d],  Url[%s]\n", nIndex, LOGGED_URL(strKey));
    const chAutoLock lock(m_treeLock);
    const Node* pChild = MyGetChildByPosition(strKey, nIndex);
    // A position with no entry is answered as a contact would be, and the current page stays.
    if (pChild == nullptr)
        return REMOTE_ITEM_UNIT;

    CONTACTS_INFO("..node found..\n");
    const ItemData& child = pChild->GetData();
    int nType = child.pItem != nullptr ? child.pItem->GetType() : REMOTE_ITEM_NONE;
    if (nType == REMOTE_ITEM_NONE)
    {
        CONTACTS_INFO("EnterContactByIndex Invalid type\n");
    }
    else if (nType == REMOTE_ITEM_MENU && child.eStatus == FILE_STATUS_LOADED)
    {
        m_strCurUrl = child.strUrl;
    }
    else if (nType == REMOTE_ITEM_MENU)
    {
        nType = REMOTE_ITEM_NONE;
        if (pListResult != nullptr)
            *pListResult = FileDownStatus2GetListStatus(child.eStatus);
    }
    CONTACTS_INFO("CurUrl IS %s\n", LOGGED_URL(m_strCurUrl));
    return nType;
}

// False means that there is no page to go back to, and the current one stays.
bool CContactRemoteModel::LeaveBack(bool bToRoot)
{
    CONTACTS_INFO("LeaveBack[%s]\n", LOGGED_URL(m_strCurUrl));
    if (bToRoot)
    {
        m_strCurUrl = kRemoteRootUrl;
        return true;
    }

    const chAutoLock lock(m_treeLock);
    const Node* pPage = m_tree.Find(m_strCurUrl);
    const Node* pParent = pPage != nullptr ? pPage->GetParent() : nullptr;
    // The sources hang directly under the tree's root, which is not a page to show, so going back
    // from a source is refused.
    if (pParent == nullptr || pParent == m_tree.GetRoot())
        return false;
    m_strCurUrl = pParent->GetData().strUrl;
    CONTACTS_INFO("goto[%s]\n", LOGGED_URL(m_strCurUrl));
    return true;
}

int CContactRemoteModel::LeaveOut()
{
    // From here on, calls that fall back on the current page find no URL, until a source is chosen
    // or LeaveBack() goes to the root.
    m_strCurUrl.clear();
    return 1;
}

std::string CContactRemoteModel::GetTitle() const
{
    // The title is copied while the lock is held, so the caller keeps no link into the tree.
    const chAutoLock lock(m_treeLock);
    const Node* pPage = m_tree.Find(m_strCurUrl);
    return pPage != nullptr ? pPage->GetData().strTitle : "";
}

std::vector<std::string> CContactRemoteModel::GetHotKeyNames() const
{
    std::vector<std::string> names;
    const chAutoLock lock(m_treeLock);
    const Node* pPage = m_tree.Find(m_strCurUrl);
    // An unknown page ends the loop before its first turn and gives an empty list. Names come in
    // the order of the children, not in that of MyGetChildByPosition().
    for (int i = 0; pPage != nullptr && i < pPage->GetChildCount(); ++i)
    {
        if (const ContactRemoteHotKey* pKey = Base2HotKey(pPage->GetChild(i)->GetData().pItem.get()))
            names.push_back(pKey->m_strName);
    }
    return names;
}

bool CContactRemoteModel::GetPageListData(ContactRemoteListData* pList) const
{
    CONTACTS_INFO("CContactRemoteModel::GetPageListData,m_ePageStatus[%d]\n", m_ePageStatus);
    if (pList == nullptr || m_ePageStatus != FILE_STATUS_LOADED)
        return false;
    pList->nTotalCount = 0;
    CONTACTS_INFO("Total:%d\n", pList->nTotalCount);
    return true;
}

// Copies the contact out under the lock. False for a menu, a key or a position without an entry,
// and *pUnit is then unchanged.
bool CContactRemoteModel::GetUnitContactByIndex(ContactRemoteUnit* pUnit, int nIndex, const std::string& strUrl) const
{
    if (pUnit == nullptr || nIndex < 0)
        return false;

    const chAutoLock lock(m_treeLock);
    const Node* pChild = MyGetChildByPosition(MyGetUrl(strUrl), nIndex);
    const ContactRemoteUnit* pFound = pChild != nullptr ? Base2Unit(pChild->GetData().pItem.get()) : nullptr;
    if (pFound != nullptr)
        *pUnit = *pFound;
    return pFound != nullptr;
}

bool CContactRemoteModel::GetUnitContactByIndex(ContactRemoteItemData* pItem, int nIndex) const
{
    ContactRemoteUnit unit;
    if (pItem == nullptr || !GetUnitContactByIndex(&unit, nIndex, m_strCurUrl))
        return false;
    *pItem = ToListedItem(unit);
    return true;
}

// The numbers fill mobile, office and other in the order the page gives them. Two numbers leave
// the third field empty, and a fourth is dropped.
bool CContactRemoteModel::MyMakeLocalContact(int nIndex, ContactGeneralItemData& contact) const
{
    ContactRemoteUnit unit;
    if (!GetUnitContactByIndex(&unit, nIndex, m_strCurUrl))
        return false;

    contact.m_strDisplayName = unit.m_strName;
    auto itNumber = unit.m_listNumber.begin();
    for (std::string* pField : {&contact.m_strMobileNumber, &contact.m_strOfficeNumber, &contact.m_strOtherNumber})
    {
        if (itNumber != unit.m_listNumber.end())
            *pField = *itNumber++;
    }
    return true;
}

// Gives -1 if the entry isn't a contact, and otherwise whatever the local model answers, which may
// refuse it as well.
int CContactRemoteModel::Remote2Local(int nIndex)
{
    ContactGeneralItemData contact;
    if (!MyMakeLocalContact(nIndex, contact))
        return -1;
    return CContactGeneralModel::GetInstance()->AddContactById(GROUP_ID_ALL_CONTACTS, contact);
}

int CContactRemoteModel::Remote2Black(int nIndex)
{
    ContactGeneralItemData contact;
    return MyMakeLocalContact(nIndex, contact) ? CContactGeneralModel::GetInstance()->AddBlackContact(contact) : -1;
}

bool CContactRemoteModel::CallOut(const std::string& strNumber, const std::string& strName, int nAccountId)
{
    return talkLogic_CallOut(strNumber, strName, nAccountId);
}

} // namespace NS_DIRECTORY
