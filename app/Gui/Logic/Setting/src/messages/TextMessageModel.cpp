#include "TextMessageModel.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/AccountManager.h>
#include <misc/Paging.h>
#include <sundry/Status.h>

#include <algorithm>
#include <set>

namespace NS_SETTING
{
namespace
{

constexpr int BOX_CAPACITY = 50;
constexpr int LISTED_ACCOUNT_COUNT = 4;
constexpr int ALERT_TONE_MS = 500;

} // namespace

CTextMessageModel::CTextMessageModel()
{
    MyLoadConfigFile();
    MyCheckUnRead();
}

CTextMessageModel::~CTextMessageModel()
{
    MySaveConfigFile();
}

int CTextMessageModel::AddMessage(const TextMsgSendItemData& data, int nBox, StatusType eStatus)
{
    ItemData item = MyTMDID2ID(data);
    item.m_nGroupType = nBox;
    item.m_eStatus = eStatus;
    return AddDetailMessage(item);
}

int CTextMessageModel::AddDetailMessage(const ItemData& item)
{
    const int nIndex = MyInsertItem(item);
    if (nIndex < 0)
        return nIndex;

    if (item.IsUnRead())
    {
        if (!talkLogic_SessionExist(true))
            voice_PlayTone(TONE_TEXT_MESSAGE, ALERT_TONE_MS);
        MyCheckUnRead();
    }
    MySetDirty();
    return nIndex;
}

bool CTextMessageModel::UpdateMessageGType(int nBox, int nIndex, int nNewBox)
{
    const auto itItem = MyFindItem(nBox, nIndex);
    if (itItem == m_listItems.end() || !IsBox(nNewBox))
        return false;

    ItemData item = *itItem;
    item.m_nGroupType = nNewBox;
    MyEraseItem(itItem);
    MyInsertItem(item);
    MyCheckUnRead();
    MySetDirty();
    return true;
}

bool CTextMessageModel::GetMessageList(TextMsgSimpListData* pList, int nBox) const
{
    int nFrom = 0;
    int nTo = 0;
    if (pList == nullptr || !IsBox(nBox) ||
        !CommonAPI_GetFromAndToIndex(&nFrom, &nTo, pList->m_nIndexFrom, pList->m_nCountToGet,
                                     static_cast<int>(m_listItems.size())))
        return false;

    int nIndex = 0;
    for (const ItemData& item : m_listItems)
    {
        if (item.m_nGroupType != nBox)
            continue;
        if (nIndex >= nFrom && nIndex < nTo)
            pList->m_listData.push_back(MyID2TMSD(item));
        ++nIndex;
    }
    pList->m_nTotalCount = nIndex;
    return true;
}

bool CTextMessageModel::GetMessageDetail(TextMsgItemDetailData* pDetail, int nBox, int nIndex)
{
    const auto itItem = MyFindItem(nBox, nIndex);
    if (pDetail == nullptr || itItem == m_listItems.end())
        return false;

    *pDetail = MyID2TMIDD(*itItem);
    if (itItem->IsUnRead())
    {
        itItem->m_eStatus = STATUS_READ;
        MyAddUnReadToAccount(itItem->m_strToUserName, -1);
        // Publishing a lower count would raise the "new message" pop-up again.
        if (GetTotalUnRead() == 0)
            MyCheckUnRead();
        MySetDirty();
    }
    return true;
}

bool CTextMessageModel::RemoveMessage(int nBox, int nIndex)
{
    return MyFindItem(nBox, nIndex) != m_listItems.end() && RemoveMessageList(nBox, {nIndex});
}

bool CTextMessageModel::RemoveMessageList(int nBox, const std::list<int>& listIndexes)
{
    if (MyEraseItems(nBox, [&](int nIndex) { return std::ranges::find(listIndexes, nIndex) != listIndexes.end(); }))
    {
        MyCheckUnRead();
        MySetDirty();
    }
    return IsBox(nBox);
}

bool CTextMessageModel::RemoveAllMessage(int nBox)
{
    if (!IsBox(nBox))
        return false;

    MyEraseItems(nBox, [](int) { return true; });
    MyCheckUnRead();
    MySetDirty();
    return true;
}

bool CTextMessageModel::RemoveAllMessage()
{
    while (!m_listItems.empty())
        MyEraseItem(m_listItems.begin());
    return true;
}

bool CTextMessageModel::GetAccountMsgList(AccountTextMsgListData* pList) const
{
    if (pList == nullptr)
        return false;

    std::set<std::string> setListed;
    for (int nId = 0; nId < LISTED_ACCOUNT_COUNT; ++nId)
    {
        AccountTextMsgData& entry = pList->m_listData.emplace_back();
        if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nId))
        {
            entry = {pAccount->GetDisplayName(), MyGetAccountUnRead(pAccount->GetUserName())};
            setListed.insert(pAccount->GetUserName());
        }
    }

    for (const auto& [strUserName, nUnRead] : m_mapUnRead)
    {
        if (!setListed.contains(strUserName))
            pList->m_listData.push_back({strUserName, nUnRead});
    }
    return true;
}

