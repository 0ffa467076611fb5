// The events, keys and screen actions of a conference.

#include <callcore/LocalConfSession.h>

#include <callcore/CallInfo.h>
#include <callcore/RoutineData.h>
#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>

#include <audiopath/Voice.h>
#include <keypanel/DssKeyBindSession.h>
#include <paramdb/ConfigParser.h>

namespace
{

/// What the voice service is given as the call to mute, since a conference has no call of its own.
constexpr int CONF_MUTE_CALL_ID = 1;

} // namespace

void CLocalConfSession::OnFocusEvent(bool bFocused)
{
    if (CBaseSession* pFirst = GetFirstSub())
        pFirst->OnFocusEvent(bFocused);
}

bool CLocalConfSession::OnTimer(uintptr_t uTimerID, bool& bRefresh)
{
    if (m_timerResumeGuard.Expire(uTimerID))
    {
        bRefresh = false;
        return true;
    }

    for (CBaseSession* pMember : GetMembers())
    {
        if (pMember->OnTimer(uTimerID, bRefresh))
            return true;
    }
    return false;
}

bool CLocalConfSession::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    CBaseSession* pMember = GetSessionByCallID(msg.SignedWParam());
    return pMember != nullptr && pMember->OnSIPMsg(msg, bRefresh);
}

bool CLocalConfSession::ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn)
{
    CBaseSession* pFirst = GetFirstSub();
    return pFirst != nullptr && pFirst->ProcessFuncKey(iKey, strText, bRefresh, bPassOn);
}

bool CLocalConfSession::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    auto* pCallKey = dynamic_cast<CDssKeyBindSession*>(pKey);
    if (pCallKey == nullptr || pKey->GetDsskeyType() != DT_PICKUP)
        return CHostSession::ProcessNoBindDsskey(pKey, bRefresh);

    CTalklogicManager::GetInstance()->DialByDsskey(pCallKey, false);
    return true;
}

int CLocalConfSession::GetNewCallAccountID(CDssKeyBindSession& lineKey) const
{
    return lineKey.GetRealAccount();
}

bool CLocalConfSession::OnActionEvent(DataUI2Logic* pData, bool& bRefresh)
{
    if (pData == nullptr || IsEnded())
        return false;

    switch (pData->eAction)
    {
    case TALK_ACTION_CANCEL:
        return OnEndAction(*pData);
    case TALK_ACTION_NEW_CALL:
        EstablishNewDial();
        return true;
    case TALK_ACTION_ANSWER:
        ProcessIncomingCall(true);
        bRefresh = false;
        return true;
    case TALK_ACTION_REFUSE:
        ProcessIncomingCall(false);
        return true;
    case TALK_ACTION_HOLD:
    case TALK_ACTION_RESUME:
        return OnHoldAction(pData->eAction == TALK_ACTION_HOLD, bRefresh);
    case TALK_ACTION_PUBLIC_HOLD:
    case TALK_ACTION_PRIVATE_HOLD:
    case TALK_ACTION_TOGGLE_HOLD:
        return OnHoldAction(!IsInHold(), bRefresh);
    case TALK_ACTION_CONFERENCE:
        m_strUIName = DLG_CONFERENCE;
        return CSessionManager::GetInstance()->EstablishLocalConf(this);
    case TALK_ACTION_SPLIT:
        SplitConf();
        return true;
    case TALK_ACTION_REMOVE_MEMBER:
        RemoveConfParty(static_cast<int>(pData->wParam));
        return true;
    case TALK_ACTION_MANAGE_CONFERENCE:
        ShowDialog(DLG_CONF_MANAGER, bRefresh);
        return true;
    case TALK_ACTION_BACK_TO_CONFERENCE:
        ShowDialog(DLG_CONFERENCE, bRefresh);
        return true;
    default:
        return OnMediaAction(*pData, bRefresh);
    }
}

