#pragma once

#include <callcore/ConnectingRoutine.h>

/// The call to a conference server, until it answers. When it fails, the calls that were to be merged come back.
class CNetworkConfConnectRoutine : public CConnectingRoutine
{
public:
    CNetworkConfConnectRoutine() : CConnectingRoutine(RS_NETWORK_CONF_CONNECT) {}

    void AfterRoutineCreate(void* pParam) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    SESSION_STATE GetHostSessionState() override { return SESSION_NETWORK_CONF_CONNECTING; }

private:
    void OnConferenceFailed(msgObject& msg, bool& bRefresh);
};
