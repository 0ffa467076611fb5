#pragma once

#include <callcore/RingingRoutine.h>

/// A held call that rings again because its blind transfer failed. Answering resumes it and refusing hangs it up.
class CRecallRoutine : public CRingingRoutine
{
public:
    CRecallRoutine() : CRingingRoutine(RS_RECALL) {}

    void AfterRoutineCreate(void* pParam) override;
    void EndCall() override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    SESSION_STATE GetHostSessionState() override { return SESSION_RECALL; }

    bool AnswerIncomingCall(bool bSwitchChannel, CALL_AV_TYPE eKind) override;
    void RefuseIncomingCall(bool) override { HangUp(); }
};
