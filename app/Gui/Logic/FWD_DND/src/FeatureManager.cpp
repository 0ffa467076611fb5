#include "FeatureManager.h"

#include "DiversionLog.h"

#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/FeatureCode.h>
#include <sundry/Status.h>

void CFeatureManager::Init()
{
    if (!ReloadAdvConfig())
        ReloadFeatureConfig();

    m_subscriptions.clear();
    m_subscriptions.emplace_back(ACCOUNT_STATUS_CHANGED, [this](msgObject& msg) { OnAccountChange(msg); });
    m_subscriptions.emplace_back(DEFAULT_ACCOUNT_CHANGED, [this](msgObject& msg) { OnDefaultAccountChange(msg); });
    m_subscriptions.emplace_back(BROAD_MSG_CONFIG_CHANGE, [this](msgObject& msg) {
        if (msg.SignedWParam() == ST_FORBID)
            ReloadAdvConfig();
        else
            OnConfigChange(msg);
    });
    m_bStarting = false;
}

void CFeatureManager::SetEnabled(bool bEnabled)
{
    SetGate(m_bEnabled, bEnabled);
}

bool CFeatureManager::ReloadAdvConfig()
{
    return SetGate(m_bAllowed, configParser_GetConfigInt(m_pszForbiddenKey) == 0);
}

bool CFeatureManager::SetGate(bool& bHalf, bool bOpen)
{
    const bool bWasActive = IsActive();
    bHalf = bOpen;
    if (IsActive() == bWasActive)
        return false;

    if (IsActive())
        ReloadFeatureConfig();
    else
        TurnOffInMemory();
    return true;
}

void CFeatureManager::OnAccountChange(const msgObject& msg)
{
    if (!IsRegistrationChange(msg))
        return;

    // The server has kept its state while the phone was off, so the first registration owes it no code.
    const int nAccountId = msg.SignedWParam();
    if (CFeatureCode::GetInstance()->IsSkipCodeSend(m_nCodeSendType, nAccountId))
        DIVERSION_LOG("Skip %s code sending on init. LineId[%d]\n", m_pszLogName, nAccountId);
    else
        SendSyncStatus(SEND_FEATURE_CODE, nAccountId, true);
}

void CFeatureManager::SendSyncStatus(int nTypes, int nAccountId, bool bForce)
{
    GetScope().SendSyncStatus(m_bStarting ? nTypes & ~SEND_FEATURE_CODE : nTypes, nAccountId, bForce);
}

void CFeatureManager::RejectServerState(int nAccountId, bool bOn)
{
    if (bOn)
        SendSyncStatus(SEND_FEATURE_SYNC, nAccountId, true);
}

void CFeatureManager::SetUiSatus(int nStatusId, bool bOn)
{
    if (bOn)
        CommonUnits_AddStatus(nStatusId, "");
    else
        CommonUnits_RemoveStatus(nStatusId);
}
