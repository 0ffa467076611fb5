#include "FWDMng.h"

#include "DiversionLog.h"

#include <callcore/TalkLogic.h>
#include <keypanel/DssKeyApi.h>
#include <lines/Lines.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <sundry/FeatureCode.h>
#include <sundry/Status.h>

CFWDMng* CFWDMng::GetInstance()
{
    static CFWDMng s_manager;
    return &s_manager;
}

CFWDMng::CFWDMng() : CFeatureManager("FWD", cfg::ForwardForbidden, CODE_SEND_FORWARD) {}

CBaseFWD& CFWDMng::GetFWDObject()
{
    if (m_nMode == MODE_CUSTOM)
        return m_accountForward;
    return m_phoneForward;
}

bool CFWDMng::IsForwardOn(int nAccountId, int nKinds)
{
    if (!IsActive())
        return false;

    const CFWDData* pData = GetFWDObject().GetFwdData(ResolveAccountId(nAccountId));
    return pData != nullptr && (pData->GetForwardType() & (nKinds == FWD_ANY ? FWD_ALL : nKinds)) != 0;
}

const FWDElem* CFWDMng::GetFWDElemData(int nAccountId, int nKind)
{
    const CFWDData* pData = GetFWDObject().GetFwdData(nAccountId);
    return CheckPointer(pData) ? pData->GetForwardElem(nKind) : nullptr;
}

bool CFWDMng::GetCallForwardTarget(int nAccountId, int nKind, std::string& strTarget)
{
    if (!IsForwardOn(nAccountId, nKind) || IsForwardSync(nAccountId, nKind))
        return false;

    const FWDElem* pElement = GetFWDElemData(nAccountId, nKind);
    if (!CheckPointer(pElement))
        return false;

    strTarget = pElement->m_strTarget;
    return BeAllowFwdTo(strTarget.c_str()) && !strTarget.empty();
}

bool CFWDMng::BeAllowFwdTo(const char* pszNumber) const
{
    if (pszNumber == nullptr || m_bInternationalAllowed || m_strInternationalPrefix.empty() ||
        !std::string_view(pszNumber).starts_with(m_strInternationalPrefix))
        return true;

    DIVERSION_LOG("no allow fwd to:%s\n", pszNumber);
    return false;
}

DIVERSION_KEY_RESULT CFWDMng::ProcessFWDKeyPress()
{
    if (!IsActive())
    {
        DIVERSION_LOG("FWD: FWD is disabled !\n");
        return DIVERSION_KEY_REFUSED;
    }
    if (configParser_GetConfigInt(cfg::EnableAlwaysSetFWD) != 0 && !talkLogic_SessionExist(false))
        return DIVERSION_KEY_HANDLED;

    const bool bWasOn = IsForwardOn();
    DIVERSION_KEY_RESULT eResult = GetFWDObject().ProcessFWDKeyPress();
    if (bWasOn)
        eResult = DIVERSION_KEY_HANDLED;
    DIVERSION_LOG("FWD: Key Process Return: %d\n", eResult);

    if (eResult == DIVERSION_KEY_HANDLED)
        OnFWDDataChanged({.bStateChanged = IsForwardOn() != bWasOn, .bUpdateKeys = false});
    return eResult;
}

bool CFWDMng::SyncForwardData(int nAccountId, ForwardType eKind, bool bOn, const std::string& strTarget, int nRingCount)
{
    if (!IsActive())
    {
        DIVERSION_LOG("FWD: Sync Forward Data [TYPE=%d, ON=%d] On FWD Disabled !\n", eKind, bOn);
        RejectServerState(nAccountId, bOn);
        return false;
    }

    SetSyncStatus(nAccountId, eKind, bOn);
    // The switch is not stored either: after a restart it would send calls to whatever target was there before.
    if (strTarget.find_first_of("\r\n") != std::string::npos)
    {
        DIVERSION_WARNING("FWD: The server's target has a line break, and is not stored\n");
        return false;
    }

    const bool bWasOn = IsForwardOn();
    CFWDData* pData = GetFWDObject().GetFwdData(nAccountId);
    if (!CheckPointer(pData) ||
        !pData->SetForwardElem(eKind, {.bOn = bOn, .target = strTarget, .ringCount = nRingCount}))
        return false;

    GetFWDObject().SaveForwardData(nAccountId);
    OnFWDDataChanged({.bStateChanged = IsForwardOn() != bWasOn, .nSendTypes = SEND_ACTION_URL});
    return true;
}

