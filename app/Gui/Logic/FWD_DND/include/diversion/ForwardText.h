#pragma once

#include <KVALib/_chString.h>

// The text forms of call forward, for management tools. GUI thread only.

/// Appends the account's three kinds as ini sections. False, with the text unchanged, for an unknown account.
bool fwd_GetFwdInfo(chString& strText, int nAccountId);

/// Checks a "forward=set&..." command, which must name an "account=" in custom mode. It changes no setting.
bool fwd_SetPhoneCfg(const char* pszCommand);
