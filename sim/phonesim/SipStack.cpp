/*
 * Plays the server and the far end of the phone's calls. Requests from the phone and verbs from
 * phonectl come in; events go out to the GUI thread, and line states to every thread. The calls
 * are kept by id with a state, and an answer or a busy signal takes effect only on a call that is
 * still Dialled. Left to itself, it reacts to a request with the same methods that the verbs use;
 * in manual mode a call request only updates the records, and the events wait for a verb.
 */
#include "SipStack.h"

#include <kva/Messaging.h>
#include <lines/LineState.h>
#include <misc/CharField.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <protocol/VoiceParam.h>

namespace
{

constexpr int RINGING_MS = 1500;
constexpr char BUSY_REASON[] = "Busy Here";
constexpr int CALL_ADMITTED = 1;
constexpr int TRANSFER_SUCCEEDED = 0;
constexpr int MESSAGE_DELIVERED = 0;
constexpr int HOLD_BIT = 1;
constexpr int32_t MEDIA_SEND_RECEIVE = 0;

// Posts without waiting for the phone; Ring sends instead, because it needs the reply. The result
// of a text message carries an account id in place of the call id.
void Tell(unsigned uEvent, int nCallId, int nValue = 0, int nSize = 0, const void* pData = nullptr)
{
    msgPostMsgToThreadEx(msgThreadHandle(GUI_THREAD_NAME), uEvent, static_cast<unsigned>(nCallId), nValue, nSize,
                         pData);
}

/// One audio stream of G.711 between two documentation addresses.
void TellEstablished(int nCallId, int32_t nDirection = MEDIA_SEND_RECEIVE)
{
    // The struct travels as a block of bytes, so the fields that are not set below have to be
    // zero.
    VOICE_PARAM media{};
    CopyToField(media.local_ip, "192.0.2.10");
    CopyToField(media.audio_remote_ip, "192.0.2.20");
    media.audio_local_rtp_port = media.audio_remote_rtp_port = 11780;
    // RTCP takes the port after RTP, here 11781 after 11780.
    media.audio_local_rtcp_port = media.audio_remote_rtcp_port = media.audio_local_rtp_port + 1;
    CopyToField(media.audio_encode_codec, "PCMU");
    CopyToField(media.audio_decode_codec, "PCMU");
    media.audio_codec_rate = 8000;
    media.dtmf_payload = 101;
    media.audio_send_recv = nDirection;
    Tell(PHONE_MSG_CALL_ESTABLISHED, nCallId, 0, sizeof media, &media);
}

/// A direct-IP account has no server to register with.
void ReportLineState(int nAccountId)
{
    // The id can come straight from a message parameter, so its range is checked before any
    // setting is read.
    if (nAccountId < 0 || nAccountId >= MAX_ACCOUNT_COUNT ||
        configParser_GetAccountInt(cfg::AccountDirectIP, nAccountId) != 0)
        return;

    const bool bEnabled = configParser_GetAccountInt(cfg::AccountEnable, nAccountId) != 0;
    msgBroadpostThreadMsg(BROAD_MSG_LINE_STATE, static_cast<unsigned>(nAccountId),
                          bEnabled ? LS_REGISTERED : LS_DISABLED);
}

/// A far party on the server of the account.
sipua_user_info_t Party(int nAccountId, const std::string& strNumber, const std::string& strName)
{
    sipua_user_info_t party{};
    CopyToField(party.user_name, strNumber);
    CopyToField(party.display_name, strName);
    CopyToField(party.server_name, configParser_GetAccountString(cfg::AccountSIPServerHost, nAccountId));
    return party;
}

/// "486" of "sip:486@host" and of "<sip:486@host>;tag".
std::string UserOf(const std::string& strTarget)
{
    // Without an "@" the whole text is kept, and without a ":" npos + 1 is 0, so a bare "486"
    // comes back unchanged.
    const std::string strUser = strTarget.substr(0, strTarget.find('@'));
    return strUser.substr(strUser.find(':') + 1);
}

} // namespace

void SipStack::OnPhoneStarted()
{
    // Calls of the phone before a restart must not be open to verbs any more. The id counter goes
    // on from where it was.
    m_calls.clear();
    for (int nAccountId = 0; nAccountId < MAX_ACCOUNT_COUNT; ++nAccountId)
    {
        if (configParser_GetAccountInt(cfg::AccountEnable, nAccountId) != 0)
            ReportLineState(nAccountId);
    }
}

void SipStack::OnServerMessage(const msgObject& msg)
{
    if (msg.message == BROAD_MSG_CONFIG_CHANGE && msg.SignedWParam() == ST_ACCOUNT)
        ReportLineState(msg.SignedLParam());

    // Edited keys may watch other numbers, so the states are reported afresh, just as on a query.
    const bool bKeysEdited = msg.message == BROAD_MSG_CONFIG_CHANGE && msg.SignedWParam() == ST_DSSKEY_EDITED;
    if (bKeysEdited || msg.message == SIP_REQ_QUERY_BLF_STATUS)
        m_parties.Report();
}

