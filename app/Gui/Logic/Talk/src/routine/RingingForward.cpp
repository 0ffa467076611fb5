// A ringing call: sending it elsewhere, on request or when nobody answers.

#include <callcore/RingingRoutine.h>

#include "RoutineSupport.h"

#include <callcore/DsskeyBindManager.h>
#include <callview/TalkUI.h>
#include <diversion/ForwardElement.h>
#include <keypanel/DssKeyBLFBase.h>
#include <lines/AccountManager.h>

namespace
{
/// Just short of the two minutes after which a call is normally refused.
constexpr int64_t MAX_NO_ANSWER_SECONDS = 116;
} // namespace

void CRingingRoutine::ForwardIncomingCall(std::string strTarget)
{
    RemoveInvalidChar(strTarget);
    if (strTarget.empty() || GetBindAccount() == nullptr || !fwd_BeAllowForwardTo(strTarget.c_str()))
        return;

    GetBindAccount()->RequestForward(m_pCallInfo->m_iCallID, strTarget.c_str());
    LogAsForwarded(strTarget);
    SendActionURL(ACTION_URL_FORWARD_INCOMING_CALL);
    Close();
}

void CRingingRoutine::LogAsForwarded(const std::string& strTarget)
{
    m_pCallInfo->m_eCallType = CALL_TYPE_FORWARDED;
    m_pCallSession->SaveCallLog(m_pCallInfo, TalkManager().GetNameFromContact(strTarget.c_str(), true), strTarget);
    m_pCallInfo->m_bSaveCallLog = false;
}

void CRingingRoutine::EnterPreFWD()
{
    m_bInForward = true;
    UpdateDialog();
}

void CRingingRoutine::ExitPreFWD()
{
    m_bInForward = false;
    m_strForwardTarget.clear();
    UpdateDialog();
}

bool CRingingRoutine::OnTextChange(const std::string& strText)
{
    return std::exchange(m_strForwardTarget, strText) != strText;
}

bool CRingingRoutine::OnKeyPress(int iKey)
{
    if (!m_bInForward || !IsSendDigitKey(iKey))
        return false;

    m_strForwardTarget = talkUI_GetInputContent();
    return DialByCurrentRoutine(m_strForwardTarget, "", DEFAULT_ACCOUNT_ID);
}

bool CRingingRoutine::DialByCurrentRoutine(const std::string& strNumber, const std::string&, int)
{
    if (!m_bInForward || strNumber.empty())
        return false;

    ForwardIncomingCall(strNumber);
    return true;
}

bool CRingingRoutine::ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount)
{
    if (m_bInForward && !strNumber.empty() && pAccount == GetBindAccount())
    {
        m_strForwardTarget = strNumber;
        ForwardIncomingCall(strNumber);
    }
    return false;
}

bool CRingingRoutine::OnForwardKey(CDssKey* pKey, bool& bRefresh)
{
    if (!fwd_IsForwadActive())
        return Decline(bRefresh);
    if (GetRoutineState() == RS_RECALL)
        return false;

    if (pKey->GetValue().empty())
        EnterPreFWD();
    else
        ForwardIncomingCall(pKey->GetValue());
    return true;
}

bool CRingingRoutine::OnNumberKey(CDssKey* pKey)
{
    const std::string strNumber = CallOutNumberOf(pKey);
    if (!m_bInForward || strNumber.empty())
        return TalkManager().CallOutByDsskey(AsSessionKey(pKey), true, "");

    m_strForwardTarget = strNumber;
    ForwardIncomingCall(strNumber);
    return true;
}

bool CRingingRoutine::ProcessBLF(CDssKeyBLFBase* pKey)
{
    if (pKey == nullptr || GetBindAccount() == nullptr)
        return false;

    std::string strUser;
    std::string strServer;
    GetSipInfoFromURI(pKey->GetValue(), strUser, strServer);

    const std::string& strCaller = m_pCallInfo->m_tRemoteInfo.strNumber;
    const bool bWatchesCaller =
        CAccountManager::GetInstance()->GetAccountByAccountId(pKey->GetLineID()) == GetBindAccount() &&
        (strCaller == strUser || strCaller == pKey->GetExtension());
    CDsskeyBindManager* pBinder = CDsskeyBindManager::GetInstance();
    if (bWatchesCaller && pBinder->GetSessionByDsskey(pKey) == nullptr)
    {
        pBinder->AddBinder(m_pCallSession, pKey, false);
        AnswerIncomingCall(true, AV_DEFAULT);
        return true;
    }

    if (!m_bInForward && IsSettingOn(cfg::ForbidBLFFWDIncoming))
        return false;

    ForwardIncomingCall(strServer.empty() ? strUser : "sip:" + strUser + "@" + strServer);
    return true;
}

void CRingingRoutine::SetFWDTimer()
{
    const int iAccountID = m_pCallInfo->GetAccountID();
    const FWDElem* pForward = fwd_GetFWDElemData(iAccountID, FWD_NO_ANSWER);
    if (pForward == nullptr || !fwd_IsForwardOn(iAccountID, FWD_NO_ANSWER))
        return;

    m_timerForward.Start(std::min<int64_t>(pForward->RingSeconds(), MAX_NO_ANSWER_SECONDS) * MS_PER_SECOND);
}

void CRingingRoutine::ForwardUnanswered()
{
    // Not into the entry field: the server may be keeping this forward, and the user may be half way through a number.
    std::string strTarget;
    if (fwd_GetCallForwardTarget(m_pCallInfo->GetAccountID(), FWD_NO_ANSWER, strTarget))
        ForwardIncomingCall(strTarget);
}
