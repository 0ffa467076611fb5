#pragma once

#include <diversion/Diversion.h>

#include <callcore/ActionUrlData.h>
#include <kva/Message.h>
#include <lines/LineState.h>

// How forward and DND see the accounts: always USER_ACCOUNT_COUNT of them, whether or not they exist.

/// The value of ForwardMode or DndMode that keeps the state for each account.
constexpr int MODE_CUSTOM = 1;
constexpr int MODE_PHONE = 0;
constexpr int MODE_NOT_LOADED = -1;

/// How the programmable keys name all accounts.
constexpr int KEYS_OF_ALL_ACCOUNTS = -1;

/// Logs the caller's place when the id is out of range.
bool CheckAccountId(int nAccountId, const char* pszFile = __builtin_FILE(), int nLine = __builtin_LINE());

/// Logs the caller's place when the pointer is null.
bool CheckPointer(const void* pObject, const char* pszFile = __builtin_FILE(), int nLine = __builtin_LINE());

/// The ids from nFirst to nLast.
struct AccountRange
{
    /// One account or DIVERSION_ALL_ACCOUNTS; empty for any other id.
    explicit AccountRange(int nAccountId);

    int nFirst = 0;
    int nLast = -1;
};

/// Replaces DEFAULT_ACCOUNT_ID by that account's id.
int ResolveAccountId(int nAccountId);

/// True when an ACCOUNT_STATUS_CHANGED tells of an account that has gained or lost its registration.
bool IsRegistrationChange(const msgObject& msg);

/// Names the account, when it exists.
ActionUrlData MakeActionUrlData(int nAccountId);