bool CLocalConfSession::OnMediaAction(const DataUI2Logic& data, bool& bRefresh)
{
    switch (data.eAction)
    {
    case TALK_ACTION_MUTE: {
        const bool bChanged = SetMute(MUTE_TOGGLE, false);
        RefreshFor(UPDATE_MUTE, bRefresh);
        return bChanged;
    }
    case TALK_ACTION_FAR_MUTE:
        FarMute(static_cast<int>(data.wParam), data.lParam == 1);
        bRefresh = false;
        return true;
    case TALK_ACTION_GROUP_LISTEN:
        if (IsInHold())
        {
            bRefresh = false;
            return false;
        }
        voice_SwitchChannel(CHANNEL_GROUP);
        return true;
    case TALK_ACTION_VIDEO_LAYOUT:
        if (const auto* pLayout = static_cast<const ConfVideoLayout*>(data.pData))
            ReseizeVideo(pLayout->listMemberWindows, pLayout->rcLocalWindow);
        bRefresh = false;
        return true;
    case TALK_ACTION_LOCAL_VIDEO_OFF:
    case TALK_ACTION_LOCAL_VIDEO_ON: {
        const bool bChanged = ControlSessionVideo(data.eAction == TALK_ACTION_LOCAL_VIDEO_OFF);
        RefreshFor(UPDATE_VIDEO, bRefresh);
        return bChanged;
    }
    default:
        return false;
    }
}

void CLocalConfSession::ShowDialog(const char* pszUIName, bool& bRefresh)
{
    ChangeUI(pszUIName);
    bRefresh = true;
    CTalklogicManager::GetInstance()->UpdateWnd();
}

void* CLocalConfSession::GetDataToUI()
{
    m_tScreenData = {GetConfType(), {}, true};
    for (const CBaseSession* pMember : GetMembers())
    {
        CCallInfo* pCall = pMember->GetCallInfoAsSub();
        if (pCall == nullptr || pCall->m_iCallID == NO_CALL_ID)
            continue;
        m_tScreenData.listCallInfo.push_back(pCall);
        m_tScreenData.bEncrypted = m_tScreenData.bEncrypted && pCall->IsSRTPEncrypt();
    }
    return &m_tScreenData;
}

void CLocalConfSession::EstablishNewDial()
{
    CSessionManager* pSessions = CSessionManager::GetInstance();
    pSessions->HoldAllSession(nullptr);
    CSingleSession* pSession = pSessions->CreateSingleSession();
    if (pSession == nullptr)
        return;

    const CCallInfo* pFirst = GetCallInfo(0);
    pSession->EnterRoutine(RS_DIALING, new CCallInfo(pFirst != nullptr ? pFirst->m_pSipAccount : nullptr));
    pSessions->SetFocusSession(pSession);
}

bool CLocalConfSession::SetMute(int iMode, bool bForce)
{
    if (!bForce && (IsInHold() || GetHeldStatus() || configParser_GetConfigInt(cfg::AllowMute) != 1))
        return false;
    return ChangeMute(iMode, CONF_MUTE_CALL_ID, GetCallInfo(0));
}

bool CLocalConfSession::FarMute(int iCallID, bool bMute)
{
    CBaseSession* pMember = GetSessionByCallID(iCallID);
    return pMember != nullptr && pMember->FarMute(iCallID, bMute);
}

void CLocalConfSession::SetRecord(int iKeyIndex, DssKey_Type eKeyType)
{
    CBaseSession* pFirst = GetFirstSub();
    if (iKeyIndex < 0 || pFirst == nullptr)
        return;

    pFirst->SetRecord(iKeyIndex, eKeyType);
    CTalklogicManager::GetInstance()->UpdateWnd();
}

bool CLocalConfSession::ProcessURLRecord(int iCallID, bool bSucceeded, const char* pszReply)
{
    CBaseSession* pMember = GetSessionByCallID(iCallID);
    return pMember != nullptr && pMember->ProcessURLRecord(iCallID, bSucceeded, pszReply);
}

bool CLocalConfSession::ControlSessionVideo(bool bVideoOff)
{
    bool bChanged = false;
    for (CBaseSession* pMember : GetMembers())
        bChanged |= pMember->ControlSessionVideo(bVideoOff);
    return bChanged;
}

bool CLocalConfSession::ReseizeVideo(const std::list<KVA_BaseHelper::chRect>& listMemberWindows,
                                     KVA_BaseHelper::chRect rcLocal)
{
    bool bChanged = false;
    auto itWindow = listMemberWindows.begin();
    for (CBaseSession* pMember : GetMembers())
    {
        if (itWindow != listMemberWindows.end())
            bChanged |= pMember->ReseizeVideo(*itWindow++, rcLocal);
    }
    return bChanged;
}
