#pragma once

#include <callcore/ConnectingRoutine.h>

/// An outgoing call that rings at the far end. While it has the focus the caller hears the ringback tone, or the far
/// end's early media.
class CRingbackRoutine : public CConnectingRoutine
{
public:
    CRingbackRoutine() : CConnectingRoutine(RS_RINGBACK) {}

    void AfterRoutineCreate(void*) override {}
    void BeforeRoutineDestroy(bool bSessionGoesOn) override;
    void BeforeExit() override { StopRingbackTone(); }

    void OnFocusEvent(bool bFocused) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn) override;

    SESSION_STATE GetHostSessionState() override;
    bool CanBeSetAsNoFocused() override;

private:
    void ProcessBeforeEnterTalk() override { StopRingbackTone(); }
    void PlayRingbackTone();
    void StopRingbackTone();
};
