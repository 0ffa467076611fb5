// The entries of the local call log: adding, listing and deleting them.
#include <history/CallLogModel.h>

#include "HistoryLog.h"
#include "local/CallLogFile.h"
#include "local/CallLogSearchHelper.h"

#include <callcore/CallLogAddItemData.h>
#include <contacts/DirectoryApi.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/Account.h>
#include <lines/AccountManager.h>
#include <misc/ClickAction.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <sundry/CommonUnits.h>

#include <algorithm>

namespace NS_CALLLOG
{
namespace
{

constexpr int MAX_ENTRIES_PER_TYPE = 100;
constexpr int NOT_LOGGED = -1;

/// By CALL_LOG_LIST.
constexpr CALL_TYPE TYPE_OF_LIST[] = {CALL_TYPE_UNKNOWN, CALL_TYPE_MISSED, CALL_TYPE_DIALED, CALL_TYPE_RECEIVED,
                                      CALL_TYPE_FORWARDED};

bool IsListType(int nType)
{
    return nType == CALL_TYPE_UNKNOWN || CCallLogModel::IsLoggedType(nType);
}

bool IsToBeLogged(const CallLogAddItemData& data)
{
    if (configParser_GetConfigInt(cfg::SaveCallLogSwitch) != 1 || !CCallLogModel::IsLoggedType(data.eType))
        return false;
    if (data.eType != CALL_TYPE_MISSED)
        return true;

    const std::string strFullName = data.strLocalUser + "@" + data.strLocalServer;
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByFullName(strFullName.c_str());
    return pAccount == nullptr || pAccount->IsSaveMissCallLog();
}

/// The name of a placed call can be its number, in which a dial plan may have moved a password out of the mask.
const char* NameForLogLine(const CallLogAddItemData& data)
{
    const bool bMayHoldPassword = data.eType == CALL_TYPE_DIALED && configParser_GetConfigInt(cfg::EnablePSWDial) != 0;
    return bMayHoldPassword ? "***" : data.strRemoteName.c_str();
}

std::string ContactNameOr(const std::string& strNumber, const std::string& strFallback)
{
    const std::string strName = Directory_GetContactNameByNumber(strNumber.c_str());
    return strName.empty() ? strFallback : strName;
}

std::string MyGenDurationString(int nSeconds)
{
    if (nSeconds < 0)
        return {};
    return CommonAPI_FormatString("%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
}

CallLogSimpleData MyID2CLSD(const CCallLogModel::ItemData& item)
{
    return {item.NameOrNumber(), item.m_nStartTime, item.m_strRemoteNumber, item.m_eType};
}

void MyID2CLDD(CallLogDetailData& detail, const CCallLogModel::ItemData& item)
{
    detail.m_strDisplayName = item.m_strDisplayName;
    detail.m_strNumber = item.m_strRemoteNumber;
    detail.m_strRemoteServer = item.m_strRemoteServer;
    detail.m_strLocalSIPName = item.m_strLocalSIPName;
    detail.m_strLocalServer = item.m_strLocalSIPServer;
    detail.m_nStartTime = item.m_nStartTime;
    detail.m_strDuration = MyGenDurationString(item.m_nDuration);
    detail.m_strPhoto = Directory_GetContactImageByNumber(item.m_strRemoteNumber.c_str(), "");
    detail.m_eType = item.m_eType;
}

} // namespace

void CCallLogModel::ItemData::SetDisplayName(const std::string& strName)
{
    m_strDisplayName = strName;
    m_strNameIndex = CommonUnits_ToKeyString(strName);
}

CCallLogModel* CCallLogModel::GetInstance()
{
    // Never destroyed: a worker may still be searching when the process ends.
    static CCallLogModel* const s_pModel = new CCallLogModel;
    return s_pModel;
}

CCallLogModel::CCallLogModel() : m_pSearchHelper(std::make_unique<CCallLogSearchHelper>(m_listItemData))
{
    LoadCallLogFile(*this);
    KvaMsgHandler_RegisterMsgHandle(TM_TIMER, TM_TIMER, OnMessage);
}

CCallLogModel::~CCallLogModel() = default;

int CCallLogModel::AddLog(const CallLogAddItemData& data)
{
    if (!IsToBeLogged(data))
        return NOT_LOGGED;

    HISTORY_INFO("Call log, to add log remote name(%s) forward to number(%s), forward to name(%s)\n",
                 NameForLogLine(data), data.strForwardNumber.c_str(), data.strForwardName.c_str());
    ItemData item;
    item.m_eType = data.eType;
    item.m_nStartTime = data.iStartTime;
    item.m_nDuration = data.iDuration;
    item.m_strLocalSIPName = data.strLocalUser;
    item.m_strLocalSIPServer = data.strLocalServer;
    item.SetDisplayName(ContactNameOr(data.strRemoteNumber, data.strRemoteName));
    item.m_strRemoteNumber = data.strRemoteNumber;
    item.m_strRemoteServer = data.strRemoteServer;
    item.m_strForwardToName = ContactNameOr(data.strForwardNumber, data.strForwardName);
    item.m_strForwardToNumber = data.strForwardNumber;
    item.m_strForwardToServer = data.strForwardServer;
    item.m_bNew = true;
    HISTORY_INFO("Call log: forwarder name is %s\n", item.m_strForwardToName.c_str());

    MyInsertLog(item, true);
    MyCheckStatus(item.m_eType);
    return 0;
}

void CCallLogModel::MyInsertLog(const ItemData& item, bool bMarkDirty)
{
    const std::lock_guard lock(m_mutex);

    // Room is made first, so a call is logged even when the clock has been set back behind all others.
    int nOfType = 0;
    m_listItemData.remove_if(
        [&](const ItemData& stored) { return stored.m_eType == item.m_eType && ++nOfType >= MAX_ENTRIES_PER_TYPE; });

    const auto itOlder = std::ranges::find_if(
        m_listItemData, [&item](const ItemData& stored) { return stored.m_nStartTime < item.m_nStartTime; });
    m_listItemData.insert(itOlder, item);
    if (bMarkDirty)
        MySetDirty(true);
}

int CCallLogModel::GetCallTypeByClickActon(const std::string& strAction)
{
    const int nList = CommonAPI_ParseIdByClickAction(strAction, CALL_LOG_ACTION_PATTERN);
    return nList >= 0 && nList < std::ssize(TYPE_OF_LIST) ? TYPE_OF_LIST[nList] : nList;
}

int CCallLogModel::CountOf(int nType) const
{
    return static_cast<int>(
        std::ranges::count_if(m_listItemData, [nType](const ItemData& item) { return item.IsListedUnder(nType); }));
}

const CCallLogModel::ItemData* CCallLogModel::FindAt(int nType, int nIndex) const
{
    int nPosition = 0;
    for (const ItemData& item : m_listItemData)
    {
        if (item.IsListedUnder(nType) && nPosition++ == nIndex)
            return &item;
    }
    return nullptr;
}

bool CCallLogModel::GetLogListByClickAction(CallLogSimpleListData* pPage, const std::string& strAction)
{
    const int nType = GetCallTypeByClickActon(strAction);
    HISTORY_INFO("Call log, get %d log list.\n", nType);
    if (pPage == nullptr || !IsListType(nType))
        return false;
    const std::optional<PageWindow> window =
        pPage->WindowIn(static_cast<size_t>(std::max(CountOf(nType), MAX_ENTRIES_PER_TYPE)));
    if (!window)
        return false;

    int nListed = 0;
    for (const ItemData& item : m_listItemData)
    {
        if (item.IsListedUnder(nType) && window->Contains(nListed++))
            pPage->m_listData.push_back(MyID2CLSD(item));
    }
    pPage->m_nTotalCount = nListed;
    ClearNotices(nType);
    return true;
}

bool CCallLogModel::GetLogDetailByClickAction(CallLogDetailData* pDetail, const std::string& strAction,
                                              int nIndex) const
{
    const ItemData* pItem = FindAt(GetCallTypeByClickActon(strAction), nIndex);
    if (pDetail == nullptr || pItem == nullptr)
        return false;

    MyID2CLDD(*pDetail, *pItem);
    return true;
}

int CCallLogModel::GetLogCountByClickAction(const std::string& strAction) const
{
    const int nType = GetCallTypeByClickActon(strAction);
    const bool bHasNotice = nType == CALL_TYPE_MISSED || nType == CALL_TYPE_FORWARDED;
    return bHasNotice ? CountNew(static_cast<CALL_TYPE>(nType)) : CountOf(nType);
}

bool CCallLogModel::RemoveLog(const std::string& strAction, int nIndex)
{
    return FindAt(GetCallTypeByClickActon(strAction), nIndex) != nullptr && RemoveLogList(strAction, {nIndex});
}

bool CCallLogModel::RemoveLogList(const std::string& strAction, const std::list<int>& listIndexes)
{
    const int nType = GetCallTypeByClickActon(strAction);
    if (!IsListType(nType))
        return false;

    {
        const std::lock_guard lock(m_mutex);
        int nPosition = 0;
        const auto fnChosen = [&](const ItemData& item) {
            return item.IsListedUnder(nType) && std::ranges::find(listIndexes, nPosition++) != listIndexes.end();
        };
        if (m_listItemData.remove_if(fnChosen) > 0)
            MySetDirty(true);
    }
    MyCheckStatus(nType);
    return true;
}

bool CCallLogModel::RemoveAllLogsByClickAction(const std::string& strAction)
{
    const int nType = GetCallTypeByClickActon(strAction);
    if (!IsListType(nType))
        return false;

    MyClearLogListByType(nType);
    ClearNotices(nType);
    return true;
}

void CCallLogModel::MyClearLogListByType(int nType)
{
    const std::lock_guard lock(m_mutex);
    m_listItemData.remove_if([nType](const ItemData& item) { return item.IsListedUnder(nType); });
    MySetDirty(true);
}

bool CCallLogModel::Search(CallLogSearchListData* pPage, const std::string& strKey)
{
    const std::lock_guard lock(m_mutex);
    return m_pSearchHelper->Search(pPage, strKey);
}

bool CCallLogModel::SearchRecentOutCall(CallLogSearchListData* pPage)
{
    const std::lock_guard lock(m_mutex);
    return m_pSearchHelper->SearchRecentOutCall(pPage);
}

bool CCallLogModel::SearchRecentOutCall(SuperSearchListData* pPage)
{
    const std::lock_guard lock(m_mutex);
    return m_pSearchHelper->SearchRecentOutCall(pPage);
}

} // namespace NS_CALLLOG
