#pragma once

// What nearly every routine needs: its session and call, the managers, the settings, and the families of keys.

#include "TalkLog.h"

#include <audiopath/Voice.h>
#include <callcore/CallFunctions.h>
#include <callcore/CallInfo.h>
#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>
#include <eventhooks/ActionUR.h>
#include <keypanel/DssKeyBindSession.h>
#include <kva/Clock.h>
#include <lines/Account.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>

/// Who mixes the conferences of an account.
inline constexpr int CONF_TYPE_LOCAL = 0;
inline constexpr int CONF_TYPE_SERVER = 2;

/// What a key with a number does to a talking call.
enum TRANSFER_KEY_MODE : int
{
    TRANSFER_KEY_NEW_CALL = 0,
    TRANSFER_KEY_ATTENDED = 1,
    TRANSFER_KEY_BLIND = 2,
};
inline constexpr int BLIND_TRANSFER_KEY_PAUSE_MS = 500;

/// A timer for "as soon as the current message has been handled".
inline constexpr int NEXT_PASS_MS = 1;

inline CSessionManager& Sessions()
{
    return *CSessionManager::GetInstance();
}

inline CTalklogicManager& TalkManager()
{
    return *CTalklogicManager::GetInstance();
}

inline int VisibleSessionCount()
{
    return Sessions().GetSessionListSize(true);
}

inline int SessionCount()
{
    return Sessions().GetSessionListSize(false);
}

inline bool IsSettingOn(const char* pszKey)
{
    return configParser_GetConfigInt(pszKey) != 0;
}

/// A setting in seconds, as milliseconds that cannot overflow.
inline int64_t SettingAsMilliseconds(const char* pszKey)
{
    return int64_t{configParser_GetConfigInt(pszKey)} * MS_PER_SECOND;
}

/// The same with the extra millisecond that keeps a delay of zero running.
inline int64_t SettingAsDelay(const char* pszKey)
{
    return SettingAsMilliseconds(pszKey) + 1;
}

/// The answer of a handler that leaves the event alone.
inline bool Decline(bool& bRefresh)
{
    bRefresh = false;
    return false;
}

/// The keys that place a call to a number of their own.
inline bool IsNumberKey(DssKey_Type eType)
{
    switch (eType)
    {
    case DT_PICKUP:
    case DT_CALL_PARK:
    case DT_VOICE_MAIL:
    case DT_SPEED_DIAL:
    case DT_INTERCOM:
    case DT_BLF:
    case DT_GROUP_PICKUP:
    case DT_PAGING:
    case DT_BLF_LIST:
        return true;
    default:
        return false;
    }
}

/// The keys that show a call and act on it when pressed.
inline bool IsCallKey(DssKey_Type eType)
{
    return eType == DT_LINE || IsNumberKey(eType);
}

/// The keys whose number a call can be transferred to.
inline bool IsTransferKey(DssKey_Type eType)
{
    return eType == DT_TRANSFER || eType == DT_SPEED_DIAL || eType == DT_BLF || eType == DT_BLF_LIST;
}

inline CDssKeyBindSession* AsSessionKey(CDssKey* pKey)
{
    return dynamic_cast<CDssKeyBindSession*>(pKey);
}

/// Empty for a key that calls nobody.
inline std::string CallOutNumberOf(CDssKey* pKey)
{
    CDssKeyBindSession* pSessionKey = AsSessionKey(pKey);
    return pSessionKey != nullptr ? pSessionKey->GetCallOutNumber() : std::string();
}

/// The optional record of an event or action, for the functions that take null for "none".
template <class T>
const T* PointerTo(const std::optional<T>& value)
{
    return value ? &*value : nullptr;
}
