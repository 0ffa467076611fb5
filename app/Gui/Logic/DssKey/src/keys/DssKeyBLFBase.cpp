#include <keypanel/DssKeyBLFBase.h>

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <callcore/RingingRoutine.h>
#include <callcore/SingleSession.h>
#include <keypanelview/DssKeyUI.h>

void CDssKeyBLFBase::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKeyBindSession::InitDssKeyImpl(data);
    m_strExtension = data.strExtension;
}

void CDssKeyBLFBase::FillDisplayData(DssKeyLogicData& data)
{
    CDssKeyBindSession::FillDisplayData(data);
    data.iStatus = MapStatusToUI(GetRemoteStatusNoMode());
}

bool CDssKeyBLFBase::OnKeyPress()
{
    CRingingRoutine* pRinging = RoutineOf<CRingingRoutine>(GetFocusedSession());
    if (pRinging == nullptr || !pRinging->ProcessBLF(this))
        return false;

    ShowCalls();
    return true;
}

Dsskey_Status CDssKeyBLFBase::MapStatusToUI(int nStatus)
{
    switch (nStatus)
    {
    case CN_BLF_STATUS_IDLE:
        return DS_BLF_IDLE;
    case CN_BLF_STATUS_RINGING:
        return DS_BLF_RINGING;
    case CN_BLF_STATUS_TALKING:
    case CN_BLF_STATUS_CALLING:
        return DS_BLF_TALKING;
    case CN_BLF_STATUS_HOLDING:
        return DS_BLF_HOLDING;
    case CN_BLF_STATUS_PARKED:
        return DS_BLF_PARKED;
    default:
        return DS_BLF_UNKNOWN;
    }
}

void CDssKeyBLFBase::UpdateRemoteStatus(uint8_t uStatus)
{
    KEY_DEBUG("old STATUS = %d, new status = %d\n", m_cRemoteStatus, uStatus);
    // A BLF list key may have become another member's, so it is redrawn even for the same status.
    const bool bChanged = uStatus != m_cRemoteStatus;
    if ((!bChanged && m_eType != DT_BLF_LIST) || m_strValue.empty())
        return;

    m_cRemoteStatus = uStatus;
    ForceUpdate(bChanged, true);
}

void CDssKeyBLFBase::ForceUpdate(bool bLight, bool bStatus)
{
    const int nCode = GetRemoteStatusNoMode();
    const Dsskey_Status eStatus = MapStatusToUI(nCode);
    if (bLight || nCode == CN_BLF_STATUS_PARKED)
        LightCtrl(GetStatusLight(), false);
    if (eStatus == DS_BLF_UNKNOWN && nCode != CN_BLF_STATUS_UNKOWN)
        return;

    UpdatePageButton(bLight);
    if (bStatus)
    {
        KEY_INFO("[DSSKEY]CDsskeyBLFBase: Key[%d] RemoteStatus: %d\n", GetDsskeyID(), eStatus);
        UpdateStatus(eStatus);
    }
}

DSSKEY_LIGHT CDssKeyBLFBase::GetStatusLight() const
{
    const int nMode = GetModeOfRemoteStatus();
    switch (MapStatusToUI(GetRemoteStatusNoMode()))
    {
    case DS_BLF_IDLE:
        return nMode == REMOTE_MODE_GREEN || nMode == REMOTE_MODE_QUIET || IsSettingOn(cfg::BLfNotifyType) ||
                       IsSettingOn(cfg::BLFLedOffInIdle)
                   ? DL_OFF
                   : DL_GREEN;
    case DS_BLF_RINGING:
        return nMode == REMOTE_MODE_GREEN ? DL_GREEN_FLASH : DL_RED_PULSE;
    case DS_BLF_TALKING:
        return nMode == REMOTE_MODE_GREEN ? DL_GREEN : DL_RED;
    case DS_BLF_HOLDING:
    case DS_BLF_PARKED:
        return DL_RED_SLOW;
    default:
        return DL_OFF;
    }
}

void CDssKeyBLFBase::UpdatePageButton(bool bLight) const
{
    const int nCode = GetRemoteStatusNoMode();
    if (nCode == CN_BLF_STATUS_PARKED || (!bLight && nCode != CN_BLF_STATUS_HOLDING))
        return;

    if (nCode == CN_BLF_STATUS_RINGING)
        MarkPageButton(DSS_COLOR_RED, DSS_FLUSH_FAST, DSS_PRIORITY_FEATURE);
    else
        UnmarkPageButton();
}
