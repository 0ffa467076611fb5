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

bool ACD_ReqLogin()
{
    return false;
}

bool ACD_ReqChangeACDStatus(ACD_ACTION)
{
    return false;
}

bool CallCenter_Logout()
{
    return false;
}

bool CallCenter_IsTraceOn()
{
    return false;
}

bool CallCenter_IsDispCodeOn()
{
    return false;
}

bool CallCenter_IsEmergencyEscalationOn()
{
    return false;
}

bool CallCenter_OriginatedTrace(int)
{
    return false;
}

bool CallCenter_SendDispCode(const std::string&, int)
{
    return false;
}

bool CallCenter_EmergencyEscalation(const std::string&, int)
{
    return false;
}

int ACD_GetAccountId()
{
    return -1;
}
