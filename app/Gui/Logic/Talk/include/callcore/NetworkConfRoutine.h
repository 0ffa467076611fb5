#pragma once

#include <callcore/TalkRoutine.h>

/// The call to a conference that a server mixes. It behaves like any talking call, but cannot be transferred.
class CNetworkConfRoutine : public CTalkRoutine
{
public:
    CNetworkConfRoutine() : CTalkRoutine(RS_NETWORK_CONF) {}

    void AfterRoutineCreate(void*) override { SetTalkState(); }
    void BeforeRoutineDestroy(bool) override {}
    void OnFocusEvent(bool) override {}
    void* GetDataToUI() override { return FillRecord(TRAN_STATE_NETWORK_CONF); }
    SESSION_STATE GetHostSessionState() override { return SESSION_NETWORK_CONF; }
    bool IsAllowTran() override { return false; }

    /// Asks the server to take over a talking call. That session stays until the server ends its call.
    void AddToConf(CSingleSession* pSession);
};