int CTextMessageModel::GetFirstUnReadInMessageIndex() const
{
    int nIndex = 0;
    for (const ItemData& item : m_listItems)
    {
        if (item.IsUnRead())
            return nIndex;
        if (item.m_nGroupType == MESSAGE_BOX_INBOX)
            ++nIndex;
    }
    return -1;
}

int CTextMessageModel::GetTotalUnRead() const
{
    return static_cast<int>(std::ranges::count_if(m_listItems, &ItemData::IsUnRead));
}

int CTextMessageModel::GetAccountUnRead(int nAccountId) const
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    return pAccount != nullptr ? MyGetAccountUnRead(pAccount->GetUserName()) : 0;
}

int CTextMessageModel::MyInsertItem(const ItemData& item)
{
    if (!IsBox(item.m_nGroupType) || (item.m_eStatus != STATUS_UNREAD && item.m_eStatus != STATUS_READ))
        return -1;

    // Room is made first, so that a message is never lost on arrival because the clock was set back.
    MyEraseItems(item.m_nGroupType, [](int nIndex) { return nIndex >= BOX_CAPACITY - 1; });

    const auto itOlder = std::ranges::find_if(m_listItems, [&](const ItemData& other) {
        return other.m_nGroupType == item.m_nGroupType && other.m_nTime < item.m_nTime;
    });
    const auto itNew = m_listItems.insert(itOlder, item);
    if (item.IsUnRead())
        MyAddUnReadToAccount(item.m_strToUserName, 1);
    return static_cast<int>(std::ranges::count(m_listItems.begin(), itNew, item.m_nGroupType, &ItemData::m_nGroupType));
}

CTextMessageModel::ItemList::iterator CTextMessageModel::MyFindItem(int nBox, int nIndex)
{
    int nPosition = 0;
    return std::ranges::find_if(
        m_listItems, [&](const ItemData& item) { return item.m_nGroupType == nBox && nPosition++ == nIndex; });
}

CTextMessageModel::ItemList::iterator CTextMessageModel::MyEraseItem(ItemList::iterator itItem)
{
    if (itItem->IsUnRead())
        MyAddUnReadToAccount(itItem->m_strToUserName, -1);
    return m_listItems.erase(itItem);
}

bool CTextMessageModel::MyEraseItems(int nBox, const std::function<bool(int nIndex)>& fnChosen)
{
    const size_t uCountBefore = m_listItems.size();
    int nIndex = 0;
    for (auto itItem = m_listItems.begin(); itItem != m_listItems.end();)
        itItem = itItem->m_nGroupType == nBox && fnChosen(nIndex++) ? MyEraseItem(itItem) : std::next(itItem);
    return m_listItems.size() != uCountBefore;
}

void CTextMessageModel::MyAddUnReadToAccount(const std::string& strUserName, int nChange)
{
    m_mapUnRead[strUserName] += nChange;
}

int CTextMessageModel::MyGetAccountUnRead(const std::string& strUserName) const
{
    const auto itCount = m_mapUnRead.find(strUserName);
    return itCount != m_mapUnRead.end() ? itCount->second : 0;
}

void CTextMessageModel::MyCheckUnRead() const
{
    const int nTotal = GetTotalUnRead();
    if (nTotal > 0)
        CommonUnits_AddStatus(PS_TEXT_MESSAGES, std::to_string(nTotal));
    else
        CommonUnits_RemoveStatus(PS_TEXT_MESSAGES);
    KvaMsgHandler_NotifyApp(true, SETTING_NOTIFY_TEXT_MESSAGE, nTotal > 0, 0);
}

} // namespace NS_SETTING