bool CFWDMng::IsForwardSync(int nAccountId, int nKind) const
{
    return CheckAccountId(nAccountId) && IndexOfForwardKind(nKind) && (m_kindsOnServer[nAccountId] & nKind) != 0;
}

bool CFWDMng::SetSyncStatus(int nAccountId, int nKinds, bool bOn)
{
    if (!CheckAccountId(nAccountId))
        return false;

    int& nOnServer = m_kindsOnServer[nAccountId];
    nOnServer = bOn ? nOnServer | nKinds : nOnServer & ~nKinds;
    DIVERSION_LOG("FWD: Sync Status-- account:%d CFA:%d CFB:%d CFNA:%d\n", nAccountId, (nOnServer & FWD_ALWAYS) != 0,
                  (nOnServer & FWD_BUSY) != 0, (nOnServer & FWD_NO_ANSWER) != 0);
    return true;
}

void CFWDMng::ReloadFeatureConfig()
{
    const bool bWasOn = IsForwardOn();
    m_strInternationalPrefix = configParser_GetConfigString(cfg::ForwardInternationalNumber);
    m_bInternationalAllowed = configParser_GetConfigInt(cfg::ForwardInternationalEnable) != 0;

    const int nMode = configParser_GetConfigInt(cfg::ForwardMode);
    const bool bModeChanged = nMode != m_nMode;
    if (bModeChanged)
    {
        // The server must not go on forwarding for a mode that the phone has left.
        GetFWDObject().Off();
        SendSyncStatus(SEND_ALL, DIVERSION_ALL_ACCOUNTS, false);
        m_nMode = nMode;
    }

    GetFWDObject().ReloadConfig();
    OnFWDDataChanged({.bStateChanged = IsForwardOn() != bWasOn, .bModeChanged = bModeChanged});
}

void CFWDMng::TurnOffInMemory()
{
    // The gate is shut already and makes forward read as off, so the icon is refreshed whatever the state was.
    GetFWDObject().Off();
    OnFWDDataChanged({.bStateChanged = true});
}

void CFWDMng::OnConfigChange(const msgObject& msg)
{
    // This model has no forward to a target per key, so there is nothing to take from a complete message either.
    if (msg.SignedWParam() == ST_MULTI_FORWARD && IsActive() && msg.GetExtraData() == nullptr)
        DIVERSION_LOG("Error! Multi FWD Target is NULL !\n");
    if (msg.SignedWParam() != ST_FORWARD)
        return;

    DIVERSION_LOG("CFWDMng::OnConfigChange(Msg[%x] wparam[%d] lparam[%d]\n", msg.message, msg.SignedWParam(),
                  msg.SignedLParam());
    if (!IsActive())
        return;
    ReloadFeatureConfig();
    dsskey_UpdateFWDLight();
}

void CFWDMng::OnDefaultAccountChange(const msgObject&)
{
    DIVERSION_LOG("FWD: change current account to [%d]\n", acc_GetDefaultAccountID());
    OnFWDDataChanged({.bStateChanged = true, .nSendTypes = SEND_NOTHING});
}

void CFWDMng::OnFWDDataChanged(const Change& change)
{
    DIVERSION_LOG("CFWDMng::OnFWDDataChanged([%d],[%d],[%d],[%d])\n", change.bStateChanged, change.bModeChanged,
                  change.nSendTypes, change.bUpdateKeys);
    if (change.bStateChanged)
        SetUiSatus(PS_FORWARD, IsForwardOn());
    if (change.bUpdateKeys)
    {
        dsskey_UpdateStatusByDNDOrFWDChanged(KEYS_OF_ALL_ACCOUNTS);
        dsskey_UpDataCustomFWDLight();
    }
    SendSyncStatus(change.nSendTypes, DIVERSION_ALL_ACCOUNTS, change.bModeChanged);
}
