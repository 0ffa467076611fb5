#pragma once

// The keys of a call center agent. The call center library does the signalling.

#include <agentdesk/CallCenterApi.h>
#include <keypanel/DssKey.h>
#include <kva/Timer.h>

/// Has the ACD and hoteling keys follow the states that the server and the call center library report.
void RegisterAcdMSGHandler();

/// Logs the agent in, changes the agent's state and shows it. If the settings say so, an agent that is unavailable
/// becomes available again after a while.
class CDssKeyACD final : public CDssKey
{
public:
    CDssKeyACD() : CDssKey(DT_ACD, "ACD") {}

    bool OnKeyPress() override;
    bool OnTimer(uintptr_t uTimerId) override;
    void ProcessACDStatus(ACD_STATUS eStatus);

private:
    void InitDssKeyImpl(DssKeyLogicData& data) override;
    void FillDisplayData(DssKeyLogicData& data) override;
    void ShowStatus(ACD_STATUS eStatus) const;

    int m_iAccountId = -1;
    chScopedTimer m_timerAutoAvailable;
};

/// Logs a guest in or out.
class CDssKeyHoteling final : public CDssKey
{
public:
    CDssKeyHoteling() : CDssKey(DT_HOTELING, "Hoteling") {}

    bool OnKeyPress() override;
    void ProcessHotelingStatus(bool bLoggedIn) { LightCtrl(bLoggedIn ? DL_GREEN : DL_OFF, false); }
};

/// Asks the server to trace the focused call, or the last one.
class CDsskeyACDTrace final : public CDssKey
{
public:
    CDsskeyACDTrace() : CDssKey(DT_ACD_TRACE, "Trace") {}
    bool OnKeyPress() override;
};

/// Tags the focused call, or the last one, with its value; without one it asks for the code.
class CDsskeyDispositionCode final : public CDssKey
{
public:
    CDsskeyDispositionCode() : CDssKey(DT_DISPOSITION_CODE, "DispCode") {}
    bool OnKeyPress() override;
};

/// Brings the supervisor whose number is its value into the focused call; without one it asks for the number.
class CDsskeyEmergencyEscalation final : public CDssKey
{
public:
    CDsskeyEmergencyEscalation() : CDssKey(DT_EMERGENCY_ESCALATION, "Emergency") {}
    bool OnKeyPress() override;
};
