#include "CallWaiting.h"

#include "SundryLog.h"

#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <paramdb/ConfigParser.h>
#include <sundry/FeatureCode.h>

#include <utility>

namespace
{

CCodeInfo g_codes;
bool g_bLastSwitch = false;

bool IsCallWaitingOn()
{
    return configParser_GetConfigInt(cfg::CallWaitingSwitch) != 0;
}

void SendCallWaitingCode(int nAccountId)
{
    if (IsCallWaitingOn())
        CFeatureCode::GetInstance()->SendOnCode(nAccountId, g_codes);
    else
        CFeatureCode::GetInstance()->SendOffCode(nAccountId, g_codes);
}

} // namespace

void ProcessCallWaitingConfig()
{
    const bool bOn = IsCallWaitingOn();
    bool bChanged = std::exchange(g_bLastSwitch, bOn) != bOn;
    if (bChanged)
        g_codes.SetSendFlag(bOn);
    bChanged |= g_codes.SetOnCode(configParser_GetConfigString(cfg::CallWaitingOnCode).c_str());
    bChanged |= g_codes.SetOffCode(configParser_GetConfigString(cfg::CallWaitingOffCode).c_str());

    CU_INFO("CallWaiting: Changed[%d], bEnabled[%d], NeedSendOnCode[%d], NeedSendOffCode[%d]\n", bChanged, bOn,
            g_codes.NeedSendOn(), g_codes.NeedSendOff());
    if (bChanged)
        SendCallWaitingCode(acc_GetDefaultAccountID());
}

void ProcessCallWaitingAccount(int nAccountId, int nPreviousState)
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr || pAccount->IsSpecialAccount())
    {
        CU_INFO("Error: Account(%d) is missing or special. No CallWaiting Code.\n", nAccountId);
        return;
    }

    CU_INFO("Handle Account(%d) Status(%d-->%d). Send CallWaiting Code.\n", nAccountId, nPreviousState,
            pAccount->GetAccountState());
    if (!pAccount->IsAccountUsable())
        return;

    g_codes.SetSendFlag(IsCallWaitingOn());
    SendCallWaitingCode(nAccountId);
}