void SipStack::OnClientRequest(int nAccountId, const msgObject& msg)
{
    const int nCallId = msg.SignedWParam();
    switch (msg.message)
    {
    case SIP_REQ_REGISTER:
        return ReportLineState(nAccountId);
    case SIP_REQ_INVITE:
        return OnInvite(nCallId, nAccountId, msg.ExtraText());
    case SIP_REQ_ACCEPT:
        return OnAccept(nCallId);
    case SIP_REQ_HOLD:
    case SIP_REQ_PUBLIC_HOLD:
    case SIP_REQ_PRIVATE_HOLD:
        // Bit 0 alone decides: set means hold, clear means resume.
        return OnHold(nCallId, (msg.lParam & HOLD_BIT) != 0);
    case SIP_REQ_TRANSFER:
        return OnTransfer(nCallId, msg.SignedLParam());
    case SIP_REQ_TEXT_MESSAGE:
        // Confirmed in manual mode too, unlike the call requests.
        return Tell(PHONE_MSG_SMS_RESULT, nAccountId, MESSAGE_DELIVERED);
    case SIP_REQ_HANG_UP:
    case SIP_REQ_REFUSE:
    case SIP_REQ_FORWARD:
        return OnEnd(nCallId);
    default:
        return;
    }
}

int SipStack::NewCallId()
{
    // Calls that the phone places are recorded under ids that come with its requests, so the
    // counter alone could hit one in use. The first id is 11, or 12 if the phone already has a
    // call 11.
    while (m_calls.contains(++m_nLastCallId))
    {
    }
    return m_nLastCallId;
}

std::optional<int> SipStack::Ring(int nCallId, int nAccountId, const std::string& strNumber, const std::string& strName)
{
    sipua_ext_user_info_t caller{};
    caller.user = Party(nAccountId, strNumber, strName);

    const std::optional<int> reply =
        msgTrySendMsgToThread(msgThreadHandle(GUI_THREAD_NAME), {PHONE_MSG_CALL_INCOME, static_cast<unsigned>(nCallId),
                                                                 nAccountId, sizeof caller, &caller});
    // A call that was refused or got no reply leaves no record, so the verbs do not find it.
    if (reply == CALL_ADMITTED)
        m_calls[nCallId].state = State::Offered;
    return reply;
}

bool SipStack::Answer(int nCallId)
{
    Call* pCall = FindCall(nCallId, State::Dialled);
    if (pCall == nullptr)
        return false;

    // A verb can be quicker than the timer, which then has nothing left to do.
    pCall->answerTimer.KillTimer();
    pCall->state = State::Talking;
    TellEstablished(nCallId);
    return true;
}

bool SipStack::Busy(int nCallId)
{
    if (FindCall(nCallId, State::Dialled) == nullptr)
        return false;

    m_calls.erase(nCallId);
    // The size includes the terminator: 10 bytes for the 9 characters.
    Tell(PHONE_MSG_CALL_FAIL, nCallId, SIP_BUSY_HERE, sizeof BUSY_REASON, BUSY_REASON);
    return true;
}

bool SipStack::HangUp(int nCallId)
{
    // Works in any state. A second hang-up finds nothing to erase and sends no second event.
    if (m_calls.erase(nCallId) == 0)
        return false;

    Tell(PHONE_MSG_CALL_FINISHED, nCallId);
    return true;
}

// The pointer holds until that call is erased; other entries of a map can come and go.
SipStack::Call* SipStack::FindCall(int nCallId, State state)
{
    const auto it = m_calls.find(nCallId);
    return it != m_calls.end() && it->second.state == state ? &it->second : nullptr;
}

void SipStack::OnInvite(int nCallId, int nAccountId, const std::string& strTarget)
{
    Call& call = m_calls[nCallId];
    call.state = State::Dialled;
    if (m_bManual)
        return;

    Tell(PHONE_MSG_CALL_TRYING, nCallId);
    if (UserOf(strTarget) == std::to_string(SIP_BUSY_HERE))
    {
        // Erases the record that `call` refers to, so nothing below may run after it.
        Busy(nCallId);
        return;
    }
    if (const std::optional<std::string> caller = m_parties.PickUp(UserOf(strTarget)))
    {
        // As a server does on a pickup: the answer names the caller taken over, not the code that was dialled.
        const sipua_user_info_t party = Party(nAccountId, *caller, "");
        Tell(PHONE_MSG_CALLEE_ID, nCallId, 0, sizeof party, &party);
        // A pickup is answered at once, with no ringback; the caller's identity has gone out
        // before.
        Answer(nCallId);
        return;
    }
    Tell(PHONE_MSG_CALL_RINGBACK, nCallId, RINGBACK_LOCAL);
    // Captures the id and not the record: Answer looks the call up again and does nothing unless
    // it is still Dialled.
    call.answerTimer.SetSingleShot(RINGING_MS, [this, nCallId] { Answer(nCallId); });
}

void SipStack::OnAccept(int nCallId)
{
    m_calls[nCallId].state = State::Talking;
    if (!m_bManual)
        TellEstablished(nCallId);
}

void SipStack::OnHold(int nCallId, bool bHold)
{
    if (!m_bManual && FindCall(nCallId, State::Talking) != nullptr)
        TellEstablished(nCallId, bHold ? MEDIA_SEND_ONLY : MEDIA_SEND_RECEIVE);
}

void SipStack::OnTransfer(int nCallId, int nOtherCallId)
{
    if (m_bManual)
        return;

    // The result goes out before the calls end. For calls 11 and 12 the phone gets the result for
    // 11, then the end of 11 and of 12; an id without a call is passed over.
    Tell(PHONE_MSG_TRANSFER_RESULT, nCallId, TRANSFER_SUCCEEDED);
    HangUp(nCallId);
    HangUp(nOtherCallId);
}

void SipStack::OnEnd(int nCallId)
{
    if (m_bManual)
        m_calls.erase(nCallId);
    else
        HangUp(nCallId);
}
