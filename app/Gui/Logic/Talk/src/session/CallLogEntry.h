#pragma once

#include <callcore/ActionUrlData.h>
#include <callcore/CallInfo.h>
#include <callcore/CallLogAddItemData.h>

// The reports that calls with and without a session have in common.

/// An entry with its type, its start and both parties.
CallLogAddItemData MakeCallLogEntry(CALL_TYPE eType, int iStartTime, const CAccount& local, const SipUserInfo& remote);
/// Remembers the party for redial or call return, and logs the call unless the log is switched off.
void CommitCallLogEntry(CallLogAddItemData& entry);

/// The action URL data of a call, without its duration and number.
ActionUrlData MakeActionUrlData(const CAccount& local, const SipUserInfo& remote, int iCallID, bool bOutgoing);
