#pragma once

#include <callcore/SingleSession.h>

#include <atomic>
#include <list>
#include <vector>

class CDssKeyLine;

/// The parties that the phone holds at once. A conference counts its members, a transfer pair counts once.
inline constexpr int MAX_SESSION_NUM = 6;

/// Owns the sessions, in one ordered list, and knows which of them has the focus: the one that the call screen shows
/// and the keys act on.
///
/// A session is visible unless it is hidden, and top-level unless it has a host. Lookups answer with the first match
/// in list order, or null. GUI thread only, except for HasVisibleSession.
class CSessionManager
{
public:
    static CSessionManager* GetInstance();

    /// Takes a session from `new` and lists it after `pAfter`, or last. The focus stays where it is. At the party
    /// limit a single session is refused: it is deleted, and the answer is false.
    bool AddSession(CBaseSession* pSession, const CBaseSession* pAfter);
    /// A new, listed single session that still needs its first routine; null at the party limit.
    CSingleSession* CreateSingleSession(const CBaseSession* pAfter = nullptr);
    /// Ends a listed session and hands its focus and line key on. For bResetIdle see CBaseSession::ExitSession.
    bool DeleteSession(CBaseSession* pSession, bool bResetIdle);

    const std::list<CBaseSession*>& GetSessionList() const { return m_listSessions; }
    /// A copy of the list, for a walk that may add or end sessions. Skip those that have ended meanwhile.
    std::vector<CBaseSession*> GetSessionSnapshot() const;
    int GetSessionListSize(bool bVisibleOnly) const;
    /// May be called from any thread.
    bool HasVisibleSession() const { return m_bHasVisibleSession; }

    // The focus.
    CBaseSession* GetFocusedSession() const { return m_pFocusedSession; }
    int GetFocusedSessionID() const;
    bool IsFocusedSession(int iSessionID) const;
    /// False for null and for the session that has the focus already.
    bool SetFocusSession(CBaseSession* pSession);
    /// By position in the list, hidden sessions counted. False for a position outside the list and for the one that
    /// the focus last went to, even where another session stands now because sessions before it have ended. The
    /// focused session's new position is taken: the answer is true, and it keeps the focus.
    bool SetFocusSession(int iPosition);
    bool SetFocusSessionByID(int iSessionID);
    void SetFirstUnhideSessionFocused();
    /// Prefers a call that talks, rings or dials, then one on hold, then any.
    void ResetFocusedSession(const CBaseSession* pExcept);
    void ResetFocusedByLastSessionID(int iSessionID, const CBaseSession* pExcept);
    /// Ends the focused session if it cannot live without the focus; true when it did.
    bool ProcessBeforeSwitchSession();

    // The visible sessions, for the screens.
    /// -1 without a focus.
    int GetFocusedIndexOfUnhideSession() const;
    /// Answers with the position of the focused session among the ids, 0 without one.
    int GetAllSessionID(std::vector<int>& vecIDs) const;
    /// The records of `iCount` sessions (-1: all) from position `iStart` on; good until the next call.
    std::list<DataLogic2UI>& GetSessionData(int iStart, int iCount);

    // Lookups.
    CBaseSession* GetSession(int iSessionID) const;
    /// The top-level session that carries the call, itself or in a sub-session.
    CBaseSession* GetSessionByCallID(int iCallID) const;
    CSingleSession* GetSessionByBLAIndex(int iAccountID, int iIndex) const;
    CSingleSession* GetFirstSessionByBLAAccount(int iAccountID) const;
    CSingleSession* GetFirstIncomingCallSession() const;
    CBaseRoutine* FindRoutineByCallID(int iCallID) const;
    CBaseRoutine* FindRoutineByCallInfo(const CCallInfo* pCallInfo) const;
    /// The call of a single session, or the current call of a transfer pair.
    CCallInfo* GetBaseSessionCallInfo(const CBaseSession* pSession) const;
    /// The name, or else the number, of the first caller that rings.
    bool GetIncomingCallName(std::string& strName) const;

