#pragma once

#include <callcore/HostSession.h>
#include <callcore/RoutineData.h>

class CSingleSession;

/// The two legs of a call that the far end is transferring: the talk leg, with the party that transfers us, and the
/// ringback leg, towards the new party.
///
/// One leg is current: the ringback leg at first, once the new party answers and while the old party holds us; the
/// talk leg when the old party takes us back. The pair dissolves when either leg ends, and the other goes on alone.
class CBeTransferredSession final : public CHostSession
{
public:
    /// Joins two listed sessions in a new pair, which takes over the talk leg's host, focus and keys. Null when
    /// either has ended.
    static CBeTransferredSession* Pair(CSingleSession& talkLeg, CSingleSession& ringbackLeg);

    bool IsCurrentTalk() const { return m_bCurrentTalk; }
    void ExitSessionAndSub() override;

    void OnFocusEvent(bool bFocused) override;
    bool OnActionEvent(DataUI2Logic* pData, bool& bRefresh) override;
    bool OnTimer(uintptr_t uTimerID, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    void OnSubSessionExit(CBaseSession* pLeg) override;
    bool ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    void* GetDataToUI() override;
    CBaseSession* GetSessionByCallID(int iCallID) override;
    CCallInfo* GetCallInfoAsSub() const override;
    bool IsInTalking() const override;
    bool IsAllowPlayRingTone() const override;
    bool IsAllowAddToConf() override { return false; }

    /// Dissolves the pair; its legs stay. A last leg takes the pair's place in a conference.
    void ExitSession(bool bEndCall, bool bResetIdle) override;
    void HoldSession(bool bHold, HOLD_TYPE eType, bool bByHost) override;
    bool SetMute(int iMode, bool bForce) override;
    bool FarMute(int iCallID, bool bMute) override;
    void ReStartTalk() override;
    void SetRecord(int iKeyIndex, DssKey_Type eKeyType) override;
    bool ProcessURLRecord(int iCallID, bool bSucceeded, const char* pszReply) override;
    void ResetRecordStatus() override;
    bool ControlSessionVideo(bool bVideoOff) override;

    /// Ends both legs and the pair. Without bEndCalls the far ends are not hung up on.
    void ExitWithLegs(bool bEndCalls);

private:
    CBeTransferredSession(CSingleSession& talkLeg, CSingleSession& ringbackLeg);

    CBaseSession* GetChannelKeySession() const override;
    int GetNewCallAccountID(CDssKeyBindSession& lineKey) const override;

    CSingleSession* GetCurrentLeg() const { return m_bCurrentTalk ? m_pTalkLeg : m_pRingbackLeg; }
    void ChangeCurrentSession(bool bTalk);
    void ShowHoldOnRingbackLeg(bool bHold);
    void ExitTalkLeg();
    /// Forgets a leg, which may be null, gives it another host and answers with it.
    static CSingleSession* ReleaseLeg(CSingleSession*& pLeg, CBaseSession* pNewHost);
    bool OnTalkLegSIPMsg(msgObject& msg, bool& bRefresh);
    bool OnRingbackLegSIPMsg(msgObject& msg, bool& bRefresh);
    bool OnCurrentTalkAction(DataUI2Logic& data, bool& bRefresh);

    CSingleSession* m_pTalkLeg;
    CSingleSession* m_pRingbackLeg;
    bool m_bCurrentTalk = false;
    DataTalking2UI m_tScreenData;
};
