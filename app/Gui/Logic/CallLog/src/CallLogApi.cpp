#include <history/CallLogApi.h>

#include "HistoryLog.h"

#include <history/CallLogModel.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/DefaultIcons.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

using NS_CALLLOG::CCallLogModel;

namespace
{

CDefaultIconTable g_callLogIcons;

int OnCallLogMessage(msgObject& msg)
{
    const int nSection = msg.SignedWParam();
    HISTORY_INFO("CallLog: Receive MSG wParam[%d]\n", nSection);
    if (nSection == ST_CLEAR_CALLLOG)
    {
        HISTORY_INFO("CCallLogController::OnMessage [BROAD_MSG_CONFIG_CHANGE] wParam[0x%x]\n", nSection);
        CCallLogModel::GetInstance()->RemoveAllLogsByClickAction(CallLogListAction(CALL_LOG_ALL));
    }
    return 0;
}

} // namespace

bool CallLog_RegisterMessage()
{
    // Made here, on the GUI thread, before a search on a worker can be the first to ask for it.
    CCallLogModel::GetInstance();
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnCallLogMessage);
    return true;
}

int CallLog_AddLog(CallLogAddItemData* pData)
{
    return pData != nullptr ? CCallLogModel::GetInstance()->AddLog(*pData) : -1;
}

bool CallLog_UpdateLog(CallLogUpdateData* pData)
{
    return pData != nullptr && CCallLogModel::GetInstance()->UpdateLog(*pData);
}

bool CallLog_ResetLogContactName()
{
    return CCallLogModel::GetInstance()->ResetLogContactName();
}

std::string CallLog_GetLastOutCall()
{
    return CCallLogModel::GetInstance()->GetLastOutCall();
}

int CallLog_GetLastOutCallAccountID()
{
    return CCallLogModel::GetInstance()->GetLastOutCallAccounId();
}

std::string CallLog_GetLastNewInCall()
{
    return CCallLogModel::GetInstance()->GetLastNewInCall();
}

bool CallLog_Search(CallLogSearchListData* pPage, const std::string& strKey)
{
    return CCallLogModel::GetInstance()->Search(pPage, strKey);
}

bool CallLog_SearchRecentOutCall(CallLogSearchListData* pPage)
{
    return CCallLogModel::GetInstance()->SearchRecentOutCall(pPage);
}

bool CallLog_SuperSearchRecentOutCall(SuperSearchListData* pPage)
{
    return CCallLogModel::GetInstance()->SearchRecentOutCall(pPage);
}

void RemoveMissedDirtyByNumber(const char* pNumber)
{
    if (pNumber != nullptr)
        CCallLogModel::GetInstance()->RemoveMissedDirtyByNumber(pNumber);
}

void RemoveForwardDirtyByNumber(const char* pNumber)
{
    if (pNumber != nullptr)
        CCallLogModel::GetInstance()->RemoveForwardDirtyByNumber(pNumber);
}

void CallLog_SetDefaultIcon(ECallLogDefaultIconType eType, const std::string& strPath)
{
    g_callLogIcons.Set(eType, strPath);
}

std::string CallLog_GetDefaultIcon(ECallLogDefaultIconType eType)
{
    return g_callLogIcons.Get(eType);
}
