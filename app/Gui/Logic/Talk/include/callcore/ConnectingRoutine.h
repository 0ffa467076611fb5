#pragma once

#include <callcore/BaseRoutine.h>
#include <callcore/RoutineData.h>

/// An outgoing call whose INVITE is on its way. It moves on to ringback or talking, or fails.
class CConnectingRoutine : public CBaseRoutine
{
public:
    CConnectingRoutine() : CConnectingRoutine(RS_CONNECTING) {}

    void AfterRoutineCreate(void* pParam) override;
    void DestroyCallInfo() override { ReleaseLineAndCallInfo(); }

    void OnFocusEvent(bool) override {}
    bool OnTimer(uintptr_t, bool&) override { return false; }
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    bool ProcessBeforeCallOut(const std::string&, CAccount*) override { return false; }
    void* GetDataToUI() override;
    SESSION_STATE GetHostSessionState() override;
    bool CanBeSetAsNoFocused() override { return false; }

protected:
    explicit CConnectingRoutine(ROUTINE_STATE eState) : CBaseRoutine(eState) {}

    /// Runs just before the voice of the answered call starts.
    virtual void ProcessBeforeEnterTalk() {}
    /// Whether the call was placed to transfer another one to it.
    bool IsConsultation() const;

private:
    bool OnPreview(const msgObject& msg);
    void OnRingback(const msgObject& msg);
    void OnAnswered(const msgObject& msg);
    void OnAnsweredOnHold();
    void OnFailed(msgObject& msg);
    void OnReplaced(const msgObject& msg);
    bool OnCalleeId(const msgObject& msg, bool& bRefresh);

    DataConnect m_data;
};
