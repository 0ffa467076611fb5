#pragma once

// The vocabulary of the phone's lines: ids, states, call kinds and the notifications about them.

/// SIP accounts have the ids 0 to MAX_ACCOUNT_COUNT - 1. The last one is kept for direct-IP calls.
constexpr int MAX_ACCOUNT_COUNT = 7;
constexpr int USER_ACCOUNT_COUNT = MAX_ACCOUNT_COUNT - 1;
constexpr int INVALID_ACCOUNT_ID = -1;
/// In place of an account id, where a function takes it: the default account. The same number as INVALID_ACCOUNT_ID,
/// which a lookup answers. A new call on it goes out on the account that the call logic picks.
constexpr int DEFAULT_ACCOUNT_ID = -1;
constexpr int PSTN_ACCOUNT_ID = -2;

/// Where a line stands with its server. The SIP stack reports these numbers.
///
/// An enabled account is loaded as LS_UNREPORTED, a disabled one as LS_DISABLED, a special one as LS_REGISTERED.
/// From then on it takes the states that the stack reports, except that the default account shows LS_DEFAULT for
/// LS_REGISTERED and that every line that is not off shows LS_REGISTER_FAIL while the network is down.
enum LINE_STATE : int
{
    LS_NO_ACCOUNT = -1, ///< The answer of a query for an account that does not exist.
    LS_DISABLED = 0,
    LS_REGISTERING = 1,
    LS_REGISTERED = 2,
    LS_REGISTER_FAIL = 3,
    LS_UNREPORTED = 4,
    LS_DEFAULT = 5,
    LS_KEY_UNASSIGNED = 6, ///< Line keys only: a key without an account.
    LS_UNREGISTERING = 7,
    LS_REREGISTERING = 8,
    LS_UNREGISTERED = 9,
    LS_KEY_IN_USE = 10, ///< Line keys only: a key that is bound to a call.
};

/// True for the states in which a line can place and take calls.
constexpr bool IsRegisteredState(int nState)
{
    return nState == LS_REGISTERED || nState == LS_DEFAULT;
}

/// The media of a call.
enum CALL_AV_TYPE : int
{
    AV_DEFAULT = -1, ///< Whatever the account's call mode says.
    AV_AUDIO_VIDEO = 0,
    AV_AUDIO = 1,
    AV_VIDEO = 2,
    AV_PSTN = 3,
};

/// How an account sends digits during a call.
enum DTMF_TYPE : int
{
    DTMF_INBAND = 0,
    DTMF_RTP_EVENT = 1,
    DTMF_SIP_INFO = 2,
    DTMF_SIP_INFO_WITH_TONE = 3,
};

enum PICKUP_TYPE : int
{
    PICKUP_GROUP = 0,
    PICKUP_DIRECTED = 1,
};

/// Another account, or none, has become the default.
constexpr unsigned DEFAULT_ACCOUNT_CHANGED = 2120;
/// Synchronous. wParam: the account id; lParam: its previous LINE_STATE. Never sent for a special account.
constexpr unsigned ACCOUNT_STATUS_CHANGED = 2121;
/// wParam: 1 while some account has unread voice mail; lParam: 1 when the report concerned that very account.
constexpr unsigned ACCOUNT_VOICE_MAIL_CHANGED = 2122;
