// Missed and forwarded calls that the user has not seen yet.
#include <history/CallLogModel.h>

#include "HistoryLog.h"

#include <dimmer/Backlight.h>
#include <sundry/Status.h>

#include <algorithm>

namespace NS_CALLLOG
{
namespace
{

constexpr int MAX_FORWARDED_CALLERS = 21;

struct CallNotice
{
    CALL_TYPE eType;
    const char* pszName;
    PHONE_STATUS_ID eStatus;
    BACK_LIGHT_TYPE eBacklight;
};

constexpr CallNotice CALL_NOTICES[] = {
    {CALL_TYPE_MISSED, "missed", PS_MISSED_CALLS, BACKLIGHT_MISSED_CALL},
    {CALL_TYPE_FORWARDED, "forwarded", PS_FORWARDED_CALLS, BACKLIGHT_FORWARDED_CALL},
};

bool ListShows(int nListType, CALL_TYPE eType)
{
    return nListType == CALL_TYPE_UNKNOWN || nListType == eType;
}

/// Callers are told apart by name, and those without one by number.
template <class Caller>
Caller* FindCaller(std::list<Caller>& listCallers, const CCallLogModel::ItemData& item)
{
    const auto itCaller = std::ranges::find_if(listCallers, [&item](const Caller& caller) {
        return caller.m_strName == item.m_strDisplayName &&
               (!caller.m_strName.empty() || caller.m_strNumber == item.m_strRemoteNumber);
    });
    return itCaller != listCallers.end() ? &*itCaller : nullptr;
}

} // namespace

int CCallLogModel::CountNew(CALL_TYPE eType) const
{
    return static_cast<int>(
        std::ranges::count_if(m_listItemData, [eType](const ItemData& item) { return item.IsNew(eType); }));
}

void CCallLogModel::MyCheckStatus(int nType) const
{
    for (const CallNotice& notice : CALL_NOTICES)
    {
        if (!ListShows(nType, notice.eType))
            continue;

        const int nNew = CountNew(notice.eType);
        HISTORY_INFO("Current %s call count: %d\n", notice.pszName, nNew);
        if (nNew > 0)
            CommonUnits_AddStatus(notice.eStatus, std::to_string(nNew));
        else
            CommonUnits_RemoveStatus(notice.eStatus);
        backlight_RegisterEvent(notice.eBacklight, nNew > 0);
    }
}

// Searches never read the mark, so it changes without the lock.
void CCallLogModel::MarkSeen(CALL_TYPE eType, const std::optional<std::string>& number)
{
    for (ItemData& item : m_listItemData)
    {
        if (item.m_eType == eType && (!number || item.m_strRemoteNumber == *number))
            item.m_bNew = false;
    }
    MyCheckStatus(eType);
}

void CCallLogModel::ClearNotices(int nType)
{
    if (ListShows(nType, CALL_TYPE_MISSED))
        MyClearMissedList();
    if (ListShows(nType, CALL_TYPE_FORWARDED))
        MyClearForwardedList();
}

void CCallLogModel::MyClearMissedList()
{
    HISTORY_INFO("Call log: begin to clear missed notify list.\n");
    MarkSeen(CALL_TYPE_MISSED);
}

void CCallLogModel::MyClearForwardedList()
{
    HISTORY_INFO("Call log: begin to clear forward notify list.\n");
    MarkSeen(CALL_TYPE_FORWARDED);
}

void CCallLogModel::RemoveMissedDirtyByNumber(const std::string& strNumber)
{
    MarkSeen(CALL_TYPE_MISSED, strNumber);
}

void CCallLogModel::RemoveForwardDirtyByNumber(const std::string& strNumber)
{
    MarkSeen(CALL_TYPE_FORWARDED, strNumber);
}

bool CCallLogModel::GetMissedNotifyList(MissedNotifyListData* pList) const
{
    if (pList == nullptr)
        return false;

    HISTORY_INFO("Call log: begin to get missed notify list\n");
    for (const ItemData& item : m_listItemData)
    {
        if (!item.IsNew(CALL_TYPE_MISSED))
            continue;
        if (MissedCallData* pCaller = FindCaller(pList->m_listData, item))
            ++pCaller->m_nCount;
        else
            pList->m_listData.push_back({item.m_strDisplayName, item.m_strRemoteNumber, 1});
    }
    HISTORY_INFO("Call log: get missed count is %d\n", static_cast<int>(pList->m_listData.size()));
    return true;
}

bool CCallLogModel::GetForwardedNotifyList(ForwardedNotifyList* pList) const
{
    if (pList == nullptr)
        return false;

    int nAppended = 0;
    for (const ItemData& item : m_listItemData)
    {
        if (!item.IsNew(CALL_TYPE_FORWARDED))
            continue;

        const std::string& strTarget =
            item.m_strForwardToName.empty() ? item.m_strForwardToNumber : item.m_strForwardToName;
        if (ForwardedCallData* pCaller = FindCaller(pList->m_listData, item))
            ++pCaller->m_nCount;
        else if (nAppended++ < MAX_FORWARDED_CALLERS)
            pList->m_listData.push_back({item.m_strDisplayName, strTarget, item.m_strRemoteNumber, 1});
    }
    return true;
}

} // namespace NS_CALLLOG
