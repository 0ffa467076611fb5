#pragma once

#include <callcore/CallOutParam.h>
#include <callcore/ConnectingRoutine.h>

/// An outgoing call on a shared line, waiting for the server to grant it an appearance. The INVITE follows the grant.
class CBLAConnectingRoutine : public CConnectingRoutine
{
public:
    CBLAConnectingRoutine() : CConnectingRoutine(RS_BLA_CONNECT) {}

    /// Takes a BLAConnect_Param, which is copied.
    void AfterRoutineCreate(void* pParam) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;

private:
    void SetRemoteInfo();
    bool CheckBLA();
    bool BeNeedSeizeLine() const;
    void CallOut(CallOut_Param* pParam);

    BLAConnect_Param m_param;
};
