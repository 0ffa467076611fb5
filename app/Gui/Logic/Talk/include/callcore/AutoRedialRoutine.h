#pragma once

#include <callcore/FinishedRoutine.h>

/// Follows a failed call while auto redial is on. It first asks whether to redial; after that the screen counts the
/// interval down and the same leg calls again.
class CAutoRedialRoutine : public CFinishedRoutine
{
public:
    CAutoRedialRoutine() : CFinishedRoutine(RS_AUTO_REDIAL) {}

    void AfterRoutineCreate(void* pParam) override;
    void OnFocusEvent(bool bFocused) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    SESSION_STATE GetHostSessionState() override { return SESSION_AUTO_REDIAL; }
    bool CanBeSetAsNoFocused() override { return true; }

private:
    void SetAutoRedialTimeOut(int iMilliseconds) { m_timerPrompt.Start(iMilliseconds); }
    void StopAsking();
    void OnConfirm();
    void RedialNow();
    void GiveUp();
    bool CreateNewDial();

    CCallTimer m_timerPrompt;
};
