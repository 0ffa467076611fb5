#include <history/BSCallLogModel.h>
#include <history/CallLogApi.h>

bool CallLog_RegisterMessage()
{
    return false;
}

int CallLog_AddLog(CallLogAddItemData*)
{
    return -1;
}

std::string CallLog_GetLastOutCall()
{
    return {};
}

int CallLog_GetLastOutCallAccountID()
{
    return -1;
}

void CallLog_SetDefaultIcon(ECallLogDefaultIconType, const std::string&) {}

NS_CALLLOG::CBSCallLogModel* NS_CALLLOG::CBSCallLogModel::GetInstance()
{
    static CBSCallLogModel s_instance;
    return &s_instance;
}

BroadSoftConfigItem* NS_CALLLOG::CBSCallLogModel::GetConfigDataByIndex(int)
{
    return nullptr;
}

void NS_CALLLOG::CBSCallLogModel::SetConfigDataByIndex(int, const BroadSoftConfigItem&) {}
