#pragma once

#include <diversion/Diversion.h>

#include <string>

// Call forward. This library keeps the state; the call logic forwards the calls.

/// Bit flags: an int holds a set of them.
enum ForwardType : int
{
    FWD_ANY = 0, ///< In queries.
    FWD_ALWAYS = 1,
    FWD_BUSY = 2,
    FWD_NO_ANSWER = 4,
    FWD_ALL = FWD_ALWAYS | FWD_BUSY | FWD_NO_ANSWER,
};

/// The no-answer time is counted in rings.
constexpr int SECONDS_PER_RING = 6;
constexpr int DEFAULT_RING_COUNT = 5;

struct FWDElem; // <diversion/ForwardElement.h>

bool fwd_IsForwadActive();
/// Reads the setting, which may be ahead of the mode last loaded.
bool fwd_IsCustomMode();
/// Takes DEFAULT_ACCOUNT_ID. False while forward is not active.
bool fwd_IsForwardOn(int nAccountId = DEFAULT_ACCOUNT_ID, int nKinds = FWD_ANY);
/// The live state of one kind, valid for the life of the process. Null for an unknown account or kind.
const FWDElem* fwd_GetFWDElemData(int nAccountId, ForwardType eKind);

/// True when the phone itself is to forward the account's calls of that kind. Use strTarget only then: a target that
/// fwd_BeAllowForwardTo refuses is written all the same.
bool fwd_GetCallForwardTarget(int nAccountId, int nKind, std::string& strTarget);
/// False for a number with the barred international prefix.
bool fwd_BeAllowForwardTo(const char* pszNumber);
/// Only answers whether a target applies to the call.
bool fwd_ForwardIncomingCall(int nAccountId, int nCallId, ForwardType eKind);

/// The forward key turns the phone's forward off, or brings back the kinds that were last on. In custom mode it opens
/// the page of the accounts. A key's own target is not used.
void fwd_OnProgrammableKeyPress();
DIVERSION_KEY_RESULT fwd_OnDssKeyPress(int nKeyId, const char* pszTarget);

/// Takes the state that the server reports; true when that changed ours.
bool fwd_SyncForwardData(int nAccountId, ForwardType eKind, int nOn, const std::string& strTarget, int nRingCount);
/// True while the server, which last reported that kind on, forwards the account's calls itself.
bool fwd_IsForwardSync(int nAccountId, ForwardType eKind);
bool fwd_ResetSyncStatus(int nAccountId);

/// Disabling turns forward off without saving; enabling brings the stored state back.
bool fwd_EnabledFWD();
bool fwd_DisabledFWD();

/// Forward to a target per key is not available on this model: both answer false.
bool fwd_UpdateMultiFWD(int nKeyIndex, const char* pszTarget);
bool fwd_IsMultiFWDOn();