    // Questions about all calls. The IsAll... questions are false without any session.
    bool IsMaxSessionNum() const;
    bool IsTalkingSessionExist() const;
    bool IsAllSessionRinging() const;
    bool IsAllSessionHold() const;
    bool IsAllOtherSessionHold(int iSessionID) const;
    bool IsAnotherSessionParkNotify(int iSessionID) const;
    bool IsOnlyBeTransferInRingback(const CBaseSession* pSession) const;
    bool IsUnignoredRingSessionExist(const CSingleSession* pExcept) const;
    bool IsCallWaitingToneTimerExistBefore(const CSingleSession* pSession) const;
    bool IsNeedPlayCallWaitingTone() const;
    bool IsIntercomCallExist() const;
    bool BeHavePageOutCall() const;
    /// Always false: a local conference carries no video.
    bool IsExistRingSessionInVideoConf() const { return false; }
    int GetAutoRedialSessionNum() const;
    int GetCodecSessionNum(const char* pszCodec) const;
    int GetSRTPSessionNum() const;
    bool IsAllowCreateNewCall() const;
    bool IsAllowTranTo(CBaseSession* pFirst, CBaseSession* pSecond) const;
    int GetNumberOfAllowTranTo() const;

    /// Whether a visible session other than `pExcept` is in a routine of class R or a subclass.
    template <class R>
    bool IsSessionExist(const CBaseSession* pExcept, bool bTopLevelOnly) const
    {
        for (const CBaseSession* pSession : m_listSessions)
        {
            const bool bCounts =
                pSession != pExcept && !pSession->IsHide() && !(bTopLevelOnly && pSession->GetHostSession() != nullptr);
            if (bCounts && RoutineOf<R>(pSession) != nullptr)
                return true;
        }
        return false;
    }

    /// Ends every session, hidden or not, that is in a routine of class R or a subclass.
    template <class R>
    void ExitSession()
    {
        for (CBaseSession* pSession : GetSessionSnapshot())
        {
            if (RoutineOf<R>(pSession) != nullptr)
                pSession->ExitSession(true, true);
        }
    }

    void ExitAllSession(const CBaseSession* pExcept);
    /// Holds every top-level session but the one that is, or hosts, `pExcept`.
    void HoldAllSession(const CBaseSession* pExcept);
    bool UnHoldSessionByID(int iSessionID);

    // Conferences.
    bool IsAllowCreateLocalConf() const;
    CONFERENCE_ERROR GetConferenceErrorCode() const;
    /// Joins all top-level sessions in a local conference, which gets the focus.
    bool EstablishLocalConf(CBaseSession* pSession);
    /// Shows the calls again that were hidden for a server conference.
    void ShowSessionAddToConf();

    /// Raises the action URL event for a change between idle and busy. Calls that only ring count as idle.
    void SendSessionStatusChangeURL(CCallInfo* pCallInfo);
    /// Gives the audio back to another page that is still running; false when there is none.
    bool RestartOtherTalkPaging(int iSessionID);
    /// Gives a free line key to the first call on its account that has none.
    void ReBindLineDsskey(CDssKeyLine* pKey);

private:
    friend class CBaseSession;

    CSessionManager() = default;

    void PublishVisibility();
    /// True for a session of the list that has not begun to end.
    bool IsListed(const CBaseSession* pSession) const;
    void MoveFocusTo(CBaseSession& session);
    /// Answers with the line key that the session leaves free, if any.
    CDssKeyLine* EndSession(CBaseSession& session);
    void OnLastVisibleSessionGone(bool bResetIdle);
    void OnSessionsRemain(CDssKeyLine* pFreedKey, int iLastFocusedID);

    std::list<CBaseSession*> m_listSessions;
    CBaseSession* m_pFocusedSession = nullptr;
    /// Where in the list the focus went at its last change, however it was asked for; -1 before the first. Ending
    /// sessions leaves it as it is.
    int m_iFocusedPosition = -1;
    std::list<DataLogic2UI> m_listScreenData;
    bool m_bPhoneIdle = true;
    std::atomic<bool> m_bHasVisibleSession = false;
};
