#include "DNDMng.h"

#include "DiversionLog.h"

#include <callcore/TalkLogic.h>
#include <keypanel/DssKeyApi.h>
#include <lines/Lines.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <sundry/FeatureCode.h>
#include <sundry/Status.h>

CDNDMng* CDNDMng::GetInstance()
{
    static CDNDMng s_manager;
    return &s_manager;
}

CDNDMng::CDNDMng() : CFeatureManager("DND", cfg::DndForbidden, CODE_SEND_DND) {}

CBaseDND& CDNDMng::GetDNDObject()
{
    if (m_nMode == MODE_CUSTOM)
        return m_accountDnd;
    return m_phoneDnd;
}

bool CDNDMng::IsDNDOn(int nAccountId)
{
    if (!IsActive())
    {
        DIVERSION_LOG("DND: forbidden !\n");
        return false;
    }

    const CDNDData* pData = GetDNDObject().GetDNDData(ResolveAccountId(nAccountId));
    return pData != nullptr && pData->IsOn();
}

bool CDNDMng::On(int nAccountId)
{
    if (!IsActive())
        return false;
    if (!GetDNDObject().Switch(nAccountId, true, true))
    {
        DIVERSION_LOG("DND: Fail to turn on DND !\n");
        return false;
    }

    OnDNDDataChanged({.nAccountId = nAccountId});
    return true;
}

bool CDNDMng::Off(int nAccountId, bool bSave)
{
    if (!GetDNDObject().Switch(nAccountId, false, bSave))
        return false;

    OnDNDDataChanged({.nAccountId = nAccountId});
    return true;
}

DIVERSION_KEY_RESULT CDNDMng::ProcessDNDKeyPress()
{
    if (!IsActive())
    {
        DIVERSION_LOG("DND: DND is disabled !\n");
        return DIVERSION_KEY_REFUSED;
    }

    const DIVERSION_KEY_RESULT eResult = GetDNDObject().ProcessDNDKeyPress();
    if (eResult == DIVERSION_KEY_HANDLED)
        OnDNDDataChanged({.nAccountId = m_nMode == MODE_PHONE ? DIVERSION_ALL_ACCOUNTS : acc_GetDefaultAccountID()});
    return eResult;
}

bool CDNDMng::SyncDNDData(int nAccountId, bool bOn)
{
    if (!IsActive())
    {
        DIVERSION_LOG("DND: Sync DND Data [On=%d] when disabled !\n", bOn);
        RejectServerState(nAccountId, bOn);
        return false;
    }

    SetSyncStatus(nAccountId, bOn);
    const bool bWasOn = IsDNDOn();
    if (!CheckPointer(GetDNDObject().GetDNDData(nAccountId)) || !GetDNDObject().Switch(nAccountId, bOn, true))
        return false;

    OnDNDDataChanged({.bStateChanged = IsDNDOn() != bWasOn, .nSendTypes = SEND_ACTION_URL, .nAccountId = nAccountId});
    return true;
}

bool CDNDMng::IsDNDSync(int nAccountId) const
{
    return CheckAccountId(nAccountId) && m_onServer[nAccountId];
}

bool CDNDMng::SetSyncStatus(int nAccountId, bool bOn)
{
    if (!CheckAccountId(nAccountId))
        return false;

    m_onServer[nAccountId] = bOn;
    return true;
}

/// Unlike forward, the mode that is left behind is not turned off: it is just no longer asked.
void CDNDMng::ReloadFeatureConfig()
{
    const bool bWasOn = IsDNDOn();
    const int nPreviousMode = std::exchange(m_nMode, configParser_GetConfigInt(cfg::DndMode));
    GetDNDObject().ReloadConfig();
    OnDNDDataChanged({.bStateChanged = IsDNDOn() != bWasOn, .bModeChanged = m_nMode != nPreviousMode});
}

void CDNDMng::OnConfigChange(const msgObject& msg)
{
    if (IsActive() && (msg.SignedWParam() == ST_DND || msg.SignedWParam() == ST_CALL_WAITING))
        ReloadFeatureConfig();
}

void CDNDMng::OnDefaultAccountChange(const msgObject& msg)
{
    // The accounts send no id with it, so this names what they sent.
    DIVERSION_LOG("DND: change current account: -> %d\n", msg.SignedWParam());
    OnDNDDataChanged({.nSendTypes = SEND_NOTHING});
}

void CDNDMng::OnDNDDataChanged(const Change& change)
{
    DIVERSION_LOG("CDNDMng::OnDNDDataChanged([%d],[%d],[%d],[%d])\n", change.bStateChanged, change.bModeChanged,
                  change.nSendTypes, change.nAccountId);

    const bool bTurnedOn = change.bStateChanged && IsDNDOn();
    if (change.bStateChanged)
        SetUiSatus(PS_DND, bTurnedOn);
    // Paging checks DND for itself, so a needless restart does no harm.
    if (!bTurnedOn)
        talkLogic_RestartWaitPaging();

    dsskey_UpdateDNDLight();
    if (change.bModeChanged || m_nMode == MODE_CUSTOM)
        dsskey_UpdateStatusByDNDOrFWDChanged(change.nAccountId == DIVERSION_ALL_ACCOUNTS ? KEYS_OF_ALL_ACCOUNTS
                                                                                         : change.nAccountId);
    SendSyncStatus(change.nSendTypes, change.nAccountId, change.bModeChanged);
}
