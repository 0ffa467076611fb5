#include <history/CallLogApi.h>

#include "HistoryLog.h"

#include <history/BSCallLogModel.h>
#include <history/CallLogModel.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/DefaultIcons.h>
#include <navtree/MenuTitleManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

using NS_CALLLOG::CBSCallLogModel;
using NS_CALLLOG::CCallLogModel;

namespace
{

CDefaultIconTable g_callLogIcons;

void ReloadHostedCallLog()
{
    HISTORY_INFO("CallLog: Receive MSG [ST_BS_CALLLOG]\n");
    CBSCallLogModel::GetInstance()->ReloadBSCallLogConfig();
    const std::string strTitle = CallLog_GetBSCallLogDisplayName();
    NS_MENU::CMenuTitleManager::GetInstance()->SetTitle("OpenCallLogPage(broadsoft_calllog_list.xml)",
                                                        strTitle.empty() ? "Broadsoft CallLog" : strTitle);
}

void OnHostedCallLogChange(msgObject& msg)
{
    if (msg.SignedWParam() == ST_NETWORK_CALLLOG && configParser_GetConfigInt(cfg::NetworkCalllogSwitch) == 0)
        CBSCallLogModel::GetInstance()->MyClearConfigVector();
    else
        ReloadHostedCallLog();
    KvaMsgHandler_NotifyApp(false, HOSTED_LOG_NOTIFY_SOURCES_CHANGED, 0, 0);
    msg.ReplyMessage(1);
}

int OnCallLogMessage(msgObject& msg)
{
    const int nSection = msg.SignedWParam();
    HISTORY_INFO("CallLog: Receive MSG wParam[%d]\n", nSection);
    if (nSection == ST_CLEAR_CALLLOG)
    {
        HISTORY_INFO("CCallLogController::OnMessage [BROAD_MSG_CONFIG_CHANGE] wParam[0x%x]\n", nSection);
        CCallLogModel::GetInstance()->RemoveAllLogsByClickAction(CallLogListAction(CALL_LOG_ALL));
    }
    else if (nSection == ST_NETWORK_CALLLOG || nSection == ST_BS_CALLLOG)
    {
        OnHostedCallLogChange(msg);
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

bool CallLog_UnInit()
{
    CCallLogModel* pModel = CCallLogModel::GetInstance();
    return pModel->SaveToFile() || !pModel->MyGetDirty();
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

std::string CallLog_GetBSCallLogDisplayName()
{
    return CBSCallLogModel::GetInstance()->GetBSCallLogDisplayName();
}

bool CallLog_IsBroadSoftCallLogConfigured()
{
    return CBSCallLogModel::GetInstance()->IsBroadSoftCallLogConfigured();
}

bool CallLog_IsOtherLocalCallLogConfigured()
{
    return CallLog_IsBroadSoftCallLogConfigured();
}

void CallLog_SetDefaultIcon(ECallLogDefaultIconType eType, const std::string& strPath)
{
    g_callLogIcons.Set(eType, strPath);
}

std::string CallLog_GetDefaultIcon(ECallLogDefaultIconType eType)
{
    return g_callLogIcons.Get(eType);
}
