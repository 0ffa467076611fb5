#pragma once

#include <callcore/CallTimer.h>
#include <callcore/HostSession.h>

#include <list>
#include <vector>

/// The far parties that the phone can mix.
inline constexpr int MAX_CONF_MEMBERS = 2;

/// The screen record of a local conference.
struct DataLocalConf
{
    int iConfType = 0;
    std::list<CCallInfo*> listCallInfo;
    bool bEncrypted = false; ///< every listed call uses SRTP
};

/// The data of the video layout action in a conference.
struct ConfVideoLayout
{
    std::list<KVA_BaseHelper::chRect> listMemberWindows;
    KVA_BaseHelper::chRect rcLocalWindow;
};

/// A three-way call that the phone mixes itself. Its members are the sessions whose host it is, in list order.
///
/// CSessionManager::EstablishLocalConf builds it. The members are held and resumed together. It ends when the user
/// ends it (with both calls), splits it (both stay, held) or when one call ends (the other goes on alone).
class CLocalConfSession final : public CHostSession
{
public:
    CLocalConfSession();

    /// Starts mixing, once the members have joined.
    void AfterSessionCreate();
    void ExitSessionAndSub() override;
    void SplitConf();
    bool RemoveConfParty(int iCallID);
    /// Holds the conference and opens a dial screen on its account.
    void EstablishNewDial();

    CBaseSession* GetFirstSub() const;
    int GetCountOfConfParty() const;
    CCallInfo* GetCallInfo(int iIndex) const;
    /// The other member when there are exactly two, else null.
    CBaseSession* GetAnother(const CBaseSession* pMember) const;
    /// True when every member is held by its far end.
    bool GetHeldStatus() const;
    bool IsOneSessionTalkingAtLeast() const;
    /// True when both members have reached the talk, so that their codecs are settled.
    bool IsNeedNegotiationParamCodec() const;
    /// Always 0: the phone mixes audio only.
    int GetConfType() const { return 0; }

    /// The member whose line key the conference took over.
    int GetBindDsskeySessionID() const { return m_iBindDsskeySessionID; }
    void SetBindDsskeySession(int iSessionID) { m_iBindDsskeySessionID = iSessionID; }

    void OnFocusEvent(bool bFocused) override;
    bool OnActionEvent(DataUI2Logic* pData, bool& bRefresh) override;
    bool OnTimer(uintptr_t uTimerID, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    void OnSubSessionExit(CBaseSession* pMember) override;
    void OnSubSessionChanged(CBaseSession* pMember) override;
    bool ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;

    void* GetDataToUI() override;
    CBaseSession* GetSessionByCallID(int iCallID) override;
    CCallInfo* GetCallInfoAsSub() const override { return GetCallInfo(0); }
    bool IsInTalking() const override;
    bool IsAllowPlayRingTone() const override { return true; }
    bool IsAllowAddToConf() override { return true; }

    /// Dissolves the conference; its members stay, as sessions of their own.
    void ExitSession(bool bEndCall, bool bResetIdle) override;
    void HoldSession(bool bHold, HOLD_TYPE eType, bool bByHost) override;
    bool SetMute(int iMode, bool bForce) override;
    bool FarMute(int iCallID, bool bMute) override;
    void SetRecord(int iKeyIndex, DssKey_Type eKeyType) override;
    bool ProcessURLRecord(int iCallID, bool bSucceeded, const char* pszReply) override;
    bool ControlSessionVideo(bool bVideoOff) override;
    using CBaseSession::ReseizeVideo;
    bool ReseizeVideo(const std::list<KVA_BaseHelper::chRect>& listMemberWindows, KVA_BaseHelper::chRect rcLocal);

private:
    void ReleaseSession() override;
    CBaseSession* GetChannelKeySession() const override { return GetFirstSub(); }
    int GetNewCallAccountID(CDssKeyBindSession& lineKey) const override;

    std::vector<CBaseSession*> GetMembers() const;
    bool OnMediaAction(const DataUI2Logic& data, bool& bRefresh);
    void ShowDialog(const char* pszUIName, bool& bRefresh);
    void ChangeConfState(bool bStart);
    void ReStartConf();
    bool IsAllowTranOthersAfterExit() const;
    bool TranAfterConfExit();
    void PassKeyToSurvivor(const CBaseSession& leaver, CBaseSession& survivor);

    DataLocalConf m_tScreenData;
    int m_iBindDsskeySessionID = NO_SESSION_ID;
    bool m_bMixing = false;
    /// The calls the mixer was started with. A member's call can be replaced while the mixer runs, and the mixer must
    /// still be stopped with the call that it is playing.
    std::vector<int> m_vecMixedCallIDs;
    CCallTimer m_timerResumeGuard;
};
