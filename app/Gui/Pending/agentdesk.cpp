#include <agentdesk/CallCenterApi.h>

int ACD_Sync_On()
{
    return 0;
}

bool ACD_ProcessAfterLogin()
{
    return false;
}

ACD_TYPE Get_ACDType()
{
    return {};
}

ACD_STATUS ACD_GetAcdStatus()
{
    return {};
}

CallCenterQueueStatus* ACD_GetQueueStatus()
{
    static CallCenterQueueStatus s_status;
    return &s_status;
}

bool CallCenter_IsACDOn()
{
    return false;
}

bool CallCenter_IsCallInfoOn()
{
    return false;
}

bool CallCenter_IsEnableQueueStatusLightOn()
{
    return false;
}

bool CallCenter_IsHotelingOn()
{
    return false;
}

HOTELING_STATUS CallCenter_GetHotelingStatus()
{
    return HOTELING_STATUS_UNKNOWN;
}

int Hoteling_GetAccountId()
{
    return -1;
}

void Hoteling_GetDisplayName(std::string& strName)
{
    strName.clear();
}
