#pragma once

#include <callcore/BaseSession.h>
#include <callcore/RoutineState.h>

#include <array>

class CBaseRoutine;

/// The session of one call leg. The leg's state is its routine, which gets every event and holds the call's record.
///
/// A leg that was started from another one, to consult before a transfer or to add a party, has that one as its
/// sponsor and is its follower.
class CSingleSession final : public CBaseSession
{
public:
    /// Replaces the routine; the only way a leg changes its state. `pParam` goes to the new routine as it is. With
    /// bBindLineKey the first routine takes a free line key of the call's account. False for a state that has no
    /// routine, for a null call and for a session that has ended.
    bool EnterRoutine(ROUTINE_STATE eState, CCallInfo* pCallInfo, void* pParam = nullptr, bool bBindLineKey = true);

    /// Null before the first routine and after the session's end.
    CBaseRoutine* GetRoutine() const { return m_pRoutine; }
    CCallInfo* GetCallInfo() const;
    bool BeHaveThisCallID(int iCallID) const;

    bool BeMulticastPage() const;
    bool BePageOut() const;
    /// 1 (highest) to 10 for a page that is received, 0 for one that is sent.
    int GetMulticastPriority() const;

    bool InLocalConf() const;
    bool IsFirstSubInConf() const;

    CSingleSession* GetSponsorSession(SPONSOR_TYPE eType) const;
    void SetSponsorSession(SPONSOR_TYPE eType, CSingleSession* pSponsor);
    CSingleSession* GetFollowSession(SPONSOR_TYPE eType) const;
    void SetFollowSession(SPONSOR_TYPE eType, CSingleSession* pFollower);
    /// Puts `pSession` between this session and its sponsor.
    void FwdSponsorOrFollow(SPONSOR_TYPE eType, CSingleSession* pSession);
    /// Releases every follower. The session's own sponsor stays.
    void CancelSponsor(SPONSOR_TYPE eType);
    bool InTransfer() const;
    bool InPreConf() const;
    /// Completes the transfer that this leg takes part in, from either side.
    void TranCurrentSession();

    /// Stops a voice path that was only held because its call was the only one.
    void StopHoldButUnstopSession();
    /// Logs the call and remembers its party for redial or call return.
    void SaveCallLog(CCallInfo* pCallInfo, const std::string& strForwardName, const std::string& strForwardNumber);

    void OnFocusEvent(bool bFocused) override;
    bool OnActionEvent(DataUI2Logic* pData, bool& bRefresh) override;
    bool OnTimer(uintptr_t uTimerID, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    void OnSubSessionExit(CBaseSession* /*pSub*/) override {}

    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;
    bool ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    SESSION_STATE GetSessionState() const override;
    void* GetDataToUI() override;
    CBaseSession* GetSessionByCallID(int iCallID) override;
    CCallInfo* GetCallInfoAsSub() const override { return GetCallInfo(); }
    bool CanBeSetAsNoFocused() override;
    bool BeAllowTransferTo() override;
    bool IsTalkSession() const override;
    bool IsInTalking() const override;
    bool IsInHold() const override;
    bool IsInHeld() const override;
    bool IsAllowPlayRingTone() const override;
    bool IsAllowAddToConf() override;

    void ExitSession(bool bEndCall, bool bResetIdle) override;
    void RefreshSession() override;
    void HoldSession(bool bHold, HOLD_TYPE eType, bool bByHost) override;
    bool DialByCurrentSession(const std::string& strNumber, const std::string& strName, int iAccountID) override;
    bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) override;
    bool SetMute(int iMode, bool bForce) override;
    bool FarMute(int iCallID, bool bMute) override;
    void ReStartTalk() override;
    void SetRecord(int iKeyIndex, DssKey_Type eKeyType) override;
    bool ProcessURLRecord(int iCallID, bool bSucceeded, const char* pszReply) override;
    void ResetRecordStatus() override;
    bool ControlSessionVideo(bool bVideoOff) override;
    bool ReseizeVideo(KVA_BaseHelper::chRect rcRemote, KVA_BaseHelper::chRect rcLocal) override;

private:
    void BeforeDelSession() override;
    void ReleaseSession() override;
    void RetireRoutine();
    bool StartRoutine(ROUTINE_STATE eState, CCallInfo* pCallInfo, void* pParam);
    void CloseCall(bool bEndCall);
    bool TakesDsskeys() const;

    CBaseRoutine* m_pRoutine = nullptr;
    std::array<CSingleSession*, SPONSOR_ALL> m_arrSponsors{};
    bool m_bFocused = false; ///< the last focus event, replayed to each new routine
    bool m_bExiting = false;
};

/// The session's routine when it is a single session in a routine of class R or a subclass; else null.
template <class R>
R* RoutineOf(const CBaseSession* pSession)
{
    const auto* pSingle = dynamic_cast<const CSingleSession*>(pSession);
    return pSingle != nullptr ? dynamic_cast<R*>(pSingle->GetRoutine()) : nullptr;
}
