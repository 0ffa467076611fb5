#pragma once

#include <callcore/BaseRoutine.h>
#include <callcore/RoutineData.h>

/// Tells the user that a call is parked against a line, and offers to retrieve it. There is no SIP call behind it.
class CParkNotifyRoutine : public CBaseRoutine
{
public:
    CParkNotifyRoutine() : CBaseRoutine(RS_PARK_NOTIFY) {}

    /// Takes a DataParkNotify, which is copied, or null.
    void AfterRoutineCreate(void* pParam) override;
    void BeforeRoutineDestroy(bool) override { CancelNotifyAlertTimer(); }
    void EndCall() override {}

    void OnFocusEvent(bool bFocused) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnSIPMsg(msgObject&, bool&) override { return false; }
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    bool ProcessBeforeCallOut(const std::string&, CAccount*) override { return true; }
    void* GetDataToUI() override { return &m_data; }
    SESSION_STATE GetHostSessionState() override { return SESSION_PARK_NOTIFY; }

private:
    void RetrievePark();
    void PalyNotifyAlert();
    void SetNotifyAlertTimer();
    void CancelNotifyAlertTimer() { m_timerAlert.Cancel(); }

    DataParkNotify m_data;
    CCallTimer m_timerAlert;
};
