#include <keypanel/DssKeyLine.h>

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <callcore/BaseSession.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <keypanelview/DssKeyUI.h>
#include <lines/AccountManager.h>
#include <sharedline/SharedLineApi.h>
#include <windowmgr/UIManager.h>

namespace
{

bool HasBlaType(const CAccount* pAccount, int nType)
{
    return pAccount != nullptr && pAccount->GetBLAType() == nType;
}

} // namespace

void CDssKeyLine::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKeyBindSession::InitDssKeyImpl(data);
    m_iLockType = data.iLockType;
    CorrectRealBindAccount();
}

CAccount* CDssKeyLine::GetAccount() const
{
    return FindAccount(m_iRealLineId);
}

void CDssKeyLine::CorrectRealBindAccount()
{
    m_strLabel.clear();
    if (m_iLineId >= 0)
    {
        m_iRealLineId = m_iLineId;
    }
    else if (const CAccount* pUsable = CAccountManager::GetInstance()->GetUsableAccount(true))
    {
        m_iRealLineId = pUsable->GetAccountId();
    }
    else
    {
        KEY_WARN("no found account\n");
        return;
    }

    if (const CAccount* pAccount = GetAccount())
        m_strLabel = GetLabelFromAccount(pAccount);
    KEY_DEBUG("m_iRealLineId = %d, m_strLabel = %s\n", m_iRealLineId, m_strLabel.c_str());
}

std::string CDssKeyLine::GetLabelFromAccount(const CAccount* pAccount)
{
    if (pAccount == nullptr)
        return "Line 1";

    KEY_DEBUG("CDssKeyLine::GetLabelFromAccount state = %d\n", pAccount->GetAccountState());
    if (pAccount->GetAccountState() == LS_DISABLED)
        return "Line " + std::to_string(pAccount->GetAccountId() + 1);
    return pAccount->GetLabel();
}

Dsskey_Status CDssKeyLine::MapLineState(LINE_STATE eState) const
{
    KEY_DEBUG("MapLineState = %d\n", eState);
    switch (eState)
    {
    case LS_DISABLED:
        return DS_LINE_OFF;
    case LS_REGISTERING:
    case LS_REREGISTERING:
        return DS_LINE_REGISTERING;
    case LS_REGISTERED:
    case LS_DEFAULT:
        if (fwd_IsCustomMode() && fwd_IsForwardOn(m_iRealLineId, FWD_ANY))
            return DS_LINE_FORWARD;
        return dnd_IsCustomMode() && dnd_IsDNDOn(m_iRealLineId) ? DS_LINE_DND : DS_LINE_REGISTERED;
    case LS_KEY_IN_USE:
        return DS_LINE_IN_USE;
    case LS_KEY_UNASSIGNED:
    case LS_NO_ACCOUNT:
        return DS_NONE;
    default:
        return DS_LINE_FAILED;
    }
}

Dsskey_Status CDssKeyLine::GetStatus() const
{
    const CAccount* pAccount = GetAccount();
    if (pAccount == nullptr)
        return DS_NONE;
    return GetBoundSession() != nullptr ? DS_LINE_IN_USE : MapLineState(pAccount->GetAccountState());
}

void CDssKeyLine::UpdateLineInfo()
{
    CorrectRealBindAccount();
    UpdateLineDsskeyStatus();
}

void CDssKeyLine::UpdateLineDsskeyStatus()
{
    const CAccount* pAccount = GetAccount();
    UpdateLineStatus(pAccount != nullptr ? pAccount->GetAccountState() : LS_KEY_UNASSIGNED);
}

void CDssKeyLine::UpdateLineStatus(LINE_STATE eState)
{
    const Dsskey_Status eStatus = MapLineState(GetBoundSession() != nullptr ? LS_KEY_IN_USE : eState);
    UpdateStatus(eStatus);
    // The call logic lights a key that holds a call.
    if (eStatus == DS_LINE_IN_USE)
        return;

    if (GetEXPModuleIndex() != NO_EXP_INDEX)
        dsskeyUI_StopEXPPageFlash(GetEXPModuleIndex(), GetDsskeyID() / DSSKEYINFO::KEYS_PER_EXP_PAGE);
    if (!m_bLightOn || m_eSCAStatus != CN_BLF_STATUS_PARKED)
        TurnOffLight();
    UnmarkPageButton();
}

