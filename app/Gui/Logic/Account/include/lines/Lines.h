#pragma once

#include <lines/LineState.h>

#include <string>

// Answers about the accounts for callers that need no CAccount. GUI thread only.

/// How many accounts a user can set up, whether or not they exist.
int acc_AccountNum();

/// INVALID_ACCOUNT_ID when there is no such user. A null server matches any.
int acc_GetAccountIDByName(const char* pszUser, const char* pszServer);

/// The account's code for a PICKUP_TYPE, or the phone-wide one when it has none.
std::string acc_GetPickupCodeByType(int nAccountId, int nType);

/// The account's LINE_STATE, or LS_NO_ACCOUNT.
int acc_GetState(int nAccountId);

/// Always an id, also while there is no default account.
int acc_GetDefaultAccountID();
