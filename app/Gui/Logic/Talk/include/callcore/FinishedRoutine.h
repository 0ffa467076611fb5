#pragma once

#include <callcore/BaseRoutine.h>
#include <callcore/RoutineData.h>

/// The last screen of a leg: the talk time, or why the call failed. It closes itself after the busy tone.
class CFinishedRoutine : public CBaseRoutine
{
public:
    CFinishedRoutine() : CFinishedRoutine(RS_FINISHED) {}

    /// Takes the talk time ("00:01:05") or a reason as C text, or null.
    void AfterRoutineCreate(void* pParam) override;
    void BeforeRoutineDestroy(bool bSessionGoesOn) override;

    void OnFocusEvent(bool bFocused) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnSIPMsg(msgObject&, bool&) override { return false; }
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    bool ProcessBeforeCallOut(const std::string&, CAccount*) override { return true; }
    void* GetDataToUI() override { return &m_data; }
    SESSION_STATE GetHostSessionState() override { return SESSION_FINISHED; }
    bool CanBeSetAsNoFocused() override { return false; }

protected:
    explicit CFinishedRoutine(ROUTINE_STATE eState) : CBaseRoutine(eState) {}

    void UnmuteAfterLastCall();
    /// A dial screen on this call's account, not focused yet; null when the phone has no room for it.
    CSingleSession* OpenDialSession();

    DataCallFinished m_data;

private:
    void TakeText(const char* pszText);
    bool CreateNewDial();
    void SetToneDelay(int64_t iMilliseconds) { m_timerClose.Start(iMilliseconds); }
    void CancelToneDelay() { m_timerClose.Cancel(); }

    CCallTimer m_timerClose;
};
