#include <callcore/HostSession.h>

#include "routine/RoutineSupport.h"

#include <callcore/CallFunctions.h>
#include <callcore/CallInfo.h>
#include <callcore/MulticastPage.h>
#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>

#include <audiopath/Voice.h>
#include <keypanel/DssKeyBindSession.h>
#include <paramdb/ConfigParser.h>

bool CHostSession::IsInHold() const
{
    const CCallInfo* pCall = GetCallInfoAsSub();
    return pCall != nullptr && pCall->m_bLocalHold;
}

bool CHostSession::IsInHeld() const
{
    const CCallInfo* pCall = GetCallInfoAsSub();
    return pCall != nullptr && pCall->m_bRemoteHold;
}

bool CHostSession::ProcessBeforeCallOut(const std::string&, CAccount*)
{
    HoldSession(true, HOLD_NORMAL, false);
    return true;
}

bool CHostSession::ProcessChannelKey(int iKey, bool& bRefresh)
{
    if (configParser_GetConfigInt(cfg::HeadSetKeyInTalkSwitch) == 0 && voice_GetHeadsetStatus())
        return true;

    if (IsChannelKeyToExit(iKey) && !IsInHold())
    {
        ExitSessionAndSub();
        return true;
    }

    CBaseSession* pSub = GetChannelKeySession();
    return pSub != nullptr ? pSub->ProcessChannelKey(iKey, bRefresh) : Decline(bRefresh);
}

bool CHostSession::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    auto* pCallKey = dynamic_cast<CDssKeyBindSession*>(pKey);
    if (pCallKey == nullptr)
        return Decline(bRefresh);

    const DssKey_Type eType = pKey->GetDsskeyType();
    if (eType == DT_PAGING)
        return CMulticastPage::GetInstance()->CallPageOut(pKey->GetLabel(), pCallKey->GetCallOutNumber(), pCallKey);

    if (eType == DT_LINE)
        CTalklogicManager::GetInstance()->EnterDialUI(pCallKey, "");
    else if (IsNumberKey(eType))
        CTalklogicManager::GetInstance()->CallOutByDsskey(pCallKey, false, "");
    else
        return Decline(bRefresh);
    return true;
}

bool CHostSession::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr)
        return false;

    if (IsNumberKey(pKey->GetDsskeyType()))
    {
        ExitSessionAndSub();
        return true;
    }
    if (pKey->GetDsskeyType() != DT_LINE)
        return Decline(bRefresh);

    HoldSession(!IsInHold(), HOLD_NORMAL, false);
    if (IsInHold())
        CTalklogicManager::GetInstance()->EnterDialUI("", GetNewCallAccountID(*pKey), TALK_CALLOUT_NORMAL);
    return true;
}

bool CHostSession::ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr)
        return false;
    if (!IsCallKey(pKey->GetDsskeyType()))
        return Decline(bRefresh);

    CSessionManager::GetInstance()->SetFocusSession(this);
    return true;
}

bool CHostSession::OnEndAction(const DataUI2Logic& data)
{
    if (data.wParam == CANCEL_BY_REQUEST && IsInHold())
        return false;

    ExitSessionAndSub();
    return true;
}

bool CHostSession::OnHoldAction(bool bHold, bool& bRefresh)
{
    HoldSession(bHold, HOLD_NORMAL, false);
    RefreshFor(UPDATE_HOLD, bRefresh);
    return true;
}

void CHostSession::RefreshFor(UPDATE_REASON eReason, bool& bRefresh)
{
    bRefresh = false;
    CTalklogicManager::GetInstance()->UpdateWnd(eReason);
}
