// The parties in the local call log: calling them again, and keeping their names up to date.
#include <history/CallLogModel.h>

#include "HistoryLog.h"

#include <callcore/TalkLogic.h>
#include <contacts/DirectoryApi.h>
#include <lines/Account.h>
#include <lines/AccountManager.h>

#include <algorithm>
#include <unordered_map>

namespace NS_CALLLOG
{

std::string CCallLogModel::GetLastOutCall() const
{
    const ItemData* pItem = FindAt(CALL_TYPE_DIALED, 0);
    return pItem != nullptr ? pItem->m_strRemoteNumber : std::string();
}

std::string CCallLogModel::GetLastNewInCall() const
{
    const auto itItem =
        std::ranges::find_if(m_listItemData, [](const ItemData& item) { return item.m_eType != CALL_TYPE_DIALED; });
    return itItem != m_listItemData.end() ? itItem->m_strRemoteNumber : std::string();
}

int CCallLogModel::GetLastOutCallAccounId() const
{
    for (const ItemData& item : m_listItemData)
    {
        if (item.m_eType != CALL_TYPE_DIALED)
            continue;

        const CAccount* pAccount =
            CAccountManager::GetInstance()->GetAccountBySIPName(item.m_strLocalSIPName.c_str(), nullptr);
        if (pAccount != nullptr && pAccount->IsAccountUsable())
            return pAccount->GetAccountId();
    }
    return DEFAULT_ACCOUNT_ID;
}

void CCallLogModel::RedialNumberByClickAction(const std::string& strAction) const
{
    const std::string strNumber = GetLastOutCall();
    if (strAction != CallLogListAction(CALL_LOG_DIALED) || strNumber.empty())
        return;

    const std::string strName = Directory_GetContactNameByNumber(strNumber.c_str());
    talkLogic_CallOut(strNumber, strName.empty() ? strNumber : strName, GetLastOutCallAccounId());
}

void CCallLogModel::EnterTalkUI(const std::string& strNumber)
{
    talkLogic_EnterDialUI(strNumber);
}

bool CCallLogModel::CallOut(const std::string& strNumber, const std::string& strName)
{
    return talkLogic_CallOut(strNumber, strName);
}

bool CCallLogModel::RenameEach(const std::function<bool(ItemData&)>& fnRename)
{
    const std::lock_guard lock(m_mutex);
    bool bChanged = false;
    for (ItemData& item : m_listItemData)
        bChanged |= fnRename(item);
    if (bChanged)
        MySetDirty(true);
    return bChanged;
}

bool CCallLogModel::UpdateLog(const CallLogUpdateData& data)
{
    const auto fnIsTheirs = [&data](const std::string& strNumber) {
        return !strNumber.empty() && (strNumber == data.m_strOfficeNumber || strNumber == data.m_strMobileNumber ||
                                      strNumber == data.m_strOtherNumber);
    };
    RenameEach([&](ItemData& item) {
        if (item.m_eType == CALL_TYPE_FORWARDED && fnIsTheirs(item.m_strForwardToNumber))
            item.m_strForwardToName = data.m_strDisplayName;
        if (!fnIsTheirs(item.m_strRemoteNumber))
            return false;
        item.SetDisplayName(data.m_strDisplayName);
        return true;
    });
    return true;
}

void CCallLogModel::UpdateDispName(const std::list<SuperSearchItemData>& listNames)
{
    HISTORY_INFO("CCallLogModel::UpdateDispName update begin\n");
    std::unordered_map<std::string, std::string> mapNames;
    for (const SuperSearchItemData& party : listNames)
        mapNames[party.strNumber] = party.strName;

    RenameEach([&mapNames](ItemData& item) {
        const auto itRemote = mapNames.find(item.m_strRemoteNumber);
        const auto itTarget = mapNames.find(item.m_strForwardToNumber);
        if (itRemote != mapNames.end())
            item.SetDisplayName(itRemote->second);
        if (itTarget != mapNames.end())
            item.m_strForwardToName = itTarget->second;
        return itRemote != mapNames.end() || itTarget != mapNames.end();
    });
    HISTORY_INFO("CCallLogModel::UpdateDispName update end\n");
}

bool CCallLogModel::ResetLogContactName()
{
    const bool bChanged = RenameEach([](ItemData& item) {
        item.SetDisplayName(item.m_strRemoteNumber);
        if (item.m_eType == CALL_TYPE_FORWARDED)
            item.m_strForwardToName = item.m_strForwardToNumber;
        return true;
    });
    HISTORY_INFO("CCallLogModel::ResetLogContactName: bDirty = %d\n", bChanged);
    return true;
}

} // namespace NS_CALLLOG