void CDssKeyLine::FillDisplayData(DssKeyLogicData& data)
{
    CDssKeyBindSession::FillDisplayData(data);
    const std::string strLabel = GetLabelOfRealAccount();
    data.strLabel = strLabel.empty() ? m_strValue : strLabel;
    data.iStatus = GetStatus();
    data.listLineStatus = m_listLineStatus;
    data.iLockType = m_iLockType;
    ProcessSCALight();
    KEY_DEBUG("logic status(%d)\n", data.iStatus);
}

bool CDssKeyLine::OnKeyPress()
{
    if (HasBlaType(GetAccount(), BLA_TYPE_BRIDGED))
        return true;
    if (IsStatusCtrlByRemote() && GetBoundSession() == nullptr && IsAppearanceTaken())
    {
        ProcessBSBlaKeyPress();
        return true;
    }

    bool bRefresh = true;
    CBaseSession* pFocused = GetFocusedSession();
    if (pFocused == nullptr || pFocused->IsHide())
    {
        talkLogic_EnterDialUI(this);
    }
    else
    {
        CBaseSession* pBound = GetBoundSession();
        const bool bHandled = PassPressToSession(*pFocused, bRefresh);
        if (pBound != nullptr && pBound != pFocused && !pBound->IsEnded())
            pBound->HoldSession(false, HOLD_NORMAL, false);
        if (!bHandled)
            return false;
    }

    if (bRefresh)
        ShowCalls();
    else
        UIManager_ReturnToIdle(false);
    return true;
}

bool CDssKeyLine::IsAppearanceTaken() const
{
    switch (m_eSCAStatus)
    {
    case CN_SCA_STATUS_UNSUBSCRIBED:
    case CN_SCA_STATUS_IDLE:
    case CN_SCA_STATUS_NONE:
    case CN_SCA_STATUS_ALERTING:
    case CN_SCA_STATUS_HELD_PRIVATE:
        return false;
    default:
        return true;
    }
}

bool CDssKeyLine::ProcessBSBlaKeyPress()
{
    KEY_INFO("m_eSCAStatus (%d)\n", m_eSCAStatus);
    switch (m_eSCAStatus)
    {
    case CN_SCA_STATUS_ACTIVE:
    case CN_SCA_STATUS_HELD:
    case CN_SCA_STATUS_BRIDGE_ACTIVE:
    case CN_SCA_STATUS_BRIDGE_HELD:
        return talkLogic_CallOutBySCALine(m_iRealLineId, bsSCA_GetFirstIndexByStatus(m_eSCAStatus, m_iRealLineId));
    default:
        return false;
    }
}

void CDssKeyLine::LightCtrl(int nLight, bool bFlash)
{
    CDssKey::LightCtrl(nLight, false);
    if (bFlash)
        MarkPageButton(DSS_COLOR_GREEN, DSS_FLUSH_FAST, DSS_PRIORITY_CALL);
    else
        UnmarkPageButton();
}

bool CDssKeyLine::IsStatusCtrlByRemote() const
{
    return HasBlaType(GetAccount(), BLA_TYPE_APPEARANCES);
}

void CDssKeyLine::SetLightStatus(BLF_STATUS_CODE eStatus, bool bOn)
{
    KEY_INFO("CDssKeyLine::SetLightStatus eStatus:[%d] bOn:[%d]\n", eStatus, bOn);
    m_eSCAStatus = eStatus;
    m_bLightOn = bOn;
}

void CDssKeyLine::ProcessSCALight()
{
    KEY_DEBUG("CDssKeyLine::ProcessSCALight():%d %d\n", m_bLightOn, m_eSCAStatus);
    if (m_eSCAStatus == CN_BLF_STATUS_PARKED)
        LightCtrl(m_bLightOn ? DL_RED_SLOW : DL_OFF, false);
}

void CDssKeyLine::UpdateScaLight()
{
    if (IsStatusCtrlByRemote())
        bsSCA_UpdateLightInfo(m_iRealLineId);
}

void CDssKeyLine::ProcessUnbindDsskey()
{
    CDssKeyBindSession::ProcessUnbindDsskey();
    UpdateLineInfo();

    const bool bRelight = m_eSCAStatus == CN_SCA_STATUS_ALERTING || m_eSCAStatus == CN_SCA_STATUS_IDLE ||
                          m_eSCAStatus == CN_BLF_STATUS_PARKED;
    RemoveLineStatus(DS_TALK_FIRST, DS_TALK_LAST);
    SetLightStatus(CN_SCA_STATUS_NONE, false);
    if (bRelight)
        UpdateScaLight();
}

std::string CDssKeyLine::GetCallOutNumber()
{
    const CAccount* pAccount = GetAccount();
    return HasBlaType(pAccount, BLA_TYPE_BRIDGED) ? pAccount->GetBLANumber() : std::string();
}
