#pragma once

#include "WatchedParties.h"

#include <kva/Timer.h>

#include <map>

/// The SIP stack as the phone sees it, with the far end of every call. It speaks no SIP.
///
/// Left to itself it registers the enabled accounts, lets a dialled number ring and answer (486 is busy), and confirms
/// accept, hold, transfer and hang-up. In manual mode it only registers, and keeps track of the calls for the verbs.
class SipStack
{
public:
    explicit SipStack(bool bManual) : m_bManual(bManual) {}

    /// The phone has just started: there are no calls, and every account reports its state.
    void OnPhoneStarted();
    void OnServerMessage(const msgObject& msg);
    void OnClientRequest(int nAccountId, const msgObject& msg);

    int NewCallId();
    /// Offers a call and gives the phone's reply.
    std::optional<int> Ring(int nCallId, int nAccountId, const std::string& strNumber, const std::string& strName);

    /// False unless the phone has placed that call and it is not answered yet.
    bool Answer(int nCallId);
    bool Busy(int nCallId);
    /// False when there is no such call.
    bool HangUp(int nCallId);

    WatchedParties& Parties() { return m_parties; }

private:
    enum class State
    {
        Offered,
        Dialled,
        Talking
    };

    struct Call
    {
        State state = State::Offered;
        chThreadTimer answerTimer;
    };

    Call* FindCall(int nCallId, State state);
    void OnInvite(int nCallId, int nAccountId, const std::string& strTarget);
    void OnAccept(int nCallId);
    void OnHold(int nCallId, bool bHold);
    void OnTransfer(int nCallId, int nOtherCallId);
    void OnEnd(int nCallId);

    const bool m_bManual;
    std::map<int, Call> m_calls;
    WatchedParties m_parties;
    /// The phone takes the ids up to this one for pages and park notices, so a real stack's calls start above it.
    static constexpr int LAST_RESERVED_CALL_ID = 10;
    int m_nLastCallId = LAST_RESERVED_CALL_ID;
};
