#include <callcore/RecallRoutine.h>

#include "RoutineSupport.h"

void CRecallRoutine::AfterRoutineCreate(void*)
{
    OpenRingChannel();
    PrepareAlert(nullptr);
}

void CRecallRoutine::EndCall()
{
    // The call was answered long ago, so it is hung up and not refused.
    CBaseRoutine::EndCall(); // NOLINT(bugprone-parent-virtual-call)
}

bool CRecallRoutine::OnSIPMsg(msgObject& msg, bool&)
{
    if (msg.message != PHONE_MSG_CALL_FINISHED)
        return false;

    Close();
    return true;
}

bool CRecallRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    if (pAction->eAction != TALK_ACTION_CANCEL)
        return CRingingRoutine::OnActionEvent(pAction, bRefresh);

    HangUp();
    return true;
}

bool CRecallRoutine::AnswerIncomingCall(bool bSwitchChannel, CALL_AV_TYPE)
{
    StopRingToAnswer(bSwitchChannel);
    TalkManager().ProcessBeforeAnswerCall(m_pCallSession);
    SwitchTo(RS_TALKING);
    m_pCallSession->HoldSession(false, HOLD_NORMAL, false);
    return true;
}
