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
